/*
 * Checks how templates become tokens: operator spacing, splicing of `#name` arguments, spans, and
 * failure on bad input. Most tests compare the text from `dump`, where `I` is an identifier, `R` a
 * raw one, `L` a literal, `P` a punctuation mark standing alone and `J` one joined to what
 * follows. Brackets show groups, with « » for a group without delimiters.
 */
#include "platform/builder/quote.h"

#include <gtest/gtest.h>

#include "common/token_dump.h"
#include "platform/host/local_host.h"
#include "platform/host/panic.h"

namespace vakto {
namespace {

using testing::dump;

class QuoteTest : public ::testing::Test {
 protected:
  QuoteTest() : scope_(host_) {}

  // A span of its own, to tell spliced tokens from template tokens.
  Span input_span() { return host_.spans.add(host_.spans.add_file("input.rs"), 7, 8); }

  LocalHost host_;
  // Declared after `host_` because it is built from it: members are constructed in declaration
  // order and destroyed in reverse.
  HostScope scope_;
};

// A mark is joint inside a longer operator or before a lifetime's name. In `x?;` the `?` stays
// alone although `;` follows at once, while the `>>` closing two generic lists comes out as a
// joint pair.
TEST_F(QuoteTest, TemplatesUseOperatorSpacing) {
  struct Case {
    std::string_view tmpl;
    std::string_view tokens;
  };
  std::vector<Case> cases = {
      {"impl<'__a> ::a::B for &'__a T {}",
       "I(impl) P(<) J(') I(__a) P(>) J(:) P(:) I(a) J(:) P(:) I(B) I(for) P(&) J(') I(__a) I(T) {}"},
      {"x?; match y { _ => z }", "I(x) P(?) P(;) I(match) I(y) {I(_) J(=) P(>) I(z)}"},
      {"fn f() -> Option<Foo<'tcx>> {}", "I(fn) I(f) () J(-) P(>) I(Option) P(<) I(Foo) P(<) J(') I(tcx) J(>) P(>) {}"},
      {"Foo { .. } a..=b", "I(Foo) {J(.) P(.)} I(a) J(.) J(.) P(=) I(b)"},
      {"/// doc\nx", R"(P(#) [I(doc) P(=) L(" doc")] I(x))"},
  };
  for (const Case& c : cases) EXPECT_EQ(dump(quote(c.tmpl)), c.tokens) << c.tmpl;
}

TEST_F(QuoteTest, SplicesArgumentsAtAnyDepth) {
  TokenStream body = quote("a + b");
  Ident name = ident("Foo");
  Literal index = Literal::usize(3);
  TokenStream out =
      quote("impl #name { fn f() { [#index, (#body)] } } #name", {{"name", name}, {"index", index}, {"body", body}});
  EXPECT_EQ(dump(out), "I(impl) I(Foo) {I(fn) I(f) () {[L(3usize) P(,) (I(a) P(+) I(b))]}} I(Foo)");
}

// A `#` is replaced only when the next token is the name of an argument. `# x` therefore splices
// despite the space, `#other` stays as written, and in `##x` the first `#` stays while the second
// splices.
TEST_F(QuoteTest, HashWithoutArgumentStays) {
  Ident x = ident("x");
  struct Case {
    std::string_view tmpl;
    std::string_view tokens;
  };
  std::vector<Case> cases = {
      {"#[derive(Clone)]", "P(#) [I(derive) (I(Clone))]"},
      {"#other #x", "P(#) I(other) I(x)"},
      {"##x", "P(#) I(x)"},
      {"# x", "I(x)"},
      {"#(x)", "P(#) (I(x))"},
      {"#", "P(#)"},
  };
  for (const Case& c : cases) EXPECT_EQ(dump(quote(c.tmpl, {{"x", x}})), c.tokens) << c.tmpl;
}

// The `#` that comes from `a` lands right before the template's `b`, which is also an argument
// name, yet the pair must not be read as `#b`.
TEST_F(QuoteTest, SplicedHashDoesNotSpliceAgain) {
  TokenStream hash = quote("#");
  Ident b = ident("spliced");
  EXPECT_EQ(dump(quote("#a b", {{"a", hash}, {"b", b}})), "P(#) I(b)");
}

TEST_F(QuoteTest, SplicesInLongTemplates) {
  // Long texts are built in batches; a `#` may end one batch and its name
  // start the next.
  Ident value = ident("spliced");
  for (int before = 4090; before <= 4100; ++before) {
    std::string tmpl;
    for (int i = 0; i < before; ++i) tmpl += "x ";
    tmpl += "#a";
    TokenStream out = quote(tmpl, {{"a", value}});
    // The splice replaces `#a` with one token, so the value sits at index `before`. Had `#` and
    // `a` been left in place, the size would be `before + 2`.
    ASSERT_EQ(out.size(), static_cast<size_t>(before) + 1) << before;
    EXPECT_EQ(get<Ident>(out[before]).text(), "spliced") << before;
  }
}

TEST_F(QuoteTest, SplicedStreamIsFlattenedAndGroupKeptWhole) {
  TokenStream items = quote("a, b");
  Group g = group(Delimiter::None, quote("c d"));
  EXPECT_EQ(dump(quote("f(#items) #g", {{"items", items}, {"g", g}})), "I(f) (I(a) P(,) I(b)) «I(c) I(d)»");
}

TEST_F(QuoteTest, SpansOfTemplateAndSplicedTokens) {
  Span input = input_span();
  Ident name = ident("Foo", input);
  // A second span, different from the input's, so that template tokens and the spliced name can be
  // told apart.
  Span at = host_.spans.add(0, 0, 0);
  TokenStream out = quote_spanned(at, "struct #name ( )", {{"name", name}});
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(span_of(out[0]), at);
  EXPECT_EQ(span_of(out[1]), input);
  EXPECT_EQ(span_of(out[2]), at);
  EXPECT_EQ(span_of(quote("x")[0]), Span::call_site());
}

// Catches the panic by hand, since the message is checked as well as the type.
TEST_F(QuoteTest, InvalidTemplatePanics) {
  for (std::string_view tmpl : {"(", "a)", "\"unterminated", "'", "\\", "0x"}) {
    try {
      quote(tmpl);
      ADD_FAILURE() << "no panic for " << tmpl;
    } catch (const Panic& p) {
      EXPECT_EQ(p.message, "invalid token stream") << tmpl;
    }
  }
}

TEST_F(QuoteTest, QuoteIntoAppends) {
  TokenStream out = quote("a");
  quote_into(out, "b #c", {{"c", ident("c")}});
  EXPECT_EQ(dump(out), "I(a) I(b) I(c)");
  // The argument is the very stream being appended to. The `;` is already in it when `#out` is
  // reached, so the splice adds `a b c ;`, which explains the `;` at the end.
  quote_into(out, "; #out", {{"out", out}});
  EXPECT_EQ(dump(out), "I(a) I(b) I(c) P(;) I(a) I(b) I(c) P(;)");
}

// `b` is valid and comes before the unclosed parenthesis, but it must not be left behind in the
// stream.
TEST_F(QuoteTest, FailedQuoteIntoLeavesTheStream) {
  TokenStream out = quote("a");
  EXPECT_THROW(quote_into(out, "b ("), Panic);
  EXPECT_EQ(dump(out), "I(a)");
}

TEST_F(QuoteTest, Helpers) {
  TokenStream out;
  push_op(out, "::");
  push_op(out, "=>");
  out.push(punct('!', Spacing::Alone, Span::call_site()));
  EXPECT_EQ(dump(out), "J(:) P(:) J(=) P(>) P(!)");
  TokenStream built;
  for (std::string_view text : {"r#type", "_", "café"}) built.push(ident(text));
  built.push(group(Delimiter::Bracket, quote("x")));
  EXPECT_EQ(dump(built), "R(type) I(_) I(café) [I(x)]");
  // `r#self` is refused because Rust does not allow `self` as a raw identifier, unlike `type`
  // above.
  for (std::string_view bad : {"", "1a", "a b", "a-b", "r#self", "r#", "'a"}) {
    EXPECT_THROW(ident(bad), Panic) << bad;
  }
  EXPECT_THROW(punct('a', Spacing::Alone, Span::call_site()), Panic);
}

}  // namespace
}  // namespace vakto
