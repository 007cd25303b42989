/*
 * Checks how identifiers treat the raw prefix, how a copied group shares its token storage, and
 * how a stream appends from itself. Each test sets up its own host scope before it builds tokens.
 */
#include <gtest/gtest.h>

#include "platform/host/local_host.h"
#include "platform/tokens/token.h"

namespace vakto {
namespace {

TEST(Ident, RawPrefixAndComparison) {
  LocalHost host;
  HostScope scope(host);
  Ident raw = Ident::make("r#type");
  EXPECT_TRUE(raw.raw);
  EXPECT_EQ(raw.text(), "type");
  EXPECT_EQ(raw.to_string(), "r#type");
  // The prefix counts in comparisons, so this fails although text() is "type".
  EXPECT_FALSE(raw.is("type"));
  EXPECT_TRUE(raw == "r#type");
  EXPECT_FALSE(raw == "type");
  Ident plain = Ident::make("Keywords");
  EXPECT_TRUE(plain.is("Keywords"));
  EXPECT_EQ(plain.span, Span::call_site());
}

TEST(TokenStream, GroupsShareTheirContents) {
  LocalHost host;
  HostScope scope(host);
  TokenStream inner{Ident::make("a")};
  Group g(Delimiter::Brace, inner, Span::call_site());
  TokenTree copy = g;
  // Equal pointers prove sharing; comparing contents would also pass for a deep copy.
  EXPECT_EQ(get<Group>(copy).inner().data(), g.inner().data());
}

// A stream may be appended (in part) to itself, whether or not it has to grow
// for it.
TEST(TokenStream, AppendsItsOwnTrees) {
  LocalHost host;
  HostScope scope(host);
  for (size_t room : {size_t{0}, size_t{64}}) {
    TokenStream s{Ident::make("a"), Ident::make("b"), Ident::make("c")};
    s.reserve(room);
    s.append(s);
    // s now holds six trees; offset 1 and length 2 pick "b c", giving eight.
    s.append(TokenView(s).subview(1, 2));
    EXPECT_EQ(s.to_string(), "a b c a b c b c") << "room for " << room;
  }
}

}  // namespace
}  // namespace vakto
