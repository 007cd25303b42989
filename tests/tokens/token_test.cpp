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
  EXPECT_EQ(get<Group>(copy).inner().data(), g.inner().data());
}

}  // namespace
}  // namespace vakto
