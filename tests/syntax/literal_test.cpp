/*
 * Checks how literal text is classified, how string literals are decoded and how integer literals
 * are turned into decimal digits. The functions under test work on the source spelling of a single
 * token, so the tables pair that spelling with the expected result. Input that does not fit yields
 * the Verbatim kind when classifying, and an empty result when a value or an integer node is asked
 * for.
 */
#include "platform/syntax/literal.h"

#include <gtest/gtest.h>

#include "platform/host/local_host.h"

namespace vakto {
namespace {

TEST(Literal, KindAndDebugForm) {
  struct Case {
    const char* text;
    LiteralKind kind;
  };
  // The base prefix decides how letters are read: `1f32` is a float by its suffix, `0xf64` is an
  // integer made of hex digits, and `0b1f32` is neither. A prefix without digits, a digit outside
  // the base and a bad escape all end as Verbatim.
  const Case cases[] = {
      {"5", LiteralKind::Int},
      {"5u32", LiteralKind::Int},
      {"0xFFFF_FF00", LiteralKind::Int},
      {"0x1f32", LiteralKind::Int},  // hex digits, not a float suffix
      {"0b1010_u8", LiteralKind::Int},
      {"0o17", LiteralKind::Int},
      {"1.5", LiteralKind::Float},
      {"1.", LiteralKind::Float},
      {"1e10", LiteralKind::Float},
      {"2E-3_f64", LiteralKind::Float},
      {"1f32", LiteralKind::Float},
      {"\"a{}\"", LiteralKind::Str},
      {"r#\"a\"b\"#", LiteralKind::Str},
      {"\"\\u{1F600}\"", LiteralKind::Str},
      {"b\"x\"", LiteralKind::ByteStr},
      {"br\"x\"", LiteralKind::ByteStr},
      {"b'a'", LiteralKind::Byte},
      {"'a'", LiteralKind::Char},
      {"'\\''", LiteralKind::Char},
      {"c\"x\"", LiteralKind::Verbatim},
      {"0b102", LiteralKind::Verbatim},
      {"0x", LiteralKind::Verbatim},
      {"0xf64", LiteralKind::Int},
      {"0b1f32", LiteralKind::Verbatim},
      {"\"\\q\"", LiteralKind::Verbatim},
      {"\"\\x80\"", LiteralKind::Verbatim},
      {"1e", LiteralKind::Int},  // `e` is then a suffix
  };
  for (const Case& c : cases) EXPECT_EQ(classify_literal(c.text), c.kind) << c.text;

  // The debug form wraps the text as written, quotes and prefix included, in the name of its kind.
  const std::pair<const char*, const char*> forms[] = {
      {"5", "Int(5)"},        {"\"a{}\"", "Str(\"a{}\")"},   {"1.5", "Float(1.5)"},          {"'a'", "Char('a')"},
      {"b'a'", "Byte(b'a')"}, {"b\"x\"", "ByteStr(b\"x\")"}, {"c\"x\"", "Verbatim(c\"x\")"},
  };
  for (auto [text, form] : forms) EXPECT_EQ(LiteralNode::from_token(Literal{text, Span{}}).debug(), form);
  // `true` is an identifier token, not a literal token, so it enters through a function of its
  // own.
  EXPECT_EQ(LiteralNode::from_bool(Ident("true", Span{})).debug(), "Bool(true)");
}

TEST(Literal, StringValues) {
  using namespace std::string_literals;
  // The left side is source text whose escapes are still undecoded. The `s` suffix in the second
  // row is needed because the value ends in a NUL, which a plain C string would lose.
  const std::pair<const char*, std::string> cases[] = {
      {R"("plain")", "plain"},
      {R"("a\nb\t\\\"\'\0")", "a\nb\t\\\"'\0"s},
      {R"("\x41\u{e9}\u{1F_600}")", "A\xc3\xa9\xf0\x9f\x98\x80"},
      {"\"one \\\n    two\"", "one two"},
      {"\"crlf\r\nline\"", "crlf\nline"},
      {R"(r"no \n escape")", "no \\n escape"},
      {R"(r##"has "# inside"##)", "has \"# inside"},
  };
  for (const auto& [text, value] : cases) {
    auto got = string_literal_value(text);
    ASSERT_TRUE(got) << text;
    EXPECT_EQ(*got, value) << text;
  }
  // Refused in turn: a surrogate, a code point above 10FFFF, a one-digit `\x`, a suffix, a byte
  // string, a character and an unclosed string.
  for (const char* bad : {R"("\u{D800}")", R"("\u{110000}")", R"("\x4")", R"("a"suffix)", "b\"x\"", "'a'", "\"open"})
    EXPECT_FALSE(string_literal_value(bad)) << bad;
}

TEST(Literal, IntegerDigitsInBaseTen) {
  struct Case {
    const char* text;
    const char* digits;
    const char* suffix;
    // Empty when the number does not fit 32 bits: 4294967295 is the last that does.
    std::optional<uint32_t> value;
  };
  const Case cases[] = {
      {"0xFFFF_FF00", "4294967040", "", 4294967040u},
      {"4294967040usize", "4294967040", "usize", 4294967040u},
      {"4_294_967_295", "4294967295", "", 4294967295u},
      {"4294967296", "4294967296", "", std::nullopt},
      {"0x1_0000_0000", "4294967296", "", std::nullopt},
      {"0o777", "511", "", 511u},
      {"0b1010_1010u8", "170", "u8", 170u},
      {"007", "7", "", 7u},
      {"0", "0", "", 0u},
      {"0x0", "0", "", 0u},
      // Far past 64 bits: the digits stay exact and the value never wraps.
      {"0xFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF", "340282366920938463463374607431768211455", "", std::nullopt},
      {"184467440737095516170000000000", "184467440737095516170000000000", "", std::nullopt},
  };
  for (const Case& c : cases) {
    auto node = IntLiteralNode::from_text(c.text, Span{});
    ASSERT_TRUE(node) << c.text;
    // Prefix, underscores, suffix and leading zeros are gone from the digits: `0b1010_1010u8`
    // gives 128 + 32 + 8 + 2 = 170.
    EXPECT_EQ(node->digits(), c.digits) << c.text;
    EXPECT_EQ(node->suffix, c.suffix) << c.text;
    EXPECT_EQ(node->value_u32(), c.value) << c.text;
    // The token keeps the original spelling, whatever was normalised in the digits.
    EXPECT_EQ(node->token.text(), c.text);
  }
  for (const char* not_int : {"1.5", "1f32", "\"1\"", "x1", "0b2"})
    EXPECT_FALSE(IntLiteralNode::from_text(not_int, Span{}));
}

}  // namespace
}  // namespace vakto
