#include "platform/print/printer.h"

#include <gtest/gtest.h>

#include "fuzz/lex_roundtrip_check.h"
#include "platform/host/local_host.h"

namespace vakto {
namespace {

class PrinterTest : public ::testing::Test {
 protected:
  PrinterTest() : scope_(host_) {}

  static TokenTree id(std::string_view text) { return Ident::make(text); }
  static TokenTree alone(char c) { return Punct{c, Spacing::Alone, Span::call_site()}; }
  static TokenTree joint(char c) { return Punct{c, Spacing::Joint, Span::call_site()}; }
  static TokenTree lit(std::string_view text) { return Literal{std::string(text), Span::call_site()}; }
  static TokenTree grp(Delimiter d, const TokenStream& inner) { return Group(d, inner, Span::call_site()); }

  // Must stay above `scope_`, which is built from it: members are constructed in this order and
  // destroyed in reverse, so the host outlives the scope.
  LocalHost host_;
  HostScope scope_;
};

TEST_F(PrinterTest, FixedSpacingOfBuiltTokens) {
  struct Case {
    TokenStream tokens;
    std::string_view text;
  };
  const Delimiter paren = Delimiter::Parenthesis, brace = Delimiter::Brace, bracket = Delimiter::Bracket,
                  none = Delimiter::None;
  // Parentheses and brackets hug their contents, while braces pad them and keep one space even
  // when empty. Between two tokens a space stands unless the first is a joint punct: `a`, joint
  // `:`, alone `:`, `b` gives `a :: b`. The slash and apostrophe rows are exceptions to that flag.
  std::vector<Case> cases = {
      {{id("a"), alone('+'), lit("1")}, "a + 1"},
      {{grp(paren, {id("a"), alone(','), id("b")})}, "(a , b)"},
      {{grp(bracket, {id("a")}), grp(paren, {})}, "[a] ()"},
      {{grp(brace, {id("a")}), grp(brace, {})}, "{ a } { }"},
      {{grp(brace, {grp(brace, {})})}, "{ { } }"},
      {{id("a"), joint(':'), alone(':'), id("b")}, "a :: b"},
      {{joint('\''), id("a"), id("T")}, "'a T"},
      {{alone('&'), joint('\''), id("a")}, "& 'a"},
      {{id("r#type"), id("x")}, "r#type x"},
      {{lit("\"s\""), lit("1u8"), lit("'c'")}, "\"s\" 1u8 'c'"},
      // A none-delimited group prints its contents alone, glued like any tokens.
      {{id("a"), grp(none, {id("b"), id("c")}), id("d")}, "a b c d"},
      {{id("a"), grp(none, {}), id("b")}, "a b"},
      {{grp(none, {joint('-')}), alone('>')}, "->"},
      {{grp(brace, {grp(none, {})})}, "{ }"},
      // A joint punct keeps nothing between it and the next token, whatever it is.
      {{joint('='), grp(paren, {})}, "=()"},
      {{grp(paren, {id("a"), joint('+')})}, "(a +)"},
      {{grp(brace, {id("a"), joint('+')})}, "{ a + }"},
      // Joint `/` before `/` or `*` would open a comment.
      {{joint('/'), alone('/'), joint('/'), alone('*')}, "/ / / *"},
      {{joint('/'), alone('=')}, "/="},
      {{joint('*'), alone('/')}, "*/"},
      // An apostrophe only lexes as part of a lifetime, so it keeps its identifier.
      {{alone('\''), id("a"), alone('>')}, "'a >"},
  };
  for (const Case& c : cases) EXPECT_EQ(print(c.tokens), c.text);
}

// Here the lexer sets the spacing flags. In `a::<b>::c` the second `:` is joint because `<`
// touches it, giving `::<`, while that `<` is alone and gets a space before `b`.
TEST_F(PrinterTest, LexedSourcePrintsWithFixedSpacing) {
  struct Case {
    std::string_view source;
    std::string_view text;
  };
  std::vector<Case> cases = {
      {"fn f<'a>(x: &'a T) -> u8 { x.0 }", "fn f <'a > (x : &'a T) -> u8 { x . 0 }"},
      {"impl<T> Foo for Bar<T> where T: Clone {}", "impl < T > Foo for Bar < T > where T : Clone { }"},
      {"#[derive(Debug)]\npub struct S(u8);", "# [derive (Debug)] pub struct S (u8) ;"},
      {"/// doc\n//! inner\nx", "# [doc = \" doc\"] # ! [doc = \" inner\"] x"},
      {"a::<b>::c()?;", "a ::< b >:: c () ?;"},
      {"let r = r#\"raw\"#; 'x'", "let r = r#\"raw\"# ; 'x'"},
      {"match x { 1..=2 => {} _ => () }", "match x { 1 ..= 2 => { } _ => () }"},
  };
  for (const Case& c : cases) EXPECT_EQ(host_.lex_file(c.source).to_string(), c.text) << c.source;
}

TEST_F(PrinterTest, PrintOfTreeMatchesPrintOfStream) {
  // The source is one brace group, so `tokens[0]` covers the whole stream. `print_to` appends, so
  // the `x ` already in the string has to survive.
  TokenStream tokens = host_.lex_file("{ a::b }");
  EXPECT_EQ(print(tokens[0]), print(tokens));
  std::string out = "x ";
  print_to(out, tokens);
  EXPECT_EQ(out, "x { a :: b }");
}

TEST(PrintRoundTrip, PrintedSourceLexesToTheSameTokens) {
  // Tokens are crowded where a lost space would change how they lex: `a/ /b` must not come back as
  // a line comment.
  const std::string_view sources[] = {
      "fn main() { let v: Vec<&'static str> = vec![\"a\", r#\"b\"#]; println!(\"{}\", v.len()); }",
      "x.0.1 + 1. - 2.5e-3f64 * 0xFF_u8 / 'c' % b'\\n' ^ b\"\\x00\" & c\"x\" | br##\"r\"##",
      "a+=1; b-=2; c<<=3; d>>=4; e..=f; g...h; i..j; k&&l||!m; n!=o; p<=q; r>=s; t==u; v=>w; x->y; z::w",
      "&'a &mut 'b ='c' <'d> '_ 'static: loop {}",
      "/// outer\n//! inner\n/** block */\n/*! iblock */\n//// plain\n/*** plain */ /**/ x",
      "#![attr] #[doc = \"x\"] $crate::m! { [ ( ) ] }",
      "/// \"quoted\" \\ back\n/// ctrl \x01 \x7f é ☃\nx",
      "a/ /b a/-b a*/b",
      "r#type r#fn _ __x café",
  };
  for (std::string_view source : sources) EXPECT_EQ(fuzzcheck::check_lex_roundtrip(source), "") << source;
}

}  // namespace
}  // namespace vakto
