#include "platform/host/span_table.h"

#include <algorithm>

#include "platform/host/panic.h"

namespace vakto {

namespace {

// Takes the next handle of a counter. Handles are 32 bits wide on the
// library's side.
uint32_t take_handle(uint64_t& counter) {
  if (counter == 0 || counter > UINT32_MAX) panic("the host ran out of handles");
  return static_cast<uint32_t>(counter++);
}

// Makes room for `handle` in a table whose first element has handle `base`,
// leaving default elements in any gap. Returns the element's index.
template <typename Container>
size_t place(Container& items, uint32_t& base, uint32_t handle) {
  if (items.empty()) base = handle;
  if (handle < base) panic("a host counter went backwards");
  size_t index = handle - base;
  if (index >= items.size()) items.resize(index + 1);
  return index;
}

}  // namespace

SpanTable::SpanTable(uint64_t* span_counter, uint64_t* file_counter)
    : span_counter_(span_counter), file_counter_(file_counter) {}

uint32_t SpanTable::add_file(std::string path) {
  uint32_t handle = take_handle(*file_counter_);
  files_[place(files_, file_base_, handle)] = std::move(path);
  return handle;
}

const std::string& SpanTable::file_path(uint32_t file) const {
  static const std::string none;
  if (files_.empty() || file < file_base_ || file - file_base_ >= files_.size()) return none;
  return files_[file - file_base_];
}

Span SpanTable::add(uint32_t file, const SourceRange& range) {
  uint32_t handle = take_handle(*span_counter_);
  spans_[place(spans_, span_base_, handle)] = {file, range};
  ++span_count_;
  return Span{handle};
}

bool SpanTable::contains(Span span) const {
  if (spans_.empty() || span.handle < span_base_ || span.handle - span_base_ >= spans_.size()) return false;
  return at(span).file != 0;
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
