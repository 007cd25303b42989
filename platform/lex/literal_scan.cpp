/*
 * Finds where a numeric, quoted or raw literal ends and checks it on the way, without producing
 * its value: numbers worked out from escapes serve only for range checks. The scanners walk a
 * pointer through [p, end) and return one past the literal, or null after filling in a ScanError.
 * Quoted literals go through a string or a character body scanner, which share the escape scanner,
 * while raw strings share just the plain-character rules with ordinary strings. Multi-byte
 * characters are decoded without a validity check here, so the text must already be valid UTF-8,
 * which the lexer establishes before it scans anything.
 */
#include "platform/lex/literal_scan.h"

#include <cstdio>

#include "platform/lex/char_class.h"
#include "platform/unicode/utf8.h"
#include "platform/unicode/xid.h"

namespace vakto::lexscan {
namespace {

using lexchar::is_digit;
using lexchar::is_hex_digit;

// Returns null so that a caller can record the error and give up in one return statement; a null
// from a nested scanner is passed up with `error` already filled in.
const char* fail(ScanError& error, const char* at, std::string message) {
  error.at = at;
  error.message = std::move(message);
  return nullptr;
}

bool is_byte_kind(QuoteKind kind) { return kind == QuoteKind::ByteStr || kind == QuoteKind::Byte; }
bool is_char_kind(QuoteKind kind) { return kind == QuoteKind::Char || kind == QuoteKind::Byte; }

const char* kind_name(QuoteKind kind) {
  switch (kind) {
    case QuoteKind::Str: return "string literal";
    case QuoteKind::ByteStr: return "byte string literal";
    case QuoteKind::CStr: return "C string literal";
    case QuoteKind::Char: return "character literal";
    case QuoteKind::Byte: return "byte literal";
  }
  return "literal";
}

// Needs a character that is_hex_digit accepted. Setting bit 0x20 folds letters to lower case: 'F'
// (0x46) becomes 'f' (0x66), giving 5 + 10 = 15.
int hex_value(char c) {
  if (c <= '9') return c - '0';
  return (c | 0x20) - 'a' + 10;
}

// Digits and underscores; true when at least one digit was read.
bool skip_digits(const char*& p, const char* end, bool hex) {
  bool any = false;
  for (; p < end; ++p) {
    // An underscore is passed over but does not count as a digit, so `0x_` still fails for want of
    // digits.
    if (*p == '_') continue;
    if (!(hex ? is_hex_digit(*p) : is_digit(*p))) break;
    any = true;
  }
  return any;
}

// `\u{...}` after the `u`; returns one past the `}`.
const char* scan_unicode_escape(const char* backslash, const char* p, const char* end, QuoteKind kind,
                                ScanError& error) {
  if (is_byte_kind(kind)) return fail(error, backslash, std::string("unicode escape in ") + kind_name(kind));
  if (p == end || *p != '{')
    return fail(error, backslash, "incorrect unicode escape sequence: expected `{` after `\\u`");
  ++p;
  if (p < end && *p == '_') return fail(error, p, "invalid start of unicode escape: `_`");
  uint32_t value = 0;
  int digits = 0;
  for (;; ++p) {
    // A quote or newline ends the search for `}`, so an unclosed escape is reported at its
    // backslash instead of swallowing the text after the literal.
    if (p == end || *p == '\n' || *p == '"' || *p == '\'')
      return fail(error, backslash, "unterminated unicode escape: expected `}`");
    char c = *p;
    if (c == '}') break;
    if (c == '_') continue;
    if (!is_hex_digit(c)) return fail(error, p, "invalid character in unicode escape: `" + describe_at(p, end) + "`");
    // Underscores were skipped above and do not count towards the six. The limit also keeps
    // `value` at or below 0xFFFFFF, so the multiplication below cannot overflow.
    if (++digits > 6) return fail(error, backslash, "overlong unicode escape: at most six hex digits");
    value = value * 16 + hex_value(c);
  }
  if (digits == 0) return fail(error, backslash, "empty unicode escape: expected hex digits in `\\u{...}`");
  if (value > 0x10FFFF) return fail(error, backslash, "invalid unicode character escape: must be at most 10FFFF");
  if (value >= 0xD800 && value <= 0xDFFF)
    return fail(error, backslash, "invalid unicode character escape: must not be a surrogate");
  if (value == 0 && kind == QuoteKind::CStr)
    return fail(error, backslash, "null characters in C string literals are not supported");
  return p + 1;
}

// One escape at `p` (the backslash); returns one past it.
const char* scan_escape(const char* p, const char* end, QuoteKind kind, ScanError& error) {
  const char* q = p + 1;
  if (q == end) return q;  // the caller reports the unterminated literal
  switch (*q) {
    case 'n':
    case 'r':
    case 't':
    case '\\':
    case '\'':
    case '"': return q + 1;
    case '0':
      if (kind == QuoteKind::CStr) return fail(error, p, "null characters in C string literals are not supported");
      return q + 1;
    case 'x': {
      // `q` is on the `x`, so three bytes must remain before q[1] and q[2] may be read.
      if (end - q < 3 || !is_hex_digit(q[1]) || !is_hex_digit(q[2]))
        return fail(error, p, "numeric character escape is too short: `\\x` needs two hex digits");
      int value = hex_value(q[1]) * 16 + hex_value(q[2]);
      // Byte and C strings may hold any byte value, but in text an escape must stay ASCII: `\x7F`
      // is 127 and passes, `\x80` is 128 and fails.
      if (value > 0x7F && (kind == QuoteKind::Str || kind == QuoteKind::Char))
        return fail(error, p, "out of range hex escape: must be at most \\x7F");
      if (value == 0 && kind == QuoteKind::CStr)
        return fail(error, p, "null characters in C string literals are not supported");
      return q + 3;
    }
    case 'u': return scan_unicode_escape(p, q + 1, end, kind, error);
    case '\n':
    case '\r':
      // Accepts LF or CRLF after the backslash. A lone CR, or any line break in a character or
      // byte literal, falls through to the unknown escape error.
      if (!is_char_kind(kind) && (*q == '\n' || (end - q >= 2 && q[1] == '\n'))) {
        // A line continuation: the newline and the whitespace after it vanish.
        while (q < end && (*q == ' ' || *q == '\t' || *q == '\n' || *q == '\r')) ++q;
        return q;
      }
      [[fallthrough]];
    default: return fail(error, p, "unknown character escape: `" + describe_at(q, end) + "`");
  }
}

// One character of a string's contents that is neither its closing quote nor
// an escape: a CR only before LF, ASCII only in byte strings, no NUL in C
// strings.
const char* skip_plain_char(const char* p, const char* end, QuoteKind kind, bool raw, ScanError& error) {
  auto c = static_cast<unsigned char>(*p);
  // The common case, taken first: no rule below concerns bytes from 0x20 to 0x7F. The caller has
  // already dealt with quotes and, in non-raw strings, backslashes.
  if (c >= 0x20 && c < 0x80) return p + 1;
  auto what = [&] { return raw ? std::string("raw ") + kind_name(kind) : std::string(kind_name(kind)); };
  // For CRLF only the CR is passed here; the LF is taken as a plain character on the next call.
  if (c == '\r' && (end - p < 2 || p[1] != '\n')) {
    return fail(error, p, "bare CR not allowed in " + what() + (raw ? "" : ", use \\r instead"));
  }
  if (c >= 0x80) {
    if (is_byte_kind(kind)) return fail(error, p, "non-ASCII character in " + what());
    return p + unicode::decode_utf8(p).length;
  }
  if (c == 0 && kind == QuoteKind::CStr)
    return fail(error, p, "null characters in C string literals are not supported");
  return p + 1;
}

// `start` is the first byte of the token, prefix included, and `quote` the opening quote: in b"x"
// they are one byte apart. An unterminated string is reported at `start`, a bad character or
// escape where it stands.
const char* scan_string_body(const char* start, const char* quote, const char* end, QuoteKind kind, ScanError& error) {
  const char* p = quote + 1;
  while (true) {
    if (p == end) return fail(error, start, std::string("unterminated ") + kind_name(kind));
    auto c = static_cast<unsigned char>(*p);
    if (c == '"') return p + 1;
    if (c == '\\') {
      p = scan_escape(p, end, kind, error);
      if (!p) return nullptr;
    } else {
      p = skip_plain_char(p, end, kind, false, error);
      if (!p) return nullptr;
    }
  }
}

// The closing quote of a character literal that holds more than one
// character, looked for as far as a likely end of the literal.
bool has_later_close(const char* p, const char* end) {
  while (p < end) {
    char c = *p;
    if (c == '\'') return true;
    // Giving up at a slash or at most newlines keeps a stray apostrophe from pairing with an
    // unrelated one further on. This affects which message is given, not whether the literal
    // fails.
    if (c == '/' || (c == '\n' && (end - p < 2 || p[1] != '\''))) return false;
    // A backslash takes the next character with it, so `\'` is not mistaken for the close.
    p += c == '\\' ? 2 : 1;
  }
  return false;
}

const char* scan_char_body(const char* start, const char* quote, const char* end, QuoteKind kind, ScanError& error) {
  const char* p = quote + 1;
  if (p == end) return fail(error, start, std::string("unterminated ") + kind_name(kind));
  if (*p == '\\') {
    p = scan_escape(p, end, kind, error);
    if (!p) return nullptr;
  } else if (*p == '\'') {
    // Three apostrophes in a row are read as an unescaped apostrophe in quotes; two alone are an
    // empty literal.
    if (end - p >= 2 && p[1] == '\'') return fail(error, p, "character constant must be escaped: `'`");
    return fail(error, start, std::string("empty ") + kind_name(kind));
  } else {
    unicode::Decoded d = unicode::decode_utf8(p);
    if (d.code_point == '\n' || d.code_point == '\r' || d.code_point == '\t')
      return fail(error, p, "character constant must be escaped: `" + describe_char(d.code_point) + "`");
    if (d.code_point >= 0x80 && kind == QuoteKind::Byte) return fail(error, p, "non-ASCII character in byte literal");
    p += d.length;
  }
  if (p < end && *p == '\'') return p + 1;
  // In b'ab' the body stops after `a`, and the later apostrophe found here selects the "one
  // codepoint" message over "unterminated".
  if (has_later_close(p, end))
    return fail(error, start, std::string(kind_name(kind)) + " may only contain one codepoint");
  return fail(error, start, std::string("unterminated ") + kind_name(kind));
}

}  // namespace

std::string describe_char(char32_t c) {
  if (c >= 0x20 && c != 0x7F && !(c >= 0x80 && c < 0xA0) && c != 0xFEFF) {
    std::string out;
    unicode::append_utf8(out, c);
    return out;
  }
  char buf[16];
  std::snprintf(buf, sizeof buf, "\\u{%x}", static_cast<unsigned>(c));
  return buf;
}

std::string describe_at(const char* p, const char* end) {
  if (p >= end) return "end of input";
  return describe_char(unicode::decode_utf8(p).code_point);
}

bool at_ident_start(const char* p, const char* end) {
  if (p >= end) return false;
  auto c = static_cast<unsigned char>(*p);
  if (c < 0x80) return lexchar::has(c, lexchar::kIdStart);
  return unicode::is_xid_start(unicode::decode_utf8(p).code_point);
}

// Handles ASCII and non-ASCII characters mixed, so a caller may switch to it at the first
// non-ASCII byte and need not switch back.
const char* skip_ident_continue_unicode(const char* p, const char* end) {
  while (p < end) {
    auto c = static_cast<unsigned char>(*p);
    if (c < 0x80) {
      if (!lexchar::has(c, lexchar::kIdContinue)) break;
      ++p;
    } else {
      unicode::Decoded d = unicode::decode_utf8(p);
      if (!unicode::is_xid_continue(d.code_point)) break;
      p += d.length;
    }
  }
  return p;
}

// `p` must be on a digit, since the first byte is consumed unchecked.
const char* scan_number(const char* p, const char* end, ScanError& error) {
  const char* start = p;
  int base = 10;
  ++p;
  if (*start == '0' && p < end) {
    char c = *p;
    if (c == 'b' || c == 'o' || c == 'x') {
      base = c == 'b' ? 2 : c == 'o' ? 8 : 16;
      ++p;
      // Binary and octal literals are read with all decimal digits, so that `0o19` is one token
      // whose 9 is reported below rather than two tokens, `0o1` and `9`.
      if (!skip_digits(p, end, base == 16)) {
        return fail(error, start, "no valid digits found for number");
      }
    } else {
      skip_digits(p, end, false);
    }
  } else {
    skip_digits(p, end, false);
  }
  if (base == 2 || base == 8) {
    for (const char* d = start + 2; d < p; ++d) {
      if (*d != '_' && *d - '0' >= base)
        return fail(error, d, "invalid digit for a base " + std::to_string(base) + " literal");
    }
  }
  bool is_float = false;
  bool empty_exponent = false;
  auto exponent = [&]() {
    ++p;  // the `e`
    if (p < end && (*p == '+' || *p == '-')) ++p;
    empty_exponent = !skip_digits(p, end, false);
  };
  if (p < end && *p == '.') {
    // `1.` is a float unless a method, field or range follows: `1.max`, `1..2`.
    const char* next = p + 1;
    // When a dot or identifier start follows, `p` stays on the dot, so `1..2` gives the literal
    // `1` and leaves the range operator to be lexed next.
    if (!(next < end && (*next == '.' || at_ident_start(next, end)))) {
      is_float = true;
      p = next;
      if (p < end && is_digit(*p)) {
        skip_digits(p, end, false);
        if (p < end && (*p == 'e' || *p == 'E')) exponent();
      }
    }
  } else if (p < end && (*p == 'e' || *p == 'E') && base != 16) {
    is_float = true;
    // An `e` directly after the digits is taken as an exponent, never as the start of a suffix, so
    // `1em` fails for its missing exponent digits.
    exponent();
  }
  if (is_float) {
    // The base is checked before the exponent, so `0b1e` is reported as a binary float.
    if (base == 2) return fail(error, start, "binary float literal is not supported");
    if (base == 8) return fail(error, start, "octal float literal is not supported");
    if (base == 16) return fail(error, start, "hexadecimal float literal is not supported");
    if (empty_exponent) return fail(error, start, "expected at least one digit in exponent");
  }
  return skip_suffix(p, end);
}

const char* scan_quoted(const char* start, const char* quote, const char* end, QuoteKind kind, ScanError& error) {
  const char* p = is_char_kind(kind) ? scan_char_body(start, quote, end, kind, error)
                                     : scan_string_body(start, quote, end, kind, error);
  return p ? skip_suffix(p, end) : nullptr;
}

// `hashes` is on the first `#`, or on the quote when there are none. The body has no escapes: a
// backslash is a plain character.
const char* scan_raw(const char* start, const char* hashes, const char* end, QuoteKind kind, ScanError& error) {
  const char* p = hashes;
  while (p < end && *p == '#') ++p;
  size_t n = static_cast<size_t>(p - hashes);
  if (n > 255) return fail(error, start, "too many `#` symbols: raw strings may be delimited by up to 255 `#` symbols");
  if (p == end) return fail(error, start, "unterminated raw string");
  if (*p != '"')
    return fail(error, p,
                "found invalid character; only `#` is allowed in raw string delimitation: " + describe_at(p, end));
  ++p;
  while (true) {
    if (p == end) return fail(error, start, std::string("unterminated raw ") + kind_name(kind));
    auto c = static_cast<unsigned char>(*p);
    if (c == '"') {
      const char* q = p + 1;
      size_t k = 0;
      while (k < n && q < end && *q == '#') ++k, ++q;
      // The literal closes at the first quote followed by as many hashes as opened it. In r#"a"b"#
      // n is 1: the quote after `a` has no hash behind it and is content, the last one has one and
      // closes.
      if (k == n) return skip_suffix(q, end);
      // The hashes just counted hold no quote, so skipping them cannot miss the close.
      p = q;
      continue;
    }
    p = skip_plain_char(p, end, kind, true, error);
    if (!p) return nullptr;
  }
}

}  // namespace vakto::lexscan
