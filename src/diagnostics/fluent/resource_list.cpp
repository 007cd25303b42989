/*
 * Parses the macro input into resource entries that keep their tokens, so that an entry can be
 * written back as it was read, and turns an entry's path into a file path.
 */
#include "src/diagnostics/fluent/resource_list.h"

namespace vakto::fluent_macro {

void Resource::to_tokens(TokenStream& out) const {
  out.push(name);
  arrow.to_tokens(out);
  path.to_tokens(out);
}

ParseResult<ResourceList> parse_resource_list(ParseCursor& cursor) {
  ResourceList list;
  // Tested again after every comma, which is what lets a trailing comma end the list.
  while (!cursor.at_end() && !cursor.peek_group(Delimiter::Brace)) {
    PARSE_TRY(Resource entry, parse_resource_entry(cursor));
    list.push(std::move(entry));
    std::optional<OpToken> comma = cursor.eat_op(",");
    if (!comma) break;
    list.push_separator(comma->chars[0]);
  }
  return list;
}

ParseResult<Resource> parse_resource_entry(ParseCursor& cursor) {
  PARSE_TRY(Ident name, cursor.parse_name());
  PARSE_TRY(OpToken arrow, cursor.expect_op("=>"));
  PARSE_TRY(StrLiteralNode path, StrLiteralNode::parse(cursor));
  return Resource{std::move(name), arrow, std::move(path)};
}

std::filesystem::path resolve_resource_path(Span name_span, std::string_view path) {
  if (path.starts_with('/')) return std::filesystem::path(path);
  // For a name in `src/lib.rs`, `a.ftl` gives `src/a.ftl` and `../a.ftl` gives `src/../a.ftl`.
  return std::filesystem::path(name_span.source_path()).parent_path() / path;
}

}  // namespace vakto::fluent_macro
