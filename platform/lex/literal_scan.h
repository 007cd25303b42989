#pragma once
// Scanners for literal tokens and identifier characters. Each scanner reads
// valid UTF-8 in [p, end) and returns one past what it read (a literal's
// suffix included), or nullptr with `error` set.
#include <string>

#include "platform/lex/char_class.h"

namespace vakto::lexscan {

struct ScanError {
  const char* at = nullptr;
  std::string message;
};

enum class QuoteKind : unsigned char { Str, ByteStr, CStr, Char, Byte };

// At the first digit.
const char* scan_number(const char* p, const char* end, ScanError& error);
// `start` is the literal's first byte (its prefix), `quote` the opening quote.
const char* scan_quoted(const char* start, const char* quote, const char* end, QuoteKind kind, ScanError& error);
// `start` is the literal's first byte, `hashes` the first byte after `r`.
const char* scan_raw(const char* start, const char* hashes, const char* end, QuoteKind kind, ScanError& error);

// True when an identifier (or `_`) starts at `p`.
bool at_ident_start(const char* p, const char* end);
// Skips identifier-continue characters beyond ASCII (and any after them).
const char* skip_ident_continue_unicode(const char* p, const char* end);
// Skips identifier-continue characters.
inline const char* skip_ident_continue(const char* p, const char* end) {
  while (p < end && lexchar::has(static_cast<unsigned char>(*p), lexchar::kIdContinue)) ++p;
  if (p < end && static_cast<unsigned char>(*p) >= 0x80) return skip_ident_continue_unicode(p, end);
  return p;
}
// Skips a literal suffix (an identifier) if one starts at `p`.
inline const char* skip_suffix(const char* p, const char* end) {
  return at_ident_start(p, end) ? skip_ident_continue(p, end) : p;
}

// The character for a message: itself when visible, `\u{..}` otherwise.
std::string describe_char(char32_t c);
// The character starting at `p` (end of input when p == end), for a message.
std::string describe_at(const char* p, const char* end);

}  // namespace vakto::lexscan
