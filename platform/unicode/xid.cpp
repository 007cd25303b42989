/*
 * Classifies code points for identifiers, by arithmetic for ASCII and by binary search in sorted
 * range tables for the rest.
 */
#include "platform/unicode/xid.h"

#include <algorithm>

#include "platform/unicode/utf8.h"

namespace vakto::unicode {
namespace {

bool in_ranges(const CodePointRange* ranges, size_t size, char32_t c) {
  const CodePointRange* end = ranges + size;
  // The first range whose upper end is not below `c`.
  const CodePointRange* it =
      std::lower_bound(ranges, end, c, [](const CodePointRange& r, char32_t v) { return r.hi < v; });
  return it != end && it->lo <= c;
}

}  // namespace

bool is_xid_start(char32_t c) {
  // Setting bit 0x20 folds upper case to lower; the subtraction is unsigned, so `@` (0x60 after
  // folding) wraps to a huge value and fails.
  if (c < 0x80) return (c | 0x20) - 'a' < 26;
  return in_ranges(kXidStart, kXidStartSize, c);
}

bool is_xid_continue(char32_t c) {
  if (c < 0x80) return (c | 0x20) - 'a' < 26 || c - '0' < 10 || c == '_';
  return in_ranges(kXidContinue, kXidContinueSize, c);
}

bool is_identifier(std::string_view text) {
  // Decoding reads continuation bytes unchecked, so malformed text must be turned away first.
  if (text.empty() || utf8_invalid_offset(text) != std::string_view::npos) return false;
  const char* p = text.data();
  const char* end = p + text.size();
  bool first = true;
  while (p < end) {
    Decoded d = decode_utf8(p);
    // The start test rejects `_`, so it is allowed here by name.
    if (!(first ? d.code_point == '_' || is_xid_start(d.code_point) : is_xid_continue(d.code_point))) return false;
    first = false;
    p += d.length;
  }
  return true;
}

}  // namespace vakto::unicode
