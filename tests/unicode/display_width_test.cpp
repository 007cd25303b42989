/*
 * Runs one parameterised check over a table that pairs code points with the terminal columns
 * expected of them: 0, 1 or 2. The test body reads its entry through GetParam(), and PrintTo names
 * that entry in gtest's output.
 */
#include <gtest/gtest.h>

#include "platform/unicode/display_width.h"

namespace vakto::unicode {
namespace {

struct WidthCase {
  char32_t code_point;
  int width;
};
// gtest finds this by argument-dependent lookup, so it must stay in the namespace of WidthCase.
void PrintTo(const WidthCase& c, std::ostream* os) { *os << "U+" << std::hex << uint32_t(c.code_point); }

class DisplayWidth : public testing::TestWithParam<WidthCase> {};

TEST_P(DisplayWidth, IsTheColumnsATerminalGives) {
  EXPECT_EQ(display_width(GetParam().code_point), GetParam().width) << std::hex << uint32_t(GetParam().code_point);
}

// Several entries sit on either side of a change in width: 0x9F takes 0 columns and 0xA0 takes 1.
// The jamo widths add up to those of a syllable: 0x1100 then 0x1160 gives 2 + 0, the same as
// 0xAC00.
INSTANTIATE_TEST_SUITE_P(Unicode, DisplayWidth,
                         testing::Values(WidthCase{U'a', 1}, WidthCase{U'~', 1}, WidthCase{U'\t', 0},
                                         WidthCase{0x00, 0}, WidthCase{0x7F, 0}, WidthCase{0x9F, 0}, WidthCase{0xA0, 1},
                                         WidthCase{0xAD, 1},                          // soft hyphen shows
                                         WidthCase{0x0301, 0}, WidthCase{0x20DD, 0},  // combining marks
                                         WidthCase{0x200B, 0}, WidthCase{0xFEFF, 0},  // format characters
                                         WidthCase{0x1160, 0}, WidthCase{0x11FF, 0},  // Hangul medial and final jamo
                                         WidthCase{0x1100, 2}, WidthCase{0xAC00, 2},  // Hangul initial jamo, syllable
                                         WidthCase{0x4E00, 2}, WidthCase{0x3099, 0},  // ideograph; wide but combining
                                         WidthCase{0xFF21, 2}, WidthCase{0xFF61, 1},  // fullwidth A; halfwidth stop
                                         WidthCase{0x1F600, 2}, WidthCase{0x2FFFD, 2}, WidthCase{0x3FFFD, 2},
                                         WidthCase{0xE000, 1}, WidthCase{0x10FFFF, 1}));

}  // namespace
}  // namespace vakto::unicode
