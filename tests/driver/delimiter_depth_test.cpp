// How deeply delimiters nest in a stream as printed: groups one inside
// another, not side by side; invisible groups add no level.
#include "host/delimiter_depth.h"

#include <gtest/gtest.h>

#include "platform/lex/lexer.h"

namespace vakto::driver {
namespace {

TokenStream lex_text(std::string_view text) {
  FixedSpanSource spans(Span{1});
  LexResult lexed = lex(text, spans);
  EXPECT_FALSE(lexed.error) << text;
  return std::move(lexed.tokens);
}

TEST(DelimiterDepth, CountsTheDeepestChainOfGroups) {
  struct Case {
    const char* text;
    size_t depth;
  };
  const Case cases[] = {
      {"", 0},
      {"a + b", 0},
      {"()", 1},
      {"a (b) c", 1},
      {"[()]", 2},
      {"(a) {[b]} ({[c]})", 3},
      {"{ ((x)) } (y)", 3},
      {"f(((((a)))), b) { c }", 5},
  };
  for (const Case& c : cases) EXPECT_EQ(delimiter_depth(lex_text(c.text)), c.depth) << c.text;
}

TEST(DelimiterDepth, InvisibleGroupsAddNoLevel) {
  Span s{1};
  TokenStream parens{Group(Delimiter::Parenthesis, TokenStream{Ident("a", s)}, s)};
  TokenStream invisible{Group(Delimiter::None, TokenStream{Group(Delimiter::None, parens, s)}, s)};
  EXPECT_EQ(delimiter_depth(invisible), 1u);
  EXPECT_EQ(delimiter_depth(TokenStream{Group(Delimiter::None, TokenStream{}, s)}), 0u);
}

TEST(DelimiterDepth, MeasuresStreamsDeeperThanTheLexerTakes) {
  Span s{1};
  size_t levels = size_t{4} * kMaxGroupDepth;
  TokenStream stream{Ident("x", s)};
  for (size_t i = 0; i < levels; ++i) stream = TokenStream{Ident("f", s), Group(Delimiter::Bracket, stream, s)};
  EXPECT_EQ(delimiter_depth(stream), levels);
}

}  // namespace
}  // namespace vakto::driver
