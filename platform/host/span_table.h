#pragma once
// The host's record of every span it handed out: file, byte range, line and
// column. Handle 0 is never used; the table's handles are indices from 1.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/lex/lexer.h"
#include "platform/tokens/span.h"

namespace vakto {

struct SpanData {
  uint32_t file = 0;  // index into the table's file list
  SourceRange range;
};

class SpanTable {
 public:
  uint32_t add_file(std::string path);
  const std::string& file_path(uint32_t file) const { return files_[file]; }

  Span add(uint32_t file, const SourceRange& range);
  const SpanData& at(Span span) const { return spans_[span.handle - 1]; }
  bool contains(Span span) const { return span.handle >= 1 && span.handle <= spans_.size(); }
  // A span from the start of `a` to the end of `b`; empty across files.
  std::optional<Span> join(Span a, Span b);
  size_t size() const { return spans_.size(); }

 private:
  std::vector<std::string> files_;
  std::vector<SpanData> spans_;
};

// Lexes into a span table: each token gets a new span of `file`.
class TableSpanSource final : public SpanSource {
 public:
  TableSpanSource(SpanTable& table, uint32_t file) : table_(table), file_(file) {}
  Span span_for(const SourceRange& range) override { return table_.add(file_, range); }

 private:
  SpanTable& table_;
  uint32_t file_;
};

}  // namespace vakto
