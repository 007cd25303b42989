// Malformed constructs, each with the one error it must give: kind, argument
// and byte range. The fixtures fix the start of most errors; these cases pin
// the ranges and the constructs that the fixtures leave out.
#include <gtest/gtest.h>

#include "platform/fluent/resource.h"

namespace vakto::fluent {
namespace {

// One row of the table. Both offsets count bytes of the source, not characters, and `end` is
// exclusive. Equal offsets mean an empty range, such as 7 to 7 for an error at the end of the
// seven-byte "key = {".
struct ErrorCase {
  const char* source;
  ErrorKind kind;
  const char* argument;
  size_t start;
  size_t end;
};
// GoogleTest finds this by argument-dependent lookup when it prints a parameter. The std::string
// makes it print quoted, escaped text; a plain `const char*` would be printed with its address.
void PrintTo(const ErrorCase& c, std::ostream* os) { *os << testing::PrintToString(std::string(c.source)); }

class MalformedConstruct : public testing::TestWithParam<ErrorCase> {};

// Exactly one error is required, so a second report after recovery fails the row just as a wrong
// range does. Only the first entry has to be junk: the row that resumes at `next = 1` has a good
// entry after it.
TEST_P(MalformedConstruct, GivesItsError) {
  const ErrorCase& c = GetParam();
  Resource resource = parse_resource(c.source);
  // Fatal, since errors[0] is read next.
  ASSERT_EQ(resource.errors.size(), 1u) << c.source;
  EXPECT_EQ(resource.errors[0], (ParserError{c.kind, c.argument, {c.start, c.end}})) << c.source;
  ASSERT_FALSE(resource.entries.empty());
  EXPECT_EQ(resource.entries[0].kind, EntryKind::Junk) << c.source;
}

using K = ErrorKind;
// Offsets are counted after the C++ escapes are resolved. In the row with `u00`, the backslash is
// byte 8, the `u` 9, the zeros 10 and 11, and the quote that stands where a hex digit belongs is
// 12, hence 12 to 13. The argument there includes the offending character, but the row with `u12`
// shows that a line end is left out. The euro sign takes three bytes, hence 8 to 11.
const ErrorCase kCases[] = {
    // Entry starts and comments.
    {"1 = x\n", K::ExpectedCharRange, "a-zA-Z", 0, 1},
    {" key = x\n", K::ExpectedCharRange, "a-zA-Z", 0, 1},
    {"#x\n", K::ExpectedToken, " ", 1, 2},
    {"####\n", K::ExpectedToken, " ", 3, 4},
    {"key\n", K::ExpectedToken, "=", 3, 4},
    {"key\r\n", K::ExpectedToken, "=", 3, 4},
    {"key\t= x\n", K::ExpectedToken, "=", 3, 4},
    {"--t = x\n", K::ExpectedCharRange, "a-zA-Z", 1, 2},
    // Entries without a value.
    {"key =", K::ExpectedMessageField, "key", 5, 5},
    {"key =  \n", K::ExpectedMessageField, "key", 5, 6},
    {"-brand =\n    .a = A\n", K::ExpectedTermField, "brand", 8, 9},
    {"key =\n    .a =\n", K::MissingValue, "", 14, 15},
    {"key = x\n    .a\n", K::ExpectedToken, "=", 14, 15},
    {"key = x\n    .1 = y\n", K::ExpectedCharRange, "a-zA-Z", 13, 14},
    // Text and placeables.
    {"key = a } b\n", K::UnbalancedClosingBrace, "", 8, 9},
    {"key = { }\n", K::ExpectedInlineExpression, "", 8, 9},
    {"key = {", K::ExpectedInlineExpression, "", 7, 7},
    {"key = { \xE2\x82\xAC }\n", K::ExpectedInlineExpression, "", 8, 11},
    {"key = { $x\n", K::ExpectedToken, "}", 11, 11},
    {"key = { $ }\n", K::ExpectedCharRange, "a-zA-Z", 9, 10},
    {"key = { msg .attr }\n", K::ExpectedToken, "}", 12, 13},
    {"key = { -term.attr }\n", K::TermAttributeAsPlaceable, "", 19, 20},
    // Numbers.
    {"key = { 1. }\n", K::ExpectedCharRange, "0-9", 10, 11},
    {"key = { -2..4 }\n", K::ExpectedCharRange, "0-9", 11, 12},
    {"key = { 1.2.3 }\n", K::ExpectedToken, "}", 11, 12},
    // String literals and escapes.
    {"key = {\"abc", K::UnterminatedStringLiteral, "", 11, 11},
    {"key = {\"abc\n", K::UnterminatedStringLiteral, "", 11, 12},
    {"key = {\"a\\\n", K::UnterminatedStringLiteral, "", 10, 11},
    {"key = {\"\\x\"}\n", K::UnknownEscapeSequence, "x", 9, 10},
    {"key = {\"\\\xC3\xA9\"}\n", K::UnknownEscapeSequence, "\xC3\xA9", 9, 11},
    {"key = {\"\\u00\"}\n", K::InvalidUnicodeEscapeSequence, "\\u00\"", 12, 13},
    {"key = {\"\\U01F60z\"}\n", K::InvalidUnicodeEscapeSequence, "\\U01F60z", 15, 16},
    {"key = {\"\\u12\n", K::InvalidUnicodeEscapeSequence, "\\u12", 12, 13},
    // Calls and their arguments.
    {"key = { fun() }\n", K::ForbiddenCallee, "", 11, 12},
    {"key = { Fun() }\n", K::ForbiddenCallee, "", 11, 12},
    {"key = { $var() }\n", K::ExpectedToken, "}", 12, 13},
    {"key = { FUN(x: 1, x: 2) }\n", K::DuplicatedNamedArgument, "x", 18, 19},
    {"key = { FUN(x: 1, $y) }\n", K::PositionalArgumentFollowsNamed, "", 18, 20},
    {"key = { FUN(x.y: 1) }\n", K::ExpectedToken, ")", 15, 16},
    {"key = { FUN(x: y) }\n", K::ExpectedLiteral, "", 15, 16},
    {"key = { FUN(1,,) }\n", K::ExpectedInlineExpression, "", 14, 15},
    {"key = { FUN(1 2) }\n", K::ExpectedToken, ")", 14, 15},
    // Select expressions.
    {"key = { msg ->\n *[a] A\n}\n", K::MessageReferenceAsSelector, "", 12, 14},
    {"key = { msg.attr ->\n *[a] A\n}\n", K::MessageAttributeAsSelector, "", 17, 19},
    {"key = { -term ->\n *[a] A\n}\n", K::TermReferenceAsSelector, "", 14, 16},
    {"key = { -term(x: 1) ->\n *[a] A\n}\n", K::TermReferenceAsSelector, "", 20, 22},
    {"key = { { 1 } ->\n *[a] A\n}\n", K::ExpectedSimpleExpressionAsSelector, "", 14, 16},
    {"key = { $x -> *[a] A }\n", K::ExpectedToken, "\u2424", 14, 15},
    {"key = { $x ->\n [a] A\n}\n", K::MissingDefaultVariant, "", 21, 22},
    {"key = { $x ->\n}\n", K::MissingDefaultVariant, "", 14, 15},
    {"key = { $x ->\n *[a] A\n *[b] B\n}\n", K::MultipleDefaultVariants, "", 23, 24},
    {"key = { $x ->\n *[a]\n}\n", K::MissingValue, "", 19, 20},
    {"key = { $x ->\n *[a b] A\n}\n", K::ExpectedToken, "]", 19, 20},
    {"key = { $x ->\n *[\"a\"] A\n}\n", K::ExpectedCharRange, "a-zA-Z", 17, 18},
    {"key = { $x ->\n *[", K::ExpectedCharRange, "a-zA-Z", 17, 17},
    {"key = { $x ->\n *[a] A}\n", K::UnbalancedClosingBrace, "", 21, 22},
    // An error on a line that starts an entry is moved to that line's start,
    // which ends the junk; the line is parsed again as an entry.
    {"err = {\nnext = 1\n", K::ExpectedToken, "}", 8, 8},
};

// The rows are named by index, so a row put in the middle renumbers the tests after it.
INSTANTIATE_TEST_SUITE_P(Fluent, MalformedConstruct, testing::ValuesIn(kCases));

// In a, `x` stands where the brace that closes the placeable belongs; in c, the only variant has
// no `*`. Each broken entry must become one piece of junk that ends where the next entry starts,
// so that b and d come out whole.
TEST(FluentParser, ResumesAfterEachErrorAndReportsThemInOrder) {
  std::string_view source =
      "a = { 1x }\n"
      "b = fine\n"
      "  indented\n"
      "# note\n"
      "c = { $x ->\n"
      "   [one] 1\n"
      "}\n"
      "d = also fine\n";
  Resource resource = parse_resource(source);
  std::vector<ErrorKind> kinds;
  for (const ParserError& e : resource.errors) kinds.push_back(e.kind);
  EXPECT_EQ(kinds, (std::vector<ErrorKind>{K::ExpectedToken, K::MissingDefaultVariant}));
  std::vector<std::string> entries;
  for (const Entry& e : resource.entries) {
    // Junk is compared by its exact text, cut from the source by byte range, which pins where it
    // ends. Other entries go by id; the empty string in the expected list is the comment.
    entries.push_back(e.kind == EntryKind::Junk ? std::string(source.substr(e.range.start, e.range.end - e.range.start))
                                                : std::string(e.id));
  }
  // "  indented" continues the pattern of b; the comment stands alone before junk.
  EXPECT_EQ(entries, (std::vector<std::string>{"a = { 1x }\n", "b", "", "c = { $x ->\n   [one] 1\n}\n", "d"}));
}

}  // namespace
}  // namespace vakto::fluent
