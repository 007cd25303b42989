#include <gtest/gtest.h>

#include "platform/snippet/snippet.h"

namespace vakto::snippet {
namespace {

struct RenderCase {
  const char* what;
  Snippet snippet;
  const char* expected;
};
// GoogleTest finds this overload by argument type and shows the label in place of a dump of the
// struct.
void PrintTo(const RenderCase& c, std::ostream* os) { *os << c.what; }

class Render : public testing::TestWithParam<RenderCase> {};

TEST_P(Render, LaysTheReportOut) { EXPECT_EQ(render(GetParam().snippet), GetParam().expected) << GetParam().what; }

const RenderCase kCases[] = {
    {"first character of a file",
     {"expected a value", "key = x\nnext = y\n", 1, "locales/a.ftl", 0, 1},
     "error: expected a value\n"
     " --> locales/a.ftl:1:1\n"
     "  |\n"
     "1 | key = x\n"
     "  | ^\n"
     "  |"},
    {"line 12 widens the gutter",
     {"t", "abc def\n", 12, "a.ftl", 4, 7},
     "error: t\n"
     "  --> a.ftl:12:5\n"
     "   |\n"
     "12 | abc def\n"
     "   |     ^^^\n"
     "   |"},
    {"an error on the line break is marked behind the text",
     {"t", "key =\nnext\n", 3, "a.ftl", 5, 6},
     "error: t\n"
     " --> a.ftl:3:6\n"
     "  |\n"
     "3 | key =\n"
     "  |      ^\n"
     "  |"},
    {"a CRLF line break is not part of the text",
     {"t", "key =\r\nnext\r\n", 1, "a.ftl", 5, 6},
     "error: t\n"
     " --> a.ftl:1:6\n"
     "  |\n"
     "1 | key =\n"
     "  |      ^\n"
     "  |"},
    {"a range that starts on the line feed of a CRLF line break",
     {"t", "ab\r\ncd", 1, "a.ftl", 3, 4},
     "error: t\n"
     " --> a.ftl:1:4\n"
     "  |\n"
     "1 | ab\n"
     "  |   ^\n"
     "  |"},
    {"wide characters take two columns; the column counts characters",
     {"t", "\xE6\x97\xA5\xE6\x9C\xAC = x\xE6\x9C\xAC", 1, "a.ftl", 9, 13},
     "error: t\n"
     " --> a.ftl:1:6\n"
     "  |\n"
     "1 | \xE6\x97\xA5\xE6\x9C\xAC = x\xE6\x9C\xAC\n"
     "  |        ^^^\n"
     "  |"},
    {"characters without width get no column, yet one caret stands",
     {"t", "\ta\xCC\x81 = x", 1, "a.ftl", 2, 4},
     "error: t\n"
     " --> a.ftl:1:3\n"
     "  |\n"
     "1 | \ta\xCC\x81 = x\n"
     "  |  ^\n"
     "  |"},
    {"an empty range at the end of the text",
     {"t", "key = {", 1, "a.ftl", 7, 7},
     "error: t\n"
     " --> a.ftl:1:8\n"
     "  |\n"
     "1 | key = {\n"
     "  |        ^\n"
     "  |"},
    {"an empty last line after the final line break",
     {"t", "key = {\n", 1, "a.ftl", 8, 8},
     "error: t\n"
     " --> a.ftl:2:1\n"
     "  |\n"
     "2 | \n"
     "  | ^\n"
     "  |"},
    {"only the part of a range on the first line is marked, later lines are not shown",
     {"t", "ab\ncd\n", 1, "a.ftl", 1, 5},
     "error: t\n"
     " --> a.ftl:1:2\n"
     "  |\n"
     "1 | ab\n"
     "  |  ^\n"
     "  |"},
    {"a range that starts on a later line of the text",
     {"t", "ab\ncd\n", 9, "a.ftl", 4, 5},
     "error: t\n"
     "  --> a.ftl:10:2\n"
     "   |\n"
     "10 | cd\n"
     "   |  ^\n"
     "   |"},
    {"emphasis markers are dropped from the title",
     {"Expected a field for \"a__b___c\"", "x", 1, "a.ftl", 0, 1},
     "error: Expected a field for \"ab_c\"\n"
     " --> a.ftl:1:1\n"
     "  |\n"
     "1 | x\n"
     "  | ^\n"
     "  |"},
    {"bytes that are not UTF-8 and ranges beyond the text",
     {"t", "a\xFF\xE6\x97", 1, "a.ftl", 1, 99},
     "error: t\n"
     " --> a.ftl:1:2\n"
     "  |\n"
     "1 | a\xFF\xE6\x97\n"
     "  |  ^^^\n"
     "  |"},
};

// Tests are numbered by position in the table, so a row inserted in the middle renumbers those
// after it.
INSTANTIATE_TEST_SUITE_P(Snippet, Render, testing::ValuesIn(kCases));

}  // namespace
}  // namespace vakto::snippet
