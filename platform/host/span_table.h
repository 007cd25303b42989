#pragma once
// The host's record of every span and source file it handed out: file and
// byte range. Handles start at 1; 0 is never a handle. A table numbers its
// handles itself, or from counters it is given (the library's counter record,
// shared by every host object that numbers handles with it), in which case its
// handles need not be contiguous.
//
// Lines and columns are not stored: they are worked out from the file's text
// when asked for, which happens only for the spans that a message shows.
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/lex/lexer.h"
#include "platform/tokens/span.h"

namespace vakto {

struct SpanData {
  uint32_t file = 0;  // handle of the source file; 0 for a gap in the table
  SourceRange range;  // with the line and column of its start
};

class SpanTable {
 public:
  // Numbers spans and files from its own counters.
  SpanTable() = default;
  // Numbers spans from `*span_counter` and files from `*file_counter`,
  // advancing them. Both must outlive the table.
  SpanTable(uint64_t* span_counter, uint64_t* file_counter);
  SpanTable(const SpanTable&) = delete;
  SpanTable& operator=(const SpanTable&) = delete;

  // A file and its text, which must stay where it is for the table's
  // lifetime; lines and columns are counted in it (without a text, every
  // position is 1:1).
  uint32_t add_file(std::string path, std::string_view text = {});
  // The path of a file of this table; empty for any other handle. The text
  // stays where it is for the table's lifetime.
  const std::string& file_path(uint32_t file) const;
  // Its text, as given to `add_file`.
  std::string_view file_text(uint32_t file) const;

  Span add(uint32_t file, uint32_t lo, uint32_t hi);
  // Room for `more` spans without growing; what is never used costs no
  // memory the system hands out.
  void reserve(size_t more);
  // A span of `file` for each of `ranges`, with consecutive handles.
  void add_run(uint32_t file, const ByteRange* ranges, size_t count, Span* spans);
  // The data of a span of this table (check with `contains` first).
  SpanData at(Span span) const;
  bool contains(Span span) const;
  // A span from the start of `a` to the end of `b`; empty across files.
  std::optional<Span> join(Span a, Span b);
  // The handle the next span will have.
  Span next_span() const { return Span{static_cast<uint32_t>(*span_counter_)}; }
  // Lets go of the spans with handles before `first_kept`, which nothing will
  // ask about again; this table no longer contains them.
  void forget_before(Span first_kept);
  // Number of spans added.
  size_t size() const { return span_count_; }

 private:
  struct Entry {
    uint32_t lo = 0;
    uint32_t hi = 0;
  };
  // The file of the entries from `first` on (up to the next run); 0 for a
  // gap left by handles that other tables took.
  struct FileRun {
    uint32_t first;
    uint32_t file;
  };
  struct File {
    std::string path;
    std::string_view text;
    std::vector<uint32_t> line_starts;  // made at the first lookup
  };

  const Entry& entry(Span span) const { return spans_[span.handle - span_base_]; }
  uint32_t file_of(Span span) const;
  const File* file_at(uint32_t file) const;
  // Index in `spans_` for the next `count` handles, which `file` owns.
  size_t take(uint32_t file, size_t count);

  uint64_t own_span_counter_ = 1;
  uint64_t own_file_counter_ = 1;
  uint64_t* span_counter_ = &own_span_counter_;
  uint64_t* file_counter_ = &own_file_counter_;
  uint32_t span_base_ = 0;  // handle of spans_[0]
  uint32_t file_base_ = 0;  // handle of files_[0]
  std::vector<Entry> spans_;
  std::vector<FileRun> runs_;
  mutable std::deque<File> files_;
  size_t span_count_ = 0;
};

// Lexes into a span table: each token gets a new span of `file`.
class TableSpanSource final : public SpanSource {
 public:
  TableSpanSource(SpanTable& table, uint32_t file) : table_(table), file_(file) {}
  void spans_for(const ByteRange* ranges, size_t count, Span* spans) override {
    table_.add_run(file_, ranges, count, spans);
  }

 private:
  SpanTable& table_;
  uint32_t file_;
};

}  // namespace vakto
