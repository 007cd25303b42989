/*
 * Builds literal tokens from values or from source text. Values are first written out in a local
 * string, which the `Literal` constructor then copies into the current arena, so the result never
 * points at the local. Source text is instead run through the lexer, and its single token is
 * returned. String values are escaped in one pass that copies plain runs whole and treats other
 * characters singly.
 */
#include <algorithm>
#include <charconv>

#include "platform/host/panic.h"
#include "platform/lex/lexer.h"
#include "platform/tokens/token.h"
#include "platform/unicode/utf8.h"

namespace vakto {
namespace {

void append_code_escape(std::string& out, unsigned value) {
  char buf[8];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, 16);
  out += "\\u{";
  out.append(buf, end);
  out += '}';
}

// Escapes one ASCII character of a string value.
void append_escaped_ascii(std::string& out, char c) {
  switch (c) {
    case '"': out += "\\\""; return;
    case '\\': out += "\\\\"; return;
    case '\n': out += "\\n"; return;
    case '\r': out += "\\r"; return;
    case '\t': out += "\\t"; return;
    case '\0': out += "\\0"; return;
    default: break;
  }
  if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
    append_code_escape(out, static_cast<unsigned char>(c));
  } else {
    out.push_back(c);
  }
}

// Printable ASCII other than `"` and `\`.
bool needs_no_escape(unsigned char c) { return c >= 0x20 && c < 0x7F && c != '"' && c != '\\'; }

Literal integer(uint64_t value, std::string_view suffix, Span span) {
  // The largest 64-bit value has 20 digits, so 24 bytes are enough.
  char buf[24];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  std::string text(buf, end);
  text += suffix;
  return Literal{std::move(text), span};
}

}  // namespace

Literal Literal::from_source(std::string_view source, Span span) {
  FixedSpanSource spans(span);
  LexResult result = lex(source, spans);
  if (result.error || result.tokens.size() != 1 || !holds<Literal>(result.tokens[0])) {
    panic("`" + std::string(source) + "` is not a valid literal");
  }
  return get<Literal>(std::move(result.tokens[0]));
}

Literal Literal::string(std::string_view value, Span span) {
  std::string text;
  text.reserve(value.size() + 2);
  text.push_back('"');
  const char* p = value.data();
  const char* end = p + value.size();
  while (p < end) {
    // Characters that stay as they are, in one append.
    const char* run = p;
    while (p < end && needs_no_escape(static_cast<unsigned char>(*p))) ++p;
    text.append(run, p);
    if (p == end) break;
    auto c = static_cast<unsigned char>(*p);
    if (c < 0x80) {
      append_escaped_ascii(text, *p++);
      continue;
    }
    // A well-formed character is kept, except the C1 controls; a malformed
    // byte becomes U+FFFD so that the literal stays valid text.
    bool valid = unicode::utf8_invalid_offset({p, std::min<size_t>(4, static_cast<size_t>(end - p))}) != 0;
    // Any nonzero offset means the character at `p` is whole, even if the window of four bytes
    // cuts the next one. A bad byte counts as length 1, so scanning resumes at the very next byte.
    unicode::Decoded d = valid ? unicode::decode_utf8(p) : unicode::Decoded{0xFFFD, 1};
    if (!valid) {
      unicode::append_utf8(text, 0xFFFD);
    } else if (d.code_point < 0xA0) {
      append_code_escape(text, d.code_point);
    } else {
      text.append(p, d.length);
    }
    p += d.length;
  }
  text.push_back('"');
  return Literal{std::move(text), span};
}

Literal Literal::u32(uint32_t value, Span span) { return integer(value, "u32", span); }
Literal Literal::usize(uint64_t value, Span span) { return integer(value, "usize", span); }
Literal Literal::unsuffixed(uint64_t value, Span span) { return integer(value, "", span); }

}  // namespace vakto
