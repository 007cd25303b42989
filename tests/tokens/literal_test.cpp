/*
 * Checks that literals built from values get the expected source spelling, and that source text is
 * accepted only when it holds exactly one literal. The two directions meet in the byte loop, where
 * text built from a value is lexed again and must come back unchanged. The fixture gives each test
 * its own host and scope.
 */
#include <gtest/gtest.h>

#include "platform/host/local_host.h"
#include "platform/host/panic.h"
#include "platform/lex/lexer.h"
#include "platform/tokens/token.h"

namespace vakto {
namespace {

class LiteralTest : public ::testing::Test {
 protected:
  LiteralTest() : scope_(host_) {}
  // Must stay declared before scope_: members are constructed in this order and destroyed in
  // reverse, so the host outlives the scope that was given it.
  LocalHost host_;
  HostScope scope_;
};

TEST_F(LiteralTest, StringEscapesQuotesBackslashesAndControls) {
  struct Case {
    std::string_view value;
    std::string_view text;
  };
  // The explicit length 4 in the control row keeps the trailing NUL, which a conversion from const
  // char* would drop.
  const Case cases[] = {
      {"", R"("")"},
      {"plain", R"("plain")"},
      {"a\"b\\c", R"("a\"b\\c")"},
      {std::string_view("\n\r\t\0", 4), R"("\n\r\t\0")"},
      {"\x01\x1f\x7f", R"("\u{1}\u{1f}\u{7f}")"},
      {"\u0085\u009f\u00a0", "\"\\u{85}\\u{9f}\u00a0\""},  // C1 controls escaped, NBSP kept
      {"é ☃ 😀 ' {}", "\"é ☃ 😀 ' {}\""},
      {"bad \xFF byte", "\"bad \uFFFD byte\""},
  };
  for (const Case& c : cases) EXPECT_EQ(Literal::string(c.value).text(), c.text);
}

TEST_F(LiteralTest, StringOfEveryByteLexesAsOneLiteral) {
  // An int counter can reach 256 and end the loop; an unsigned char would wrap to 0.
  for (int b = 0; b < 256; ++b) {
    std::string value = "x";
    value.push_back(static_cast<char>(b));
    Literal lit = Literal::string(value);
    EXPECT_EQ(Literal::from_source(lit.text(), Span::call_site()).text(), lit.text()) << b;
  }
}

TEST_F(LiteralTest, Integers) {
  EXPECT_EQ(Literal::u32(5).text(), "5u32");
  EXPECT_EQ(Literal::u32(4294967295u).text(), "4294967295u32");
  EXPECT_EQ(Literal::usize(0).text(), "0usize");
  EXPECT_EQ(Literal::usize(18446744073709551615ull).text(), "18446744073709551615usize");
  EXPECT_EQ(Literal::unsuffixed(42).text(), "42");
  EXPECT_EQ(Literal::u32(1).span, Span::call_site());
}

TEST_F(LiteralTest, FromSourceTakesExactlyOneLiteral) {
  Span at = host_.spans.add(0, 0, 0);
  for (std::string_view source :
       {"1", "0xFF_u8", "1.5e3f64", "'a'", "b'x'", "\"s\"", "r#\"r\"#", "br\"b\"", "c\"c\""}) {
    Literal lit = Literal::from_source(source, at);
    EXPECT_EQ(lit.text(), source);
    EXPECT_EQ(lit.span, at);
  }
  EXPECT_EQ(Literal::from_source("  7 ", at).text(), "7");
  // "-1" is refused because the sign is not part of the literal, and "1 2" because it holds two.
  for (std::string_view bad : {"", "a", "1 2", "-1", "\"open", "(1)", "'a", "0x"}) {
    EXPECT_THROW(Literal::from_source(bad, at), Panic) << bad;
  }
}

}  // namespace
}  // namespace vakto
