/*
 * Works out what a literal's source text means: its kind, the contents of a string, the digits of
 * an integer. Classification and value extraction share two splitters, split_quoted for strings
 * and split_number for numbers, so they agree on where the body ends and the suffix begins. Text
 * that cannot be read becomes Verbatim or an empty optional, which the string and integer nodes'
 * parse functions turn into a syntax error. Those nodes keep the original token beside the decoded
 * value, so printing gives back what was written.
 */
#include "platform/syntax/literal.h"

#include <vector>

#include "platform/lex/char_class.h"
#include "platform/unicode/utf8.h"

namespace vakto {
namespace {

// A literal suffix: empty, or an ASCII identifier.
bool valid_suffix(std::string_view s) {
  if (s.empty()) return true;
  if (!lexchar::has(static_cast<unsigned char>(s[0]), lexchar::kIdStart)) return false;
  for (char c : s)
    if (!lexchar::has(static_cast<unsigned char>(c), lexchar::kIdContinue)) return false;
  return true;
}

// The 99 for a non-digit is larger than any base, so callers reject bad characters and digits too
// big for the base with one comparison.
int digit_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 99;
}

// Resolves the escapes of a cooked string body; empty on a bad escape.
std::optional<std::string> unescape(std::string_view body) {
  std::string out;
  // No escape is shorter than the bytes it stands for, so the result never outgrows the body.
  out.reserve(body.size());
  for (size_t i = 0; i < body.size(); ++i) {
    char c = body[i];
    // Only the CR is dropped here; the next round appends the LF.
    if (c == '\r' && i + 1 < body.size() && body[i + 1] == '\n') continue;  // CRLF reads as LF
    if (c != '\\') {
      out += c;
      continue;
    }
    // A backslash as the last character has nothing to escape.
    if (++i >= body.size()) return std::nullopt;
    switch (body[i]) {
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case 't': out += '\t'; break;
      case '\\': out += '\\'; break;
      case '0': out += '\0'; break;
      case '\'': out += '\''; break;
      case '"': out += '"'; break;
      case 'x': {
        if (i + 2 >= body.size()) return std::nullopt;
        int hi = digit_value(body[i + 1]), lo = digit_value(body[i + 2]);
        // The first digit stops at 7 to keep the result in ASCII: `\x7F` gives 127, while `\x80`
        // is refused. A non-digit, being 99, fails the same test.
        if (hi > 7 || lo > 15) return std::nullopt;
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
        break;
      }
      case 'u': {
        if (i + 1 >= body.size() || body[i + 1] != '{') return std::nullopt;
        size_t j = i + 2;
        uint32_t cp = 0;
        int count = 0;
        for (; j < body.size() && body[j] != '}'; ++j) {
          if (body[j] == '_') continue;
          int d = digit_value(body[j]);
          if (d > 15 || ++count > 6) return std::nullopt;
          cp = cp * 16 + static_cast<uint32_t>(d);
        }
        if (j >= body.size() || count == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
        unicode::append_utf8(out, cp);
        // Leaves i on the brace, so the loop's own increment steps past it.
        i = j;
        break;
      }
      case '\n':
      case '\r':
        // A line continuation: the line break and the whitespace after it vanish.
        while (i + 1 < body.size() &&
               (body[i + 1] == ' ' || body[i + 1] == '\t' || body[i + 1] == '\n' || body[i + 1] == '\r'))
          ++i;
        break;
      default: return std::nullopt;
    }
  }
  return out;
}

// Both views point into the text given to split_quoted and must not outlive it. The body still has
// its escapes unresolved.
struct QuotedParts {
  std::string_view body;
  std::string_view suffix;
  bool raw = false;
};

// Splits `"..."suffix` or `r#"..."#suffix` (after any `b`/`c` prefix).
std::optional<QuotedParts> split_quoted(std::string_view text) {
  QuotedParts parts;
  size_t hashes = 0;
  if (!text.empty() && text[0] == 'r') {
    parts.raw = true;
    text.remove_prefix(1);
    while (hashes < text.size() && text[hashes] == '#') ++hashes;
    text.remove_prefix(hashes);
  }
  if (text.empty() || text[0] != '"') return std::nullopt;
  // A suffix cannot hold a quote, so the last quote is the closing one. In `r#"a"b"#` the
  // remaining text is `"a"b"#`, close is 4, and the body is `a"b` with its inner quote intact.
  size_t close = text.rfind('"');
  // The opening quote is the only one, so the string is not closed.
  if (close == 0) return std::nullopt;
  std::string_view after = text.substr(close + 1);
  // At least as many hashes must follow the closing quote as came before the opening one; what
  // comes after them is the suffix.
  if (after.size() < hashes) return std::nullopt;
  for (size_t i = 0; i < hashes; ++i)
    if (after[i] != '#') return std::nullopt;
  parts.body = text.substr(1, close - 1);
  parts.suffix = after.substr(hashes);
  if (!valid_suffix(parts.suffix)) return std::nullopt;
  return parts;
}

struct NumberParts {
  // Stays Verbatim until the whole text has been accepted, so an early return from split_number
  // means a rejected number.
  LiteralKind kind = LiteralKind::Verbatim;
  uint8_t base = 10;
  // For a float this holds only the part before the point: "1" for `1.5`.
  std::string digits;  // integer digits without underscores
  std::string_view suffix;
};

NumberParts split_number(std::string_view text) {
  NumberParts n;
  size_t i = 0;
  if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'o' || text[1] == 'b')) {
    n.base = text[1] == 'x' ? 16 : text[1] == 'o' ? 8 : 2;
    i = 2;
    for (; i < text.size(); ++i) {
      char c = text[i];
      if (c == '_') continue;
      // `0o17u8` stops at the `u` and leaves the suffix `u8`, whereas `0x1f32` is all digits and
      // has no suffix.
      int d = digit_value(c);
      // In base 16 every hex digit belongs to the number; elsewhere letters start the suffix.
      if (n.base == 16 ? d > 15 : !(c >= '0' && c <= '9')) break;
      // A decimal digit too large for the base spoils the whole literal, as the 2 in `0b12` does;
      // it does not start a suffix.
      if (d >= n.base) return n;
      n.digits += c;
    }
    n.suffix = text.substr(i);
    // A bare prefix such as `0x` has no digits, and a float suffix cannot follow a prefixed
    // number, so `0b1f32` stays Verbatim.
    if (n.digits.empty() || !valid_suffix(n.suffix) || n.suffix == "f32" || n.suffix == "f64") return n;
    n.kind = LiteralKind::Int;
    return n;
  }
  for (; i < text.size() && ((text[i] >= '0' && text[i] <= '9') || text[i] == '_'); ++i)
    if (text[i] != '_') n.digits += text[i];
  if (n.digits.empty()) return n;
  bool is_float = false;
  // The point belongs to the number only at the end of the text or before a digit, as in `1.` and
  // `1.5`. Otherwise it stays in the suffix, which then fails validation.
  if (i < text.size() && text[i] == '.' && (i + 1 >= text.size() || (text[i + 1] >= '0' && text[i + 1] <= '9'))) {
    is_float = true;
    for (++i; i < text.size() && ((text[i] >= '0' && text[i] <= '9') || text[i] == '_'); ++i) {}
  }
  // The exponent is scanned with a separate index and taken only if it holds a digit. `2e10` is a
  // float, but `1e` leaves i on the letter and becomes an integer with the suffix `e`.
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    bool any_digit = false;
    for (; j < text.size() && ((text[j] >= '0' && text[j] <= '9') || text[j] == '_'); ++j) any_digit |= text[j] != '_';
    if (any_digit) {
      is_float = true;
      i = j;
    }
  }
  n.suffix = text.substr(i);
  if (!valid_suffix(n.suffix)) return n;
  // The suffix alone can make a float: `1f32` has neither point nor exponent.
  if (n.suffix == "f32" || n.suffix == "f64") is_float = true;
  n.kind = is_float ? LiteralKind::Float : LiteralKind::Int;
  return n;
}

LiteralKind classify_quoted_char(std::string_view text) {
  // 'x' or '\n' with an optional suffix; the body is checked only for shape.
  if (text.size() < 3 || text[0] != '\'') return LiteralKind::Verbatim;
  // Searching from the end finds the closing apostrophe even in `'\''`, where an escaped one comes
  // before it.
  size_t close = text.rfind('\'');
  if (close == 0 || !valid_suffix(text.substr(close + 1))) return LiteralKind::Verbatim;
  return LiteralKind::Char;
}

// The next token as a Node (through `Node::from_literal`), or `message`.
template <class Node>
ParseResult<Node> parse_literal_of_kind(ParseCursor& cursor, const char* message) {
  // The token is only peeked at until the conversion succeeds, so on failure the cursor has not
  // moved.
  const TokenTree* tree = cursor.peek();
  if (const Literal* literal = tree ? get_if<Literal>(tree) : nullptr) {
    if (auto node = Node::from_literal(*literal)) {
      cursor.next();
      return std::move(*node);
    }
  }
  return cursor.error(message);
}

}  // namespace

std::optional<std::string> string_literal_value(std::string_view text) {
  auto parts = split_quoted(text);
  // A suffix is accepted when classifying but not here: `"a"x` is a Str, yet it has no string
  // value.
  if (!parts || !parts->suffix.empty()) return std::nullopt;
  if (parts->raw) return std::string(parts->body);
  return unescape(parts->body);
}

LiteralKind classify_literal(std::string_view text) {
  if (text.empty()) return LiteralKind::Verbatim;
  char c = text[0];
  // The first character picks the reader, and that reader then judges the whole text.
  if (c >= '0' && c <= '9') return split_number(text).kind;
  if (c == '\'') return classify_quoted_char(text);
  if (c == '"' || c == 'r') {
    auto parts = split_quoted(text);
    // Raw bodies have no escapes to check. For the others unescape serves as a test and its result
    // is dropped.
    if (!parts || (!parts->raw && !unescape(parts->body))) return LiteralKind::Verbatim;
    return LiteralKind::Str;
  }
  // The `b` is cut off and the rest is read like an ordinary character or string, which also
  // covers `br"..."`.
  if (c == 'b' && text.size() > 1) {
    if (text[1] == '\'')
      return classify_quoted_char(text.substr(1)) == LiteralKind::Char ? LiteralKind::Byte : LiteralKind::Verbatim;
    if (split_quoted(text.substr(1))) return LiteralKind::ByteStr;
  }
  return LiteralKind::Verbatim;
}

LiteralNode LiteralNode::from_token(const Literal& literal) {
  return LiteralNode{classify_literal(literal.text()), literal};
}

LiteralNode LiteralNode::from_bool(const Ident& ident) {
  // The identifier is wrapped as a Literal so that text() and span() work alike for all kinds;
  // token() turns it back.
  return LiteralNode{LiteralKind::Bool, Literal::borrowing(ident.text(), ident.span)};
}

ParseResult<LiteralNode> LiteralNode::parse(ParseCursor& cursor) {
  if (!cursor.peek_literal()) return cursor.error("expected literal");
  const TokenTree& tree = *cursor.next();
  // peek_literal() also accepts `true` and `false`, so a token that is not a Literal is taken to
  // be one of those identifiers.
  if (const Literal* literal = get_if<Literal>(&tree)) return from_token(*literal);
  return from_bool(get<Ident>(tree));
}

std::string LiteralNode::debug() const {
  // Indexed by the enum's value, so the names must keep the order of LiteralKind and grow with it.
  static constexpr std::string_view kNames[] = {"Str", "ByteStr", "Byte", "Char", "Int", "Float", "Bool", "Verbatim"};
  std::string out(kNames[static_cast<int>(kind)]);
  out += '(';
  out += literal.text();
  out += ')';
  return out;
}

TokenTree LiteralNode::token() const {
  if (kind == LiteralKind::Bool) return Ident(literal.text(), literal.span);
  return literal;
}

std::optional<StrLiteralNode> StrLiteralNode::from_literal(const Literal& literal) {
  auto value = string_literal_value(literal.text());
  if (!value) return std::nullopt;
  StrLiteralNode node;
  node.value = std::move(*value);
  node.token = literal;
  return node;
}

ParseResult<StrLiteralNode> StrLiteralNode::parse(ParseCursor& cursor) {
  return parse_literal_of_kind<StrLiteralNode>(cursor, "expected string literal");
}

std::optional<IntLiteralNode> IntLiteralNode::from_text(std::string_view text, Span span) {
  // Needed because split_number skips underscores: without this test `_1` would pass as the
  // integer 1.
  if (text.empty() || !(text[0] >= '0' && text[0] <= '9')) return std::nullopt;
  NumberParts parts = split_number(text);
  if (parts.kind != LiteralKind::Int) return std::nullopt;
  IntLiteralNode node;
  node.token = Literal{std::string(text), span};
  node.base = parts.base;
  node.written_digits = std::move(parts.digits);
  node.suffix = std::string(parts.suffix);
  return node;
}

ParseResult<IntLiteralNode> IntLiteralNode::parse(ParseCursor& cursor) {
  return parse_literal_of_kind<IntLiteralNode>(cursor, "expected integer literal");
}

std::string IntLiteralNode::digits() const {
  // Base 10 needs no conversion, only its leading zeros removed; a number made of nothing but
  // zeros gives "0".
  if (base == 10) {
    size_t first = written_digits.find_first_not_of('0');
    return first == std::string::npos ? "0" : written_digits.substr(first);
  }
  // Base conversion over limbs of 10^9, least significant first, taking the
  // written digits in chunks whose weight stays below 2^32.
  constexpr uint64_t kLimb = 1000000000;
  const int bits = base == 16 ? 4 : base == 8 ? 3 : 1;
  // A chunk is 7 hex, 10 octal or 30 binary digits, so its weight is at most 2^30 and `limb *
  // weight + carry` fits in 64 bits.
  const size_t chunk = 30 / bits;
  std::vector<uint64_t> limbs{0};
  for (size_t i = 0; i < written_digits.size(); i += chunk) {
    size_t n = std::min(chunk, written_digits.size() - i);
    uint64_t weight = uint64_t{1} << (bits * n);
    uint64_t carry = 0;
    for (size_t k = 0; k < n; ++k) carry = (carry << bits) | static_cast<uint64_t>(digit_value(written_digits[i + k]));
    // Multiplies the number so far by the chunk's weight and adds the chunk. For `0xFFFFFFFF` the
    // first seven digits give 268435455; the last has weight 16 and carry 15, giving 4294967295,
    // stored as limbs 294967295 and 4.
    for (uint64_t& limb : limbs) {
      uint64_t v = limb * weight + carry;
      limb = v % kLimb;
      carry = v / kLimb;
    }
    // The carry can lie between 10^9 and 2^30, so a single new limb is not always enough.
    while (carry) {
      limbs.push_back(carry % kLimb);
      carry /= kLimb;
    }
  }
  // The top limb is printed without padding and is zero only when the whole value is zero.
  std::string out = std::to_string(limbs.back());
  for (size_t i = limbs.size() - 1; i-- > 0;) {
    std::string part = std::to_string(limbs[i]);
    // Lower limbs are padded to nine places: limbs 5 and 1 must print as 1000000005, not 15.
    out.append(9 - part.size(), '0');
    out += part;
  }
  return out;
}

std::optional<uint32_t> IntLiteralNode::value_u32() const {
  uint64_t value = 0;
  for (char c : written_digits) {
    value = value * base + static_cast<uint64_t>(digit_value(c));
    // Testing after each digit keeps the next multiplication within 64 bits however long the
    // number is. 4294967295 passes and 4294967296 does not. The suffix plays no part.
    if (value > UINT32_MAX) return std::nullopt;
  }
  return static_cast<uint32_t>(value);
}

ParseResult<uint32_t> IntLiteralNode::parse_u32() const {
  if (auto value = value_u32()) return *value;
  return SyntaxError(span(), "number too large to fit in target type");
}

}  // namespace vakto
