#pragma once
// Lexes source text of the host language into a token stream, as the host
// does before it calls a macro: comments dropped, doc comments turned into
// `#[doc = "..."]` / `#![doc = "..."]` attributes, delimiters matched.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/tokens/token.h"

namespace vakto {

// A region of the text being lexed: byte offsets and the 1-based line and
// column (in characters) of its start.
struct SourceRange {
  uint32_t lo = 0;
  uint32_t hi = 0;
  uint32_t line = 1;
  uint32_t column = 1;
};

// Gives each lexed token its span. The host side records the range in its span
// table; template lexing gives every token one fixed span.
class SpanSource {
 public:
  virtual ~SpanSource() = default;
  virtual Span span_for(const SourceRange& range) = 0;
};

class FixedSpanSource final : public SpanSource {
 public:
  explicit FixedSpanSource(Span span) : span_(span) {}
  Span span_for(const SourceRange&) override { return span_; }

 private:
  Span span_;
};

struct LexError {
  std::string message;
  uint32_t offset = 0;
  uint32_t line = 1;
  uint32_t column = 1;
};

struct LexResult {
  TokenStream tokens;
  std::optional<LexError> error;  // set when the text does not lex; tokens are then unspecified
};

LexResult lex(std::string_view source, SpanSource& spans);

}  // namespace vakto
