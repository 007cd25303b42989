#pragma once
// Lexes source text of the host language into a token stream, as the host
// does before it calls a macro: comments dropped, doc comments turned into
// `#[doc = "..."]` / `#![doc = "..."]` attributes, delimiters matched.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tokens/token.h"

namespace vakto {

// A region of source text: byte offsets, and the 1-based line and column (in
// characters) of its start.
struct SourceRange {
  uint32_t lo = 0;
  uint32_t hi = 0;
  uint32_t line = 1;
  uint32_t column = 1;
};

// A region of the text being lexed, in bytes.
struct ByteRange {
  uint32_t lo = 0;
  uint32_t hi = 0;
};

// Gives each lexed token its span. The host side records the ranges in its
// span table; template lexing gives every token one fixed span. The lexer asks
// for the spans of many tokens at once, in source order.
class SpanSource {
 public:
  virtual ~SpanSource() = default;
  virtual void spans_for(const ByteRange* ranges, size_t count, Span* spans) = 0;
};

class FixedSpanSource final : public SpanSource {
 public:
  explicit FixedSpanSource(Span span) : span_(span) {}
  void spans_for(const ByteRange*, size_t count, Span* spans) override { std::fill_n(spans, count, span_); }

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
  std::optional<LexError> error;  // set when the text does not lex; tokens are then empty
};

// How punctuation is marked joint with the character after it.
enum class SpacingRule : uint8_t {
  // Joint when the next character is punctuation and does not start a comment;
  // the form in which the host hands source tokens to a macro.
  Adjacent,
  // Joint only inside one multi-character operator (`::`, `->`, `=>`, `..=`,
  // `<<=`, ...); the form of tokens that generated code writes.
  Operators,
};

struct LexOptions {
  SpacingRule spacing = SpacingRule::Adjacent;
  // Tokens point into the text they were lexed from. Unless the caller keeps
  // the text for as long as the tokens are used, the lexer copies it into the
  // token arena first.
  bool source_outlives_tokens = false;
  // Only find whether the text lexes: no trees are made, no spans taken.
  bool check_only = false;
};

// Words that cannot be raw identifiers (`r#self` does not lex).
inline bool is_reserved_raw_name(std::string_view name) {
  return name == "_" || name == "crate" || name == "self" || name == "super" || name == "Self";
}

// Groups nest at most this deep; deeper input is a lex error, so that code
// walking a stream recursively stays well inside the stack.
inline constexpr uint32_t kMaxGroupDepth = 512;

// Offsets are 32 bits, so a longer text (4 GiB or more) does not lex.
inline constexpr uint64_t kMaxSourceSize = UINT32_MAX;

// Never throws for bad text; every problem comes back as `LexResult::error`.
LexResult lex(std::string_view source, SpanSource& spans, const LexOptions& options);
inline LexResult lex(std::string_view source, SpanSource& spans) { return lex(source, spans, LexOptions{}); }
// Appends the trees to `out` (left as it was on an error).
std::optional<LexError> lex_append(std::string_view source, SpanSource& spans, const LexOptions& options,
                                   std::vector<TokenTree>& out);

// The error that lexing `source` gives, if any, found without making a tree.
std::optional<LexError> check_lexes(std::string_view source);

// Lexes a text a batch of complete top-level trees at a time, so that each
// batch can be used and let go before the next one is made. `source` must
// outlive the lexer and the trees (they point into it).
class BatchLexer {
 public:
  BatchLexer(std::string_view source, SpanSource& spans, const LexOptions& options);
  ~BatchLexer();
  BatchLexer(const BatchLexer&) = delete;
  BatchLexer& operator=(const BatchLexer&) = delete;

  // Appends the next batch to `out`, its groups in the current arena; false
  // when the text is done or does not lex (see `error`).
  bool next(std::vector<TokenTree>& out);
  const std::optional<LexError>& error() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace vakto
