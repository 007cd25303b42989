/*
 * Lexes Rust source text and compares the trees, spans and errors with what is expected. Most
 * tests go through `lex_dump`, which turns the tokens, or the error, into one string that a table
 * can hold. Span tests flatten the trees with `collect` and look each span up in the host's table.
 * Error tests also run `check_lexes`, which must agree with the full lexer. The last tests cover
 * lexing in batches, byte offsets and the nesting limit.
 */
#include "platform/lex/lexer.h"
#include "support/token_compare.h"

#include <gtest/gtest.h>

#include "common/token_dump.h"
#include "platform/host/local_host.h"

namespace vakto {
namespace {

using testing::dump;

// In a dump, `I` is an identifier, `R` a raw one without its `r#`, `L` a literal, `P` a punct with
// spacing Alone and `J` one with spacing Joint. Groups appear as their brackets.
struct TokenCase {
  std::string_view source;
  std::string_view tokens;
};

std::string lex_dump(std::string_view source, SpacingRule rule = SpacingRule::Adjacent) {
  // A new host for each source, and the dump is made while it is still alive.
  LocalHost host;
  TableSpanSource spans(host.spans, host.spans.add_file("input.rs"));
  LexResult result = lex(source, spans, LexOptions{rule});
  // A failure becomes part of the string, so a table that expects tokens shows the lexer's message
  // when it does not match.
  if (result.error) return "error: " + result.error->message;
  return dump(result.tokens);
}

void expect_tokens(const std::vector<TokenCase>& cases, SpacingRule rule = SpacingRule::Adjacent) {
  for (const TokenCase& c : cases) EXPECT_EQ(lex_dump(c.source, rule), c.tokens) << "source: " << c.source;
}

TEST(Lexer, Identifiers) {
  // The letters that can start a prefixed literal are plain identifiers on their own, and so are
  // `true` and `false`. A combining accent continues a name.
  expect_tokens({
      {"foo _ _bar a1 self Self", "I(foo) I(_) I(_bar) I(a1) I(self) I(Self)"},
      {"r#type r#fn r#foo", "R(type) R(fn) R(foo)"},
      {"café δx 名前 x\u0301", "I(café) I(δx) I(名前) I(x\u0301)"},
      {"r b c br cr", "I(r) I(b) I(c) I(br) I(cr)"},
      {"true false", "I(true) I(false)"},
  });
}

TEST(Lexer, Lifetimes) {
  // A lifetime is two trees: a quote that is always Joint and the name without it. With no closing
  // quote after it, `'é` is a lifetime and not a character.
  expect_tokens({
      {"'a 'static '__ctx '_", "J(') I(a) J(') I(static) J(') I(__ctx) J(') I(_)"},
      {"&'a T", "J(&) J(') I(a) I(T)"},
      {"<'a>", "J(<) J(') I(a) P(>)"},
      {"'outer: loop", "J(') I(outer) P(:) I(loop)"},
      {"'é", "J(') I(é)"},
  });
}

TEST(Lexer, IntegerLiterals) {
  // A suffix stays inside the literal and need not be a known type, so `1foo` is one token.
  expect_tokens({
      {"0 123 1_000 1__2_", "L(0) L(123) L(1_000) L(1__2_)"},
      {"0xFF 0x_1f 0o17 0b1010 0b_1", "L(0xFF) L(0x_1f) L(0o17) L(0b1010) L(0b_1)"},
      {"1u32 7usize 0xFF_u8 1_i64 0b1u8", "L(1u32) L(7usize) L(0xFF_u8) L(1_i64) L(0b1u8)"},
      // Hex digits include e and f, so no exponent or float suffix here.
      {"0x1e5 0x1f32", "L(0x1e5) L(0x1f32)"},
      {"1foo", "L(1foo)"},
  });
}

TEST(Lexer, FloatLiterals) {
  // Whether a dot belongs to the number depends on what follows it: `1.` before a space or a
  // bracket keeps it, while `1.max` and `1..2` do not. That is why `1.e5` is not an exponent.
  expect_tokens({
      {"1.0 1_000.5 3.14_f32 1f32", "L(1.0) L(1_000.5) L(3.14_f32) L(1f32)"},
      {"1e10 1E-5 2.5e+3f64 1e_5", "L(1e10) L(1E-5) L(2.5e+3f64) L(1e_5)"},
      {"1.", "L(1.)"},
      {"1. + 2.;", "L(1.) P(+) L(2.) P(;)"},
      {"(1.)", "(L(1.))"},
      // A dot before an identifier or another dot is not part of the number.
      {"1.max", "L(1) P(.) I(max)"},
      {"1.e5", "L(1) P(.) I(e5)"},
      {"1..2", "L(1) J(.) P(.) L(2)"},
      {"1._x", "L(1) P(.) I(_x)"},
      {"1.0.1", "L(1.0) P(.) L(1)"},
      // Nested tuple fields lex as one float; the parser splits it.
      {"a.0.1", "I(a) P(.) L(0.1)"},
      {"x.0 .1", "I(x) P(.) L(0) P(.) L(1)"},
  });
}

TEST(Lexer, StringLiterals) {
  // Literals keep their source text: escapes are checked but not decoded, line ends inside a
  // string stay as they are, and a suffix is part of the token.
  expect_tokens({
      {R"("" "abc" "a\"b")", R"(L("") L("abc") L("a\"b"))"},
      {R"("\n\r\t\\\0\'\"")", R"(L("\n\r\t\\\0\'\""))"},
      {R"("\x00\x7F\u{0}\u{1F600}\u{10_FFFF}\u{a_b}")", R"(L("\x00\x7F\u{0}\u{1F600}\u{10_FFFF}\u{a_b}"))"},
      {"\"two\nlines\"", "L(\"two\nlines\")"},
      {"\"crlf\r\nok\"", "L(\"crlf\r\nok\")"},
      {"\"joined \\\n    here\"", "L(\"joined \\\n    here\")"},
      {"\"joined \\\r\n    here\"", "L(\"joined \\\r\n    here\")"},
      {R"("é☃😀")", R"(L("é☃😀"))"},
      {R"("a"suffix "b"_x)", R"(L("a"suffix) L("b"_x))"},
      {R"(c"c string" c"\xFF\u{1}")", R"(L(c"c string") L(c"\xFF\u{1}"))"},
  });
}

TEST(Lexer, RawStringLiterals) {
  expect_tokens({
      {R"(r"a\b" r"")", R"(L(r"a\b") L(r""))"},
      {R"x(r#"a"b"# r##"x"#y"## r#""#)x", R"x(L(r#"a"b"#) L(r##"x"#y"##) L(r#""#))x"},
      {"r\"two\nlines\"", "L(r\"two\nlines\")"},
      {R"(r"x"suf)", R"(L(r"x"suf))"},
      {R"(br"a\b" br#"x"y"# cr"c" cr#"d"#)", R"(L(br"a\b") L(br#"x"y"#) L(cr"c") L(cr#"d"#))"},
  });
  // 255 hashes are the most allowed; the error cases below refuse 256.
  std::string many(255, '#');
  std::string source = "r" + many + "\"x\"" + many;
  EXPECT_EQ(lex_dump(source), "L(" + source + ")");
}

TEST(Lexer, ByteAndCharacterLiterals) {
  // In `='a'` the equals sign is Joint because a quote comes next, even though that quote opens a
  // literal and not a lifetime.
  expect_tokens({
      {R"('a' '\n' '\'' '"' '\\' '\x7f' '\u{41}' 'é' '😀' ' ')",
       R"(L('a') L('\n') L('\'') L('"') L('\\') L('\x7f') L('\u{41}') L('é') L('😀') L(' '))"},
      {R"(b'a' b'\xFF' b'\'' b'"')", R"(L(b'a') L(b'\xFF') L(b'\'') L(b'"'))"},
      {R"(b"ab\x80\"" b"")", R"(L(b"ab\x80\"") L(b""))"},
      {R"('a'suffix)", R"(L('a'suffix))"},
      {"'1'", "L('1')"},
      {"='a'", "J(=) L('a')"},
  });
}

TEST(Lexer, PunctuationSpacingFollowsTheNextCharacter) {
  // A punct is Joint when another punct character or a quote follows directly, whether or not the
  // two form an operator: `?;` gives J then P. A name, a space, a bracket or a comment makes it
  // Alone.
  expect_tokens({
      {"a::b", "I(a) J(:) P(:) I(b)"},
      {"=> -> <= == >>= ..=", "J(=) P(>) J(-) P(>) J(<) P(=) J(=) P(=) J(>) J(>) P(=) J(.) J(.) P(=)"},
      {"a + b", "I(a) P(+) I(b)"},
      {"x+=1", "I(x) J(+) P(=) L(1)"},
      {"?; !~ @$ %^ &| , #", "J(?) P(;) J(!) P(~) J(@) P($) J(%) P(^) J(&) P(|) P(,) P(#)"},
      {"f()?;", "I(f) () J(?) P(;)"},
      {"#[x] #![y]", "P(#) [I(x)] J(#) P(!) [I(y)]"},
      {"$x", "P($) I(x)"},
      // A comment right after a punct is not a punct to join with.
      {"a+/*c*/b", "I(a) P(+) I(b)"},
      {"a+//c\nb", "I(a) P(+) I(b)"},
      {"a*/b", "I(a) J(*) P(/) I(b)"},
      {"a/=b", "I(a) J(/) P(=) I(b)"},
  });
}

TEST(Lexer, OperatorSpacingJoinsOnlyInsideOperators) {
  // Here the longest operator is taken first and joined inside itself: `==>` is `==` and then `>`,
  // so its second `=` is Alone, and `->>` splits after `->`. Pairs such as `?;` and `&'` are not
  // operators and stay Alone, but a lifetime's quote is still Joint.
  expect_tokens(
      {
          {"a::b", "I(a) J(:) P(:) I(b)"},
          {"&'a T <'_>", "P(&) J(') I(a) I(T) P(<) J(') I(_) P(>)"},
          {"x?; f()?, !x", "I(x) P(?) P(;) I(f) () P(?) P(,) P(!) I(x)"},
          {"<<= >>= ... ..= ..", "J(<) J(<) P(=) J(>) J(>) P(=) J(.) J(.) P(.) J(.) J(.) P(=) J(.) P(.)"},
          {"==> =>= ->>", "J(=) P(=) P(>) J(=) P(>) P(=) J(-) P(>) P(>)"},
          {"TyCtxt<'tcx>>", "I(TyCtxt) P(<) J(') I(tcx) J(>) P(>)"},
          {"a&&b||c!=d>=e+=f", "I(a) J(&) P(&) I(b) J(|) P(|) I(c) J(!) P(=) I(d) J(>) P(=) I(e) J(+) P(=) I(f)"},
          {"#[x] #![y]", "P(#) [I(x)] P(#) P(!) [I(y)]"},
      },
      SpacingRule::Operators);
}

TEST(Lexer, Groups) {
  // The brackets yield no tokens of their own; a group is one tree that holds its contents.
  expect_tokens({
      {"(a, [b {c}])", "(I(a) P(,) [I(b) {I(c)}])"},
      {"() [] {}", "() [] {}"},
      {"f(x)(y)", "I(f) (I(x)) (I(y))"},
      {"((((a))))", "((((I(a)))))"},
  });
}

TEST(Lexer, CommentsAreDropped) {
  expect_tokens({
      {"a // line\nb", "I(a) I(b)"},
      {"a // no newline at end", "I(a)"},
      {"a /* x /* nested */ y */ b", "I(a) I(b)"},
      {"a /*/ still inside */ b", "I(a) I(b)"},
      {"/**/ x /***/ y", "I(x) I(y)"},
      {"//// four\n/*** three */ z", "I(z)"},
      {"a/*\n\n*/b", "I(a) I(b)"},
  });
}

TEST(Lexer, DocCommentsBecomeAttributes) {
  expect_tokens({
      {"/// hello\nfn", R"(P(#) [I(doc) P(=) L(" hello")] I(fn))"},
      {"//! inner", R"(P(#) P(!) [I(doc) P(=) L(" inner")])"},
      {"/** block */", R"(P(#) [I(doc) P(=) L(" block ")])"},
      {"/*! inner block */", R"(P(#) P(!) [I(doc) P(=) L(" inner block ")])"},
      {"///", R"(P(#) [I(doc) P(=) L("")])"},
      {"///x\r\ny", R"(P(#) [I(doc) P(=) L("x")] I(y))"},
      {R"(/// say "hi" \ ok)", R"(P(#) [I(doc) P(=) L(" say \"hi\" \\ ok")])"},
      {"///\ttab\x01", R"(P(#) [I(doc) P(=) L("\ttab\u{1}")])"},
      {"/** a\r\n * b /* nested */ */", R"(P(#) [I(doc) P(=) L(" a\n * b /* nested */ ")])"},
      {"struct S { /// field\n a: u8 }", R"(I(struct) I(S) {P(#) [I(doc) P(=) L(" field")] I(a) P(:) I(u8)})"},
      {"x;/// after a punct\n", R"(I(x) P(;) P(#) [I(doc) P(=) L(" after a punct")])"},
  });
}

TEST(Lexer, WhitespaceAndByteOrderMark) {
  // The first source is split in two because a hex escape takes every hex digit after it, and
  // `\xBFa` would be read as one number. The Unicode marks and separators in the third case end a
  // token just as a space does.
  expect_tokens({
      {"\xEF\xBB\xBF"
       "a",
       "I(a)"},
      {"a\t\v\f\r\nb", "I(a) I(b)"},
      {"a\u0085b\u200Ec\u200Fd\u2028e\u2029f", "I(a) I(b) I(c) I(d) I(e) I(f)"},
      {"", ""},
  });
}

// `lo` and `hi` are byte offsets with `hi` just past the end; `line` and `column` count from 1.
struct SpanCase {
  std::string_view token;  // the dump of the token whose span is checked
  uint32_t lo, hi, line, column;
};

// Flattens a stream (groups before their contents) with each tree's span data.
void collect(TokenView stream, const LocalHost& host, std::vector<std::pair<std::string, SpanData>>& out) {
  for (const TokenTree& tree : stream) {
    // `dump` works on a stream, so the single tree is wrapped in one.
    TokenStream one{tree};
    std::string text = dump(one);
    // A group's dump starts with its opening bracket. The rest is cut off because the contents get
    // entries of their own.
    if (holds<Group>(tree)) text = text.substr(0, 1);
    out.emplace_back(text, host.spans.at(span_of(tree)));
    if (const auto* g = get_if<Group>(&tree)) collect(g->inner(), host, out);
  }
}

TEST(Lexer, SpansHoldByteRangeLineAndCharacterColumn) {
  LocalHost host;
  // `é` takes bytes 0 and 1 but one column, so `=` is at byte 3 and column 3. The group runs from
  // its opening bracket at 10 to just past the closing one at 13, across a line end.
  TokenStream tokens = host.lex_file("é = 'a\n  (b\n)\t\"s\"", "f.rs");
  std::vector<std::pair<std::string, SpanData>> seen;
  collect(tokens, host, seen);
  std::vector<SpanCase> expected = {
      {"I(é)", 0, 2, 1, 1}, {"P(=)", 3, 4, 1, 3},   {"J(')", 5, 6, 1, 5},       {"I(a)", 6, 7, 1, 6},
      {"(", 10, 14, 2, 3},  {"I(b)", 11, 12, 2, 4}, {"L(\"s\")", 15, 18, 3, 3},
  };
  // Stops here on a mismatch, since the loop indexes `seen` by the length of `expected`.
  ASSERT_EQ(seen.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    const auto& [text, data] = seen[i];
    EXPECT_EQ(text, expected[i].token);
    EXPECT_EQ(host.spans.file_path(data.file), "f.rs");
    EXPECT_EQ(data.range.lo, expected[i].lo) << text;
    EXPECT_EQ(data.range.hi, expected[i].hi) << text;
    EXPECT_EQ(data.range.line, expected[i].line) << text;
    EXPECT_EQ(data.range.column, expected[i].column) << text;
  }
}

TEST(Lexer, DocCommentTokensShareTheCommentSpan) {
  LocalHost host;
  TokenStream tokens = host.lex_file("x\n  //! doc\ny");
  std::vector<std::pair<std::string, SpanData>> seen;
  collect(tokens, host, seen);
  // The comment yields six of the eight entries: `#`, `!`, the group and the three trees inside
  // it.
  ASSERT_EQ(seen.size(), 8u);  // x # ! [ doc = "..." y
  Span comment = span_of(tokens[1]);
  for (size_t i = 1; i < 7; ++i) EXPECT_EQ(seen[i].second.range.lo, 4u) << seen[i].first;
  const auto& group = get<Group>(tokens[3]);
  // Compares span handles, not just ranges: the trees made from one comment use the very same
  // span.
  EXPECT_EQ(group.span, comment);
  for (const TokenTree& t : group.inner()) EXPECT_EQ(span_of(t), comment);
  // The comment starts at byte 4, after `x`, the line end and two spaces, and stops at 11 before
  // the next line end.
  EXPECT_EQ(host.spans.at(comment).range.hi, 11u);
  EXPECT_EQ(host.spans.at(comment).range.line, 2u);
  EXPECT_EQ(host.spans.at(comment).range.column, 3u);
}

TEST(Lexer, ByteOrderMarkDoesNotCountAsAColumn) {
  LocalHost host;
  TokenStream tokens = host.lex_file(
      "\xEF\xBB\xBF"
      "ab");
  const SpanData& data = host.spans.at(span_of(tokens[0]));
  // The mark still counts in byte offsets, so `lo` is 3 while the column is 1.
  EXPECT_EQ(data.range.lo, 3u);
  EXPECT_EQ(data.range.column, 1u);
}

struct ErrorCase {
  // Owns its text, since some rows build theirs at run time.
  std::string source;
  std::string_view message;  // the start of the message
  uint32_t line, column;
};

TEST(Lexer, ErrorsCarryMessageAndPosition) {
  // Columns count characters: `é` takes two bytes, yet the `€` in `é €` is at column 3, not 4. A
  // wrong closing bracket is reported where it stands, an unclosed one at its opening. Of 600
  // brackets 512 are accepted, so the error is at column 513.
  std::vector<ErrorCase> cases = {
      // Unterminated things point at their start.
      {"x = \"abc", "unterminated string literal", 1, 5},
      {"fn main() {\n    let s = \"abc;\n}", "unterminated string literal", 2, 13},
      {"b\"abc", "unterminated byte string literal", 1, 1},
      {"r#\"abc\"", "unterminated raw string literal", 1, 1},
      {"br##\"abc\"#", "unterminated raw byte string literal", 1, 1},
      {"'\\n", "unterminated character literal", 1, 1},
      {"'", "unterminated character literal", 1, 1},
      {"b'a", "unterminated byte literal", 1, 1},
      {"a /* x /* y */", "unterminated block comment", 1, 3},
      {"/** doc", "unterminated block doc comment", 1, 1},
      // Delimiters.
      {"(a]", "mismatched closing delimiter: `]` does not close the `(` at 1:1", 1, 3},
      {"a\n )", "unexpected closing delimiter: `)`", 2, 2},
      {"x {(a)", "unclosed delimiter: `{`", 1, 3},
      {std::string(600, '('), "delimiters nested too deeply", 1, 513},
      // Stray characters.
      {"a \\ b", "unknown start of token: \\", 1, 3},
      {"é €", "unknown start of token: €", 1, 3},
      {"`x`", "unknown start of token: `", 1, 1},
      {"a\x01", "unknown start of token: \\u{1}", 1, 2},
      {"a\xFF", "invalid UTF-8 in source text", 1, 2},
      {"\xC0\x80", "invalid UTF-8 in source text", 1, 1},
      {"\xED\xA0\x80", "invalid UTF-8 in source text", 1, 1},
      // Identifiers.
      {"foo\"bar\"", "prefix `foo` is unknown", 1, 1},
      {"x'a'", "prefix `x` is unknown", 1, 1},
      {"a#b", "prefix `a` is unknown", 1, 1},
      {"r#self", "`self` cannot be a raw identifier", 1, 1},
      {"r#_", "`_` cannot be a raw identifier", 1, 1},
      // Numbers.
      {"0x", "no valid digits found for number", 1, 1},
      {"0b_ 1", "no valid digits found for number", 1, 1},
      {"0b102", "invalid digit for a base 2 literal", 1, 5},
      {"0o78", "invalid digit for a base 8 literal", 1, 4},
      {"1e", "expected at least one digit in exponent", 1, 1},
      {"1.5e+x", "expected at least one digit in exponent", 1, 1},
      {"0x1.5", "hexadecimal float literal is not supported", 1, 1},
      {"0b1.0", "binary float literal is not supported", 1, 1},
      {"0o7e2", "octal float literal is not supported", 1, 1},
      // Escapes point at the backslash.
      {R"("ab\q")", "unknown character escape: `q`", 1, 4},
      {R"("\x80")", "out of range hex escape", 1, 2},
      {R"('\xF')", "numeric character escape is too short", 1, 2},
      {R"("\u{110000}")", "invalid unicode character escape: must be at most 10FFFF", 1, 2},
      {R"("\u{DFFF}")", "invalid unicode character escape: must not be a surrogate", 1, 2},
      {R"("\u{1234567}")", "overlong unicode escape", 1, 2},
      {R"("\u{}")", "empty unicode escape", 1, 2},
      {R"("\u{_1}")", "invalid start of unicode escape", 1, 5},
      {R"("\u{12x}")", "invalid character in unicode escape: `x`", 1, 7},
      {R"("\u{12")", "unterminated unicode escape", 1, 2},
      {R"("\u1234")", "incorrect unicode escape sequence", 1, 2},
      {R"(b'\u{41}')", "unicode escape in byte literal", 1, 3},
      {R"(b"\u{41}")", "unicode escape in byte string literal", 1, 3},
      {R"(c"\0")", "null characters in C string literals are not supported", 1, 3},
      {R"(c"\u{0}")", "null characters in C string literals are not supported", 1, 3},
      {"'\\\n'", "unknown character escape", 1, 2},
      // Characters that a literal does not allow.
      {"b\"é\"", "non-ASCII character in byte string literal", 1, 3},
      {"br\"é\"", "non-ASCII character in raw byte string literal", 1, 4},
      {"b'é'", "non-ASCII character in byte literal", 1, 3},
      {"\"a\rb\"", "bare CR not allowed in string literal", 1, 3},
      {"r\"a\rb\"", "bare CR not allowed in raw string literal", 1, 4},
      {"/// a\rb", "bare CR not allowed in doc comment", 1, 6},
      {"'\t'", "character constant must be escaped: `\\u{9}`", 1, 2},
      {"'''", "character constant must be escaped: `'`", 1, 2},
      {"''", "empty character literal", 1, 1},
      {"'ab'", "character literal may only contain one codepoint", 1, 1},
      {"'+a'", "character literal may only contain one codepoint", 1, 1},
      {"'0x", "lifetimes cannot start with a number", 1, 1},
      {"r##x", "found invalid character; only `#` is allowed in raw string delimitation: x", 1, 4},
      {"r" + std::string(256, '#') + "\"x\"" + std::string(256, '#'), "too many `#` symbols", 1, 1},
  };
  // Messages are matched by their start, so a row may leave out the end of a text, but line and
  // column must be exact.
  for (const ErrorCase& c : cases) {
    LocalHost host;
    TableSpanSource spans(host.spans, host.spans.add_file("input.rs"));
    LexResult result = lex(c.source, spans);
    ASSERT_TRUE(result.error.has_value()) << "source: " << c.source;
    EXPECT_TRUE(result.error->message.starts_with(c.message)) << c.source << " gave: " << result.error->message;
    EXPECT_EQ(result.error->line, c.line) << c.source;
    EXPECT_EQ(result.error->column, c.column) << c.source;
    // Checking a text without building its trees finds the same error.
    std::optional<LexError> checked = check_lexes(c.source);
    ASSERT_TRUE(checked) << c.source;
    EXPECT_EQ(checked->message, result.error->message) << c.source;
    // The offset is compared too, so both ways must stop at the same byte and not just with the
    // same words.
    EXPECT_EQ(checked->offset, result.error->offset) << c.source;
  }
}

TEST(Lexer, BatchesTogetherAreTheWholeText) {
  std::string source = "//! A file of many items.\n";
  // Enough items to need more than one batch, which is checked further down.
  for (int i = 0; i < 3000; ++i) source += "#[derive(Clone)] struct S" + std::to_string(i) + " { a: Vec<u8> }\n";
  source += "mod last { fn f() { 'a: loop {} } }\n";
  // An empty optional means that the text lexes.
  EXPECT_FALSE(check_lexes(source));
  FixedSpanSource spans(Span{1});
  LexResult whole = lex(source, spans);
  ASSERT_FALSE(whole.error);
  LexOptions options;
  // A promise made by the caller: `source` is declared before the tokens and not changed again, so
  // they may refer to its characters.
  options.source_outlives_tokens = true;
  BatchLexer lexer(source, spans, options);
  TokenStream batched;
  size_t batches = 0;
  // `next` appends to the trees already there and returns false when it is done. `before` holds
  // the previous size, so a call that returns true without adding a tree fails the test.
  for (size_t before = 0; lexer.next(batched.trees()); before = batched.size()) {
    EXPECT_GT(batched.size(), before);
    ++batches;
  }
  // The loop also ends on an error, so a false from `next` does not by itself mean that the text
  // was finished.
  EXPECT_FALSE(lexer.error());
  // With a single batch no boundary would be crossed, and the comparison would prove nothing about
  // one.
  EXPECT_GT(batches, 1u);
  EXPECT_EQ(testing::token_difference(batched, whole.tokens, false), "");
}

TEST(Lexer, ErrorOffsetIsInBytes) {
  FixedSpanSource spans(Span{1});
  LexResult result = lex("é\n€", spans);
  ASSERT_TRUE(result.error);
  // `é` takes two bytes and the line feed one, so `€` starts at byte 3, although it is the third
  // character and the first on its line.
  EXPECT_EQ(result.error->offset, 3u);
  EXPECT_EQ(result.error->line, 2u);
  EXPECT_EQ(result.error->column, 1u);
}

TEST(Lexer, DeepButAllowedNestingLexes) {
  // Exactly at the limit; one more bracket would be the error for nesting too deeply.
  std::string source(kMaxGroupDepth, '[');
  source += std::string(kMaxGroupDepth, ']');
  FixedSpanSource spans(Span{1});
  LexResult result = lex(source, spans);
  // The message is read only when the assertion fails, which is when there is an error to read it
  // from.
  ASSERT_FALSE(result.error) << result.error->message;
  // A view into `result`, which must stay alive during the walk.
  TokenView level = result.tokens;
  // Goes down one group per round. A single tree at each level and nothing inside the last one
  // show that no level was lost or added.
  for (uint32_t depth = 0; depth < kMaxGroupDepth; ++depth) {
    ASSERT_EQ(level.size(), 1u);
    level = get<Group>(level[0]).inner();
  }
  EXPECT_TRUE(level.empty());
}

}  // namespace
}  // namespace vakto
