#pragma once
// Literals as the parser reads them: the kind, the source text and the span,
// printed back as the one token written. Strings and integers have node types
// of their own that also give their values.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/syntax/cursor.h"

namespace vakto {

enum class LiteralKind : uint8_t { Str, ByteStr, Byte, Char, Int, Float, Bool, Verbatim };

// The kind that a literal's source text reads as; text that fits no kind (or
// has a bad escape or digit) is Verbatim.
LiteralKind classify_literal(std::string_view text);

struct LiteralNode {
  LiteralKind kind = LiteralKind::Verbatim;
  Literal literal;  // source text and span; the text is "true" or "false" for Bool

  static LiteralNode from_token(const Literal& literal);
  // `true` or `false`.
  static LiteralNode from_bool(const Ident& ident);
  // "expected literal"; a literal token, `true` or `false`.
  static ParseResult<LiteralNode> parse(ParseCursor& cursor);

  // The kind and the source text: `Int(5)`, `Str("a{}")`, `Bool(true)`.
  std::string debug() const;
  // The one token: an identifier for Bool, a literal otherwise.
  TokenTree token() const;
  void to_tokens(TokenStream& out) const { out.push(token()); }
  std::string_view text() const { return literal.text(); }
  Span span() const { return literal.span; }
};

struct StrLiteralNode {
  std::string value;  // escapes resolved
  Literal token;

  StrLiteralNode() = default;
  // A new string literal holding `value`, at `span`.
  StrLiteralNode(std::string_view value, Span span);
  // Empty unless `literal` is a string literal (plain or raw) without suffix.
  static std::optional<StrLiteralNode> from_literal(const Literal& literal);
  // "expected string literal".
  static ParseResult<StrLiteralNode> parse(ParseCursor& cursor);

  Span span() const { return token.span; }
  void to_tokens(TokenStream& out) const { out.push(token); }
};

struct IntLiteralNode {
  Literal token;
  uint8_t base = 10;
  std::string written_digits;  // in `base`, underscores dropped
  std::string suffix;

  // Empty unless `text` reads as an integer literal.
  static std::optional<IntLiteralNode> from_text(std::string_view text, Span span);
  static std::optional<IntLiteralNode> from_literal(const Literal& literal) {
    return from_text(literal.text(), literal.span);
  }
  // "expected integer literal".
  static ParseResult<IntLiteralNode> parse(ParseCursor& cursor);

  // The value in base 10, whatever base it was written in; no leading zeros.
  std::string digits() const;
  // The value, or empty when it does not fit in 32 bits.
  std::optional<uint32_t> value_u32() const;
  // The same as a parse step: "number too large to fit in target type".
  ParseResult<uint32_t> parse_u32() const;

  Span span() const { return token.span; }
  void to_tokens(TokenStream& out) const { out.push(token); }
};

// The value of a string literal's source text (plain or raw, no suffix), or
// empty when it is none or holds a bad escape.
std::optional<std::string> string_literal_value(std::string_view text);

}  // namespace vakto
