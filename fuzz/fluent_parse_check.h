#pragma once
// The property that the Fluent parser's fuzz target checks, shared with the
// test that replays the committed corpus: any bytes give a resource, never a
// crash; its entries follow each other in source order with only blank text
// between them; identifiers lie inside their entries; each junk entry holds
// exactly one error, which lies inside it and has a sentence.
#include <string>
#include <string_view>

#include "platform/fluent/resource.h"

namespace vakto::fuzzcheck {

inline bool is_blank_text(std::string_view text) { return text.find_first_not_of(" \r\n") == std::string_view::npos; }

inline bool within(std::string_view outer, std::string_view inner) {
  return inner.data() >= outer.data() && inner.data() + inner.size() <= outer.data() + outer.size();
}

inline std::string check_fluent_parse(std::string_view text) {
  fluent::Resource resource = fluent::parse_resource(text);
  auto range_text = [&](fluent::ByteRange r) { return text.substr(r.start, r.end - r.start); };
  auto at = [](size_t offset) { return " at " + std::to_string(offset); };
  size_t end_of_previous = 0;
  size_t junk = 0;
  for (const fluent::Entry& entry : resource.entries) {
    fluent::ByteRange whole = entry.comment ? fluent::ByteRange{entry.comment->start, entry.range.end} : entry.range;
    if (whole.start < end_of_previous || whole.start > whole.end || whole.end > text.size())
      return "entry out of order or out of the text" + at(whole.start);
    if (!is_blank_text(text.substr(end_of_previous, whole.start - end_of_previous)))
      return "text skipped between entries" + at(end_of_previous);
    if (entry.comment && (entry.comment->end > entry.range.start ||
                          !is_blank_text(text.substr(entry.comment->end, entry.range.start - entry.comment->end))))
      return "comment does not end right above its entry" + at(entry.range.start);
    end_of_previous = whole.end;
    std::string_view entry_text = range_text(entry.range);
    bool named = entry.kind == fluent::EntryKind::Message || entry.kind == fluent::EntryKind::Term;
    if (named && (entry.id.empty() || !within(entry_text, entry.id)))
      return "identifier outside its entry" + at(entry.range.start);
    if (!named && (!entry.id.empty() || !entry.attributes.empty() || entry.comment))
      return "identifier or comment on an entry without a name" + at(entry.range.start);
    for (std::string_view attribute : entry.attributes) {
      if (attribute.empty() || !within(entry_text, attribute))
        return "attribute outside its entry" + at(entry.range.start);
    }
    if (entry.kind != fluent::EntryKind::Junk) continue;
    if (junk == resource.errors.size()) return "junk without an error" + at(entry.range.start);
    const fluent::ParserError& error = resource.errors[junk++];
    if (error.range.start < entry.range.start || error.range.start > entry.range.end ||
        error.range.start > error.range.end || error.range.end > text.size())
      return "error outside its junk" + at(error.range.start);
    if (fluent::describe(error).empty()) return "error without a sentence" + at(error.range.start);
  }
  if (!is_blank_text(text.substr(end_of_previous))) return "text skipped after the last entry";
  if (junk != resource.errors.size()) return "error without junk";
  return {};
}

}  // namespace vakto::fuzzcheck
