#include "platform/unicode/xid.h"

#include <gtest/gtest.h>
#include <unicode/uchar.h>
#include <unicode/uversion.h>

#include "platform/unicode/utf8.h"

namespace vakto::unicode {
namespace {

// ICU is the oracle for every code point. Where its Unicode version differs
// from the tables', only characters assigned in both versions are compared
// (identifier properties of an assigned character do not change).
TEST(Xid, MatchesIcuForEveryCodePoint) {
  UVersionInfo icu;
  u_getUnicodeVersion(icu);
  UnicodeVersion ours = table_version();
  bool same_version = icu[0] == ours.major && icu[1] == ours.minor && icu[2] == ours.update;
  auto assigned_in_both = [&](char32_t c) {
    if (same_version) return true;
    UVersionInfo age;
    u_charAge(static_cast<UChar32>(c), age);
    if (age[0] == 0 && age[1] == 0) return false;  // unassigned in ICU's version
    return age[0] < ours.major || (age[0] == ours.major && age[1] <= ours.minor);
  };
  int mismatches = 0;
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    if (!assigned_in_both(c)) continue;
    bool start = u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_XID_START);
    bool cont = u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_XID_CONTINUE);
    if (is_xid_start(c) != start || is_xid_continue(c) != cont) {
      if (++mismatches <= 10) ADD_FAILURE() << "U+" << std::hex << static_cast<uint32_t>(c);
    }
  }
  EXPECT_EQ(mismatches, 0);
}

TEST(Xid, IsIdentifier) {
  struct Case {
    std::string_view text;
    bool valid;
  };
  const Case cases[] = {
      {"a", true},   {"_", true},    {"__x1", true}, {"café", true},     {"名前", true}, {"x\u0301", true}, {"", false},
      {"1a", false}, {"a b", false}, {"a-b", false}, {"\u0301x", false}, {"r#a", false}, {"a\xFF", false},
  };
  for (const Case& c : cases) EXPECT_EQ(is_identifier(c.text), c.valid) << c.text;
}

TEST(Utf8, InvalidOffset) {
  struct Case {
    std::string_view text;
    size_t offset;
  };
  const size_t ok = std::string_view::npos;
  const Case cases[] = {
      {"", ok},
      {"plain ascii text that is longer than eight bytes", ok},
      {"é☃😀\U0010FFFF", ok},
      {"abcdefgh\x80", 8},      // stray continuation byte after a fast-skipped word
      {"\xC1\xBF", 0},          // overlong two-byte form
      {"\xE0\x9F\xBF", 0},      // overlong three-byte form
      {"\xF0\x8F\xBF\xBF", 0},  // overlong four-byte form
      {"a\xED\xA0\x80", 1},     // surrogate
      {"\xF4\x90\x80\x80", 0},  // above U+10FFFF
      {"\xF5\x80\x80\x80", 0},  // invalid lead byte
      {"ab\xE2\x98", 2},        // truncated at the end
      {"\xE2\x28\xA1", 0},      // bad continuation
  };
  for (const Case& c : cases) EXPECT_EQ(utf8_invalid_offset(c.text), c.offset) << c.text;
}

TEST(Utf8, EncodeDecodeRoundTrip) {
  for (char32_t c : {char32_t{0}, char32_t{0x7F}, char32_t{0x80}, char32_t{0x7FF}, char32_t{0x800}, char32_t{0xFFFF},
                     char32_t{0x10000}, char32_t{0x10FFFF}}) {
    std::string s;
    append_utf8(s, c);
    ASSERT_EQ(utf8_invalid_offset(s), std::string_view::npos);
    Decoded d = decode_utf8(s.data());
    EXPECT_EQ(d.code_point, c);
    EXPECT_EQ(d.length, s.size());
  }
}

}  // namespace
}  // namespace vakto::unicode
