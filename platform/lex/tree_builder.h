#pragma once
// Turns the scanner's records into token trees: spans from the span source,
// each group's stream allocated at its final size, `#name` splices done.
#include <memory>
#include <string_view>
#include <vector>

#include "platform/lex/flat_token.h"
#include "platform/lex/lexer.h"

namespace vakto::lexflat {

class TreeBuilder {
 public:
  TreeBuilder(const char* text, SpanSource& spans, Splicer* splicer) : text_(text), spans_(spans), splicer_(splicer) {}

  // Appends the trees of `records`, which hold `top_level` complete
  // top-level records (with the records of their groups), to `out`.
  void build(const std::vector<FlatToken>& records, size_t top_level, std::vector<TokenTree>& out);

 private:
  // `after_hash`: the last tree out is a `#` of the text, which an identifier
  // naming a value replaces.
  size_t build_trees(const FlatToken* records, size_t count, std::vector<TokenTree>& out, bool& after_hash);
  void build_doc(const FlatToken& record, std::vector<TokenTree>& out);
  bool splice(std::string_view name, std::vector<TokenTree>& out);

  const char* text_;
  SpanSource& spans_;
  Splicer* splicer_;
  bool top_after_hash_ = false;
};

}  // namespace vakto::lexflat
