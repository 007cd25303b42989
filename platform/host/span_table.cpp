/*
 * Keeps spans in one dense vector where a handle minus the base gives the index, and keeps their
 * files apart as runs sorted by first index. Adding goes through `take`, which claims handles,
 * fills gaps and opens runs; the caller must then append exactly that many entries. Lookups go the
 * other way, from handle to index to run to file, and `at` adds line and column. Dropping old
 * entries moves the base and the runs together, so the remaining handles stay valid.
 */
#include "platform/host/span_table.h"

#include <algorithm>
#include <cstring>

#include "platform/host/panic.h"

namespace vakto {

namespace {

// Takes the next `count` handles of a counter (at least one); returns the
// first. Handles are 32 bits wide on the library's side.
uint32_t take_handles(uint64_t& counter, size_t count = 1) {
  // The counter is 64 bits wide so that running out shows instead of wrapping. Handle 4294967295
  // is still given out; the counter then stands at 4294967296 and the next call panics.
  if (counter == 0 || counter + count - 1 > UINT32_MAX) panic("the host ran out of handles");
  uint64_t first = counter;
  counter += count;
  return static_cast<uint32_t>(first);
}

// Makes room for `handle` in a table whose first element has handle `base`,
// leaving default elements in any gap. Returns the element's index.
template <typename Container>
size_t place(Container& items, uint32_t& base, uint32_t handle) {
  if (items.empty()) base = handle;
  if (handle < base) panic("a host counter went backwards");
  size_t index = handle - base;
  if (index == items.size()) {
    items.emplace_back();
  } else if (index > items.size()) {
    items.resize(index + 1);
  }
  return index;
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Offsets where the lines of `text` start; line 1 starts after a byte order
// mark, as the lexer reads it.
std::vector<uint32_t> line_starts_of(std::string_view text) {
  // The list is never empty, and a final newline adds a start at the very end: "a\nb\n" gives 0,
  // 2, 4.
  std::vector<uint32_t> starts{text.starts_with(kByteOrderMark) ? 3u : 0u};
  for (const char *p = text.data(), *end = p + text.size();;) {
    const void* nl = std::memchr(p, '\n', static_cast<size_t>(end - p));
    if (!nl) break;
    p = static_cast<const char*>(nl) + 1;
    starts.push_back(static_cast<uint32_t>(p - text.data()));
  }
  return starts;
}

// Characters in [p, end): every byte but UTF-8 continuation bytes.
uint32_t count_chars(const char* p, const char* end) {
  uint32_t n = 0;
  for (; p < end; ++p) n += (static_cast<unsigned char>(*p) & 0xC0) != 0x80;
  return n;
}

}  // namespace

SpanTable::SpanTable(uint64_t* span_counter, uint64_t* file_counter)
    : span_counter_(span_counter), file_counter_(file_counter) {}

void SpanTable::reserve(size_t more) { spans_.reserve(spans_.size() + more); }

uint32_t SpanTable::add_file(std::string path, std::string_view text) {
  uint32_t handle = take_handles(*file_counter_);
  File& file = files_[place(files_, file_base_, handle)];
  file.path = std::move(path);
  file.text = text;
  return handle;
}

const SpanTable::File* SpanTable::file_at(uint32_t file) const {
  // The comparison with the base comes before the subtraction, which would wrap for a smaller
  // handle.
  if (files_.empty() || file < file_base_ || file - file_base_ >= files_.size()) return nullptr;
  return &files_[file - file_base_];
}

const std::string& SpanTable::file_path(uint32_t file) const {
  static const std::string none;
  const File* f = file_at(file);
  return f ? f->path : none;
}

size_t SpanTable::take(uint32_t file, size_t count) {
  uint32_t handle = take_handles(*span_counter_, count);
  // An empty table, new or with everything forgotten, restarts at index 0. A run left over from
  // before may also start at 0; a later run with the same start wins in `file_of`.
  if (spans_.empty()) span_base_ = handle;
  if (handle < span_base_) panic("a host counter went backwards");
  size_t index = handle - span_base_;
  if (index > spans_.size()) {
    // Handles that other tables took: a gap of no file.
    if (runs_.empty() || runs_.back().file != 0) runs_.push_back({static_cast<uint32_t>(spans_.size()), 0});
    // With base 5, three entries and next handle 10, the index is 5: entries 3 and 4 become filler
    // under a run of file 0, and the new run starts at 5.
    spans_.resize(index);
  }
  if (runs_.empty() || runs_.back().file != file) runs_.push_back({static_cast<uint32_t>(index), file});
  span_count_ += count;
  return index;
}

std::string_view SpanTable::file_text(uint32_t file) const {
  const File* f = file_at(file);
  return f ? f->text : std::string_view();
}

Span SpanTable::add(uint32_t file, uint32_t lo, uint32_t hi) {
  size_t index = take(file, 1);
  spans_.push_back({lo, hi});
  return Span{static_cast<uint32_t>(span_base_ + index)};
}

void SpanTable::add_run(uint32_t file, const ByteRange* ranges, size_t count, Span* spans) {
  if (count == 0) return;
  size_t index = take(file, count);
  // Reserving just the needed size would reallocate on nearly every run; at least doubling keeps
  // appending cheap. Capacity 100 with 110 needed becomes 200.
  if (spans_.capacity() < index + count) spans_.reserve(std::max(index + count, 2 * spans_.capacity()));
  for (size_t i = 0; i < count; ++i) {
    spans_.push_back({ranges[i].lo, ranges[i].hi});
    spans[i] = Span{static_cast<uint32_t>(span_base_ + index + i)};
  }
}

// Finds the first run starting after the index and steps back one. With runs starting at 0, 3 and
// 5, index 4 belongs to the one at 3.
uint32_t SpanTable::file_of(Span span) const {
  uint32_t index = span.handle - span_base_;
  auto run =
      std::upper_bound(runs_.begin(), runs_.end(), index, [](uint32_t i, const FileRun& r) { return i < r.first; });
  return run == runs_.begin() ? 0 : (run - 1)->file;
}

SpanData SpanTable::at(Span span) const {
  const Entry& e = entry(span);
  uint32_t file = file_of(span);
  SpanData data{file, SourceRange{e.lo, e.hi, 1, 1}};
  if (!file_at(file)) return data;
  File* f = &files_[file - file_base_];
  if (f->text.empty() || e.lo > f->text.size()) return data;
  // Worked out once per file and kept, so this const method writes to the table.
  if (f->line_starts.empty()) f->line_starts = line_starts_of(f->text);
  auto next = std::upper_bound(f->line_starts.begin(), f->line_starts.end(), e.lo);
  if (next == f->line_starts.begin()) return data;  // inside the byte order mark
  uint32_t start = *(next - 1);
  data.range.line = static_cast<uint32_t>(next - f->line_starts.begin());
  data.range.column = count_chars(f->text.data() + start, f->text.data() + e.lo) + 1;
  return data;
}

void SpanTable::forget_before(Span first_kept) {
  if (spans_.empty() || first_kept.handle <= span_base_) return;
  size_t dropped = std::min<size_t>(first_kept.handle - span_base_, spans_.size());
  // The run that holds the first kept entry starts at 0 now; those before it go.
  size_t run = 0;
  while (run + 1 < runs_.size() && runs_[run + 1].first <= dropped) ++run;
  runs_.erase(runs_.begin(), runs_.begin() + static_cast<ptrdiff_t>(run));
  // Dropping 4 entries from runs starting at 0, 3 and 5 removes the first and leaves starts 0 and
  // 1.
  for (FileRun& r : runs_) r.first = r.first > dropped ? static_cast<uint32_t>(r.first - dropped) : 0;
  spans_.erase(spans_.begin(), spans_.begin() + static_cast<ptrdiff_t>(dropped));
  span_base_ += static_cast<uint32_t>(dropped);
}

bool SpanTable::contains(Span span) const {
  // The bounds come first because `file_of` does not check them; file 0 then rules out gap
  // handles.
  if (spans_.empty() || span.handle < span_base_ || span.handle - span_base_ >= spans_.size()) return false;
  return file_of(span) != 0;
}

std::optional<Span> SpanTable::join(Span a, Span b) {
  if (!contains(a) || !contains(b)) return std::nullopt;
  uint32_t file = file_of(a);
  if (file != file_of(b)) return std::nullopt;
  Entry first = entry(a);
  // The larger end is taken, so joining 10..20 with a nested 12..15 stays 10..20. Each successful
  // join uses up a new handle.
  return add(file, first.lo, std::max(first.hi, entry(b).hi));
}

}  // namespace vakto
