#include "platform/host/span_table.h"

namespace vakto {

uint32_t SpanTable::add_file(std::string path) {
  files_.push_back(std::move(path));
  return static_cast<uint32_t>(files_.size() - 1);
}

Span SpanTable::add(uint32_t file, const SourceRange& range) {
  spans_.push_back({file, range});
  return Span{static_cast<uint32_t>(spans_.size())};
}

std::optional<Span> SpanTable::join(Span a, Span b) {
  if (!contains(a) || !contains(b)) return std::nullopt;
  SpanData first = at(a);
  const SpanData& last = at(b);
  if (first.file != last.file) return std::nullopt;
  first.range.hi = std::max(first.range.hi, last.range.hi);
  return add(first.file, first.range);
}

}  // namespace vakto
