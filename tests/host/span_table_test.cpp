/*
 * Checks how `SpanTable` numbers spans, finds them again and turns byte offsets into lines and
 * columns. A file is added first, spans are added under its number, and the returned handle is the
 * key for `at`, `contains` and `join`. Tables may draw handles from shared counters, so one
 * table's handles can have gaps. The tests cover those gaps, handles that are unknown or
 * forgotten, and positions in text that is not plain ASCII.
 */
#include "platform/host/span_table.h"

#include <gtest/gtest.h>

namespace vakto {
namespace {

TEST(SpanTable, TablesSharingCountersKeepTheirOwnSpans) {
  // Spans get 1, 2 and 3 in turn, so `a` holds 1 and 3 while 2 belongs to `b`.
  uint64_t spans = 1, files = 1;
  SpanTable a(&spans, &files), b(&spans, &files);
  uint32_t fa = a.add_file("a.rs");
  uint32_t fb = b.add_file("b.rs", "\n\n x");
  Span a1 = a.add(fa, 0, 2);
  Span b1 = b.add(fb, 3, 4);
  Span a2 = a.add(fa, 10, 12);
  EXPECT_TRUE(a.contains(a1));
  EXPECT_TRUE(a.contains(a2));
  EXPECT_FALSE(a.contains(b1)) << "the gap left by the other table";
  EXPECT_FALSE(b.contains(a1));
  EXPECT_EQ(b.at(b1).range.line, 3u);
  EXPECT_EQ(b.at(b1).range.column, 2u);
  EXPECT_EQ(a.file_path(fa), "a.rs");
  EXPECT_EQ(a.file_path(fb), "");
  // Counts the spans held, not the range of handles from 1 to 3.
  EXPECT_EQ(a.size(), 2u);
}

TEST(SpanTable, JoinCoversBothWithinOneFileOnly) {
  SpanTable t;
  uint32_t f = t.add_file("a.rs", "a\n  b\n"), g = t.add_file("b.rs");
  Span first = t.add(f, 4, 6);
  Span last = t.add(f, 20, 25);
  Span other = t.add(g, 0, 1);
  std::optional<Span> joined = t.join(first, last);
  ASSERT_TRUE(joined);
  EXPECT_EQ(t.at(*joined).range.lo, 4u);
  EXPECT_EQ(t.at(*joined).range.hi, 25u);
  EXPECT_EQ(t.at(*joined).range.line, 2u);
  EXPECT_EQ(t.at(*joined).range.column, 3u);
  EXPECT_FALSE(t.join(first, other));
  // Handles that the table does not hold give no join.
  EXPECT_FALSE(t.join(first, Span{0}));
  EXPECT_FALSE(t.join(first, Span{999}));
}

// Spans before a handle can be let go; the others keep what they cover.
TEST(SpanTable, ForgottenSpansAreGoneAndTheRestKeepTheirPlaces) {
  SpanTable t;
  uint32_t f = t.add_file("a.rs", "a\nb c\n"), g = t.add_file("b.rs");
  Span a = t.add(f, 0, 1);
  Span other = t.add(g, 0, 4);
  Span b = t.add(f, 2, 3);
  Span c = t.add(f, 4, 5);
  // Goes by handle, whatever the file: `a` and `other` came before `b` and are dropped, while `b`
  // itself stays.
  t.forget_before(b);
  EXPECT_FALSE(t.contains(a));
  EXPECT_FALSE(t.contains(other));
  ASSERT_TRUE(t.contains(b));
  EXPECT_EQ(t.at(b).file, f);
  EXPECT_EQ(t.at(c).range.lo, 4u);
  EXPECT_EQ(t.at(c).range.column, 3u);
  std::optional<Span> joined = t.join(b, c);
  ASSERT_TRUE(joined);
  EXPECT_EQ(t.at(*joined).range.hi, 5u);
  // The next handle is above those given out so far, so this empties the table.
  t.forget_before(t.next_span());
  EXPECT_FALSE(t.contains(c));
}

// Lines and columns come from the file's text: columns count characters, not
// bytes, and line 1 starts after a byte order mark.
TEST(SpanTable, PositionsAreCountedInTheFileText) {
  SpanTable t;
  // The mark fills bytes 0 to 2 and `é` bytes 3 and 4, so `=` at offset 6 is the third character.
  // The tab counts as one column, which puts `b` at 2:2.
  std::string_view text = "\xEF\xBB\xBF\xC3\xA9 = 1;\n\tb\r\nc";
  uint32_t f = t.add_file("a.rs", text);
  struct Case {
    uint32_t offset, line, column;
  };
  for (const Case& c : {Case{3, 1, 1}, Case{6, 1, 3}, Case{8, 1, 5}, Case{11, 2, 1}, Case{12, 2, 2}, Case{15, 3, 1}}) {
    SourceRange r = t.at(t.add(f, c.offset, c.offset + 1)).range;
    EXPECT_EQ(r.line, c.line) << c.offset;
    EXPECT_EQ(r.column, c.column) << c.offset;
  }
}

}  // namespace
}  // namespace vakto
