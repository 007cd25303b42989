/*
 * Checks shape_emit_impl, which takes a template of items, merges the definition's generics,
 * predicates and bounds into each `gen impl ... for @Self` block, and wraps the result in a
 * constant. Tokens outside such blocks pass through unchanged. The tests cover the merged text,
 * which of the shape's added nodes take part, and the compile_error that replaces the whole output
 * when a template parameter clashes with one of the definition.
 */
#include "platform/builder/quote.h"
#include "platform/derive/added_nodes.h"
#include "platform/derive/emit.h"
#include "tests/derive/derive_fixture.h"

namespace vakto::testing {
namespace {

class TemplateImplTest : public DeriveTest {};

struct TemplateCase {
  const char* definition;
  const char* impl_template;
  const char* contents;  // inside `const <name>: () = { ... };`
};

// Each block is merged on its own with its own trait: for `struct Foo<T>(T);` the block for A gets
// `T: A` and the block for `B<G>` gets `T: B<G>`, with G declared in the second alone.
TEST_F(TemplateImplTest, MergesTheDefinitionIntoEachBlock) {
  const TemplateCase cases[] = {
      {"struct Foo;", "gen impl Tr for @Self { fn f() {} }", "impl Tr for Foo { fn f() {} }"},
      // Template parameters first, the definition's appended without their
      // own commas; lifetimes lead; the definition's predicates follow the
      // template's, then the bounds (the shape keeps BoundMode::Both).
      {"struct Foo<'a, T: Clone = u8,> where T: Copy, { a: Vec<T> }",
       "gen impl<'s, G> Tr<'s, G> for @Self where G: E { }",
       "impl<'s, 'a, G, T: Clone> Tr<'s, G> for Foo<'a, T,> where G: E, T: Copy, Vec<T>: Tr<'s, G>, T: Tr<'s, G> { }"},
      {"struct Foo<T>(T) where T: Copy;", "gen impl<G,> Tr for @Self { }",
       "impl<G, T> Tr for Foo<T> where T: Copy, T: Tr { }"},
      {"struct Foo<T>;", "gen impl<G> Tr for @Self where G: E, { }", "impl<G, T> Tr for Foo<T> where G: E, { }"},
      {"struct Foo<T>(u8);", "gen unsafe impl Tr for @Self { }", "unsafe impl<T> Tr for Foo<T> { }"},
      {"struct Foo;", "use a::b; gen impl Tr for @Self { } fn after() {}",
       "use a::b; impl Tr for Foo { } fn after() {}"},
      {"struct Foo<T>(T);", "gen impl A for @Self { a } gen impl<G> B<G> for @Self { b } const X: u8 = 1;",
       "impl<T> A for Foo<T> where T: A { a } impl<G, T> B<G> for Foo<T> where T: B<G> { b } const X: u8 = 1;"},
  };
  for (const TemplateCase& c : cases) {
    SCOPED_TRACE(c.definition);
    DeriveShape s = shape(c.definition);
    TokenStream out = shape_emit_impl(s, quote(c.impl_template));
    // A compile_error has three tokens, so this stops a failed merge before the indexes below are
    // used.
    ASSERT_GE(out.size(), 7u);
    // The three tokens are `#`, the bracket group and `const`. There is no `#[doc(hidden)]`
    // between them, unlike in the output of shape_emit_bound_impl.
    EXPECT_EQ(flat(TokenStream(std::vector<TokenTree>(out.begin(), out.begin() + 3))),
              expected("#[allow(non_upper_case_globals)] const"));
    EXPECT_EQ(flat(get<Group>(out[out.size() - 2]).inner()), expected(c.contents));
  }
}

// The added `'x` does not show up in `impl<T>`, while `u8: X` follows the definition's `T: Copy`.
// The field is a plain u8, so no bound on T is derived.
TEST_F(TemplateImplTest, AddedPredicatesTakePartAndAddedParametersDoNot) {
  DeriveShape s = shape("struct Foo<T> where T: Copy { a: u8 }");
  shape_add_extra_generic(s, generic_param_from<"'x">());
  shape_add_extra_predicate(s, where_predicate_from<"u8: X">());
  TokenStream out = shape_emit_impl(s, quote("gen impl a::Tr<'y> for @Self { }"));
  EXPECT_EQ(flat(out), expected("#[allow(non_upper_case_globals)] const _DERIVE_a_Tr_y_FOR_Foo: () = "
                                "{ impl<T> a::Tr<'y> for Foo<T> where T: Copy, u8: X { } };"));
}

// Two lifetimes or two type parameters of the same name clash even when they are written alike, as
// T and T do. Const parameters of one name do not. The message gives the template's parameter
// first and the definition's second.
TEST_F(TemplateImplTest, ConflictingParameters) {
  struct Case {
    const char* definition;
    const char* impl_template;
    const char* message;  // empty: no clash
    const char* first;    // the clashing parameter's first and last token texts
    const char* last;
  };
  const Case cases[] = {
      {"struct Foo<'a, G: Copy>;", "gen impl<G: E> Tr for @Self { }",
       "Attempted to merge conflicting generic parameters: G : E and G : Copy", "G", "Copy"},
      {"struct Foo<'s: 'a, T>;", "gen impl<'s, G> Tr for @Self { }",
       "Attempted to merge conflicting generic parameters: 's and 's : 'a", "'", "a"},
      // The first clash in the definition's order ends the merge.
      {"struct Foo<T, 's>;", "gen impl<'s, T> Tr for @Self { }",
       "Attempted to merge conflicting generic parameters: T and T", "T", "T"},
      {"struct Foo<const N: usize>;", "gen impl<const N: usize> Tr for @Self { }", "", "", ""},
      // Different kinds with one name do not clash either.
      {"struct Foo<'G>;", "gen impl<G> Tr for @Self { }", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.definition);
    const ItemNode& definition = item(c.definition);
    DeriveShape s = std::move(shape_from_item(definition)).value();
    TokenStream out = shape_emit_impl(s, quote(c.impl_template));
    if (*c.message == '\0') {
      // The wrapper starts with an attribute and an error with `compile_error`, so the first token
      // is enough to tell them apart.
      EXPECT_EQ(flat(TokenStream{out[0]}), "#");
      continue;
    }
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(flat(out), "compile_error ! { " + flat(TokenStream{Literal::string(c.message)}) + " }");
    // The message spans the definition's parameter.
    const GenericParamNode* clashing = nullptr;
    // The parameter is looked up by its outer tokens. A lifetime is a `'` punct followed by a
    // name, which is why `'s: 'a` is listed with `'` as its first text and `a` as its last.
    for (const GenericParamNode& p : definition.generics.params) {
      if (flat(TokenStream{p.tokens.front()}) == c.first && flat(TokenStream{p.tokens.back()}) == c.last) {
        clashing = &p;
        break;
      }
    }
    ASSERT_NE(clashing, nullptr);
    // The start of the error takes the parameter's first token and the message group its last, so
    // for `G: Copy` the error runs from G to Copy.
    EXPECT_EQ(span_of(out[0]), span_of(clashing->tokens.front()));
    EXPECT_EQ(get<Group>(out[2]).span, span_of(clashing->tokens.back()));
  }
}

}  // namespace
}  // namespace vakto::testing
