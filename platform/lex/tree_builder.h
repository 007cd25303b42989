#pragma once
// Turns the scanner's records into token trees: spans from the span source,
// each group's contents made in the token arena at their final size.
#include <string_view>
#include <vector>

#include "platform/lex/flat_token.h"
#include "platform/lex/lexer.h"

namespace vakto::lexflat {

class TreeBuilder {
 public:
  TreeBuilder(const char* text, SpanSource& spans) : text_(text), spans_(spans) {}

  // Appends the `trees` trees of `records`, which hold `top_level` complete
  // top-level records (with the records of their groups), to `out`.
  void build(const std::vector<FlatToken>& records, size_t top_level, size_t trees, std::vector<TokenTree>& out);

 private:
  // Writes the trees of `count` records to `out`; returns the records used.
  size_t build_trees(const FlatToken* records, size_t count, TokenTree* out);
  TokenTree* build_doc(const FlatToken& record, Span span, TokenTree* out);

  const char* text_;
  SpanSource& spans_;
  const FlatToken* first_ = nullptr;  // of the batch being built; spans_of_[i] is record i's span
  std::vector<ByteRange> ranges_;
  std::vector<Span> spans_of_;
};

}  // namespace vakto::lexflat
