/*
 * Finds a character's width by binary search in range tables; the zero-width table is asked first
 * and wins over the wide one.
 */
#include "platform/unicode/display_width.h"

#include <algorithm>

#include "platform/unicode/display_width_table.h"

namespace vakto::unicode {
namespace {

// The last range starting at or below `c` is the only candidate; `it == table` means there is
// none.
bool in_table(char32_t c, const WidthRange* table, size_t size) {
  const WidthRange* end = table + size;
  const WidthRange* it = std::upper_bound(table, end, c, [](char32_t v, const WidthRange& r) { return v < r.lo; });
  return it != table && c <= (it - 1)->hi;
}

}  // namespace

int display_width(char32_t c) {
  if (c >= 0x20 && c < 0x7F) return 1;
  if (in_table(c, kZeroWidth, kZeroWidthSize)) return 0;
  return in_table(c, kWide, kWideSize) ? 2 : 1;
}

}  // namespace vakto::unicode
