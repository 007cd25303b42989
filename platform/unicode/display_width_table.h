#pragma once
// The generated display-width tables (display_width_table.cpp): sorted,
// disjoint inclusive code-point ranges.
#include <cstddef>

namespace vakto::unicode {

struct WidthRange {
  char32_t lo;
  char32_t hi;
};

extern const WidthRange kZeroWidth[];
extern const size_t kZeroWidthSize;
extern const WidthRange kWide[];
extern const size_t kWideSize;

}  // namespace vakto::unicode
