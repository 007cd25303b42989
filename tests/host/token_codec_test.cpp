/*
 * Encodes token streams into the byte buffers that pass between host and library, and decodes them
 * again. Whatever goes in must come back with the same trees and span handles. A buffer that is
 * cut, extended or claims more than it holds must be refused with an empty optional. The small
 * builders below take span handles as bare numbers, so no host or span table is involved.
 */
#include "platform/host/token_codec.h"

#include <gtest/gtest.h>

#include "support/token_compare.h"

namespace vakto {
namespace {

using testing::token_difference;

Ident id(std::string_view text, uint32_t span, bool raw = false) { return Ident(text, Span{span}, raw); }
Punct op(char ch, Spacing spacing, uint32_t span) { return Punct{ch, spacing, Span{span}}; }
Literal lit(std::string_view text, uint32_t span) { return Literal{text, Span{span}}; }
Group grp(Delimiter d, const TokenStream& inner, uint32_t span) { return Group(d, inner, Span{span}); }

// Wraps `core` once per round and cycles through the four delimiters. The spans differ at each
// level: 1 for the core, then 2, 3 and so on outwards.
TokenStream nested(int depth) {
  TokenStream s{id("core", 1)};
  for (int i = 0; i < depth; ++i) s = TokenStream{grp(static_cast<Delimiter>(i % 4), s, 2 + i)};
  return s;
}

struct RoundTripCase {
  const char* name;
  TokenStream stream;
};

// Texts around the length that still fits in the tag byte, and far past it.
const std::string k30(30, 'a'), k31(31, 'b'), k32(32, 'c'), kLong(70000, 'd');

std::vector<RoundTripCase> round_trip_cases() {
  // A text of 30 bytes is the longest with its length in the tag byte; from 31 on the length
  // follows separately, and 70000 does not fit in 16 bits. The deep case nests further than the
  // lexer itself allows.
  return {
      {"empty", {}},
      {"idents", {id("plain", 1), id("type", 2, true), id("_", 3), id("naïve_ünïcödé", 4)}},
      {"ident_lengths", {id(k30, 1), id(k31, 2), id(k32, 3, true), id(kLong, 4)}},
      {"puncts",
       {op(':', Spacing::Joint, 1), op(':', Spacing::Alone, 2), op('\'', Spacing::Joint, 3), id("a", 4),
        op('#', Spacing::Alone, 5), op('$', Spacing::Alone, 6)}},
      {"literals",
       {lit("\"a \\\" b\"", 1), lit("r#\"raw\"#", 2), lit("0x1F_u32", 3), lit("'\\n'", 4), lit("\"" + k31 + "\"", 5),
        lit("b\"" + kLong + "\"", 6)}},
      {"groups",
       {grp(Delimiter::Parenthesis, {id("a", 1), op(',', Spacing::Alone, 2)}, 3), grp(Delimiter::Brace, {}, 4),
        grp(Delimiter::Bracket, {lit("1", 5)}, 6), grp(Delimiter::None, {grp(Delimiter::Brace, {id("x", 7)}, 8)}, 9)}},
      {"span_extremes", {id("zero", 0), id("max", UINT32_MAX), grp(Delimiter::Parenthesis, {}, UINT32_MAX)}},
      {"deep", nested(1000)},
  };
}

TEST(TokenCodec, RoundTripKeepsEveryTreeAndSpan) {
  for (const RoundTripCase& c : round_trip_cases()) {
    SCOPED_TRACE(c.name);
    std::optional<TokenStream> back = decode_tokens(encode_tokens(c.stream));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(token_difference(*back, c.stream, true), "");
  }
}

TEST(TokenCodec, EncodingAppendsToWhatTheBufferHolds) {
  TokenStream stream{id("a", 1), grp(Delimiter::Brace, {lit("2", 2)}, 3)};
  std::string buffer = "prefix";
  // This form appends, so the count must be written where the new data starts, here at byte 6, and
  // not at the front of the buffer.
  encode_tokens(stream, buffer);
  ASSERT_TRUE(buffer.starts_with("prefix"));
  std::optional<TokenStream> back = decode_tokens(std::string_view(buffer).substr(6));
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(token_difference(*back, stream, true), "");
}

TEST(TokenCodec, RejectsDamagedBuffers) {
  TokenStream stream{id("name", 1), id(k32, 2), op('=', Spacing::Joint, 3), op('>', Spacing::Alone, 4),
                     grp(Delimiter::Bracket, {lit("\"" + k31 + "\"", 5), grp(Delimiter::Brace, {}, 6)}, 7)};
  std::string good = encode_tokens(stream);
  // Every proper prefix is tried, the empty one included.
  for (size_t n = 0; n < good.size(); ++n) EXPECT_FALSE(decode_tokens(good.substr(0, n))) << "cut at " << n;
  // The decoder must use up the buffer exactly, not just find enough in it.
  EXPECT_FALSE(decode_tokens(good + '\0')) << "a trailing byte";

  // A count that claims more trees than the buffer could hold is refused
  // before anything is reserved for them.
  std::string huge_count = good;
  // Four equal bytes read the same in either byte order: a count of 4294967295.
  huge_count[0] = huge_count[1] = huge_count[2] = huge_count[3] = '\xff';
  EXPECT_FALSE(decode_tokens(huge_count));
  // The count takes bytes 0 to 3, the tag byte 4 and the span bytes 5 to 8, so the length of this
  // 31-byte name is at 9 to 12.
  std::string huge_text = encode_tokens(TokenStream{id(k31, 1)});
  huge_text[9] = huge_text[10] = huge_text[11] = huge_text[12] = '\x7f';  // the long length after tag and span
  EXPECT_FALSE(decode_tokens(huge_text));
}

}  // namespace
}  // namespace vakto
