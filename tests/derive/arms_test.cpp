/*
 * Checks the match patterns, match arms and constructor expressions generated from a parsed
 * definition. Source text goes through the fixture's parser into a shape, the generators turn the
 * shape into tokens, and both result and expectation are compared as flat text, so their spacing
 * does not matter. The table test feeds one shape to three generators. The later tests cover state
 * and detail that the table leaves out: a bind style changed on the shape, the span of single
 * tokens, and the view of a variant as derive input.
 */
#include "platform/derive/arms.h"
#include "platform/builder/quote.h"
#include "tests/derive/derive_fixture.h"

namespace vakto::testing {
namespace {

class ArmsTest : public DeriveTest {};

// The code of a binding names the binding and its field, so the expectations
// show which binding each field got.
TokenStream code_naming_binding(const FieldBinding& binding) {
  // A positional field has no ident, so its code names just the binding: the u8 in `Foo(u8)` gives
  // `use_(__binding_0);`, while a named field a gives `use_(__binding_0, a);`.
  const FieldNode& field = binding_field_node(binding);
  if (!field.ident) return quote("use_(#b);", {{"b", binding.ident}});
  return quote("use_(#b, #f);", {{"b", binding.ident}, {"f", *field.ident}});
}

// For an enum each column holds the results of its variants one after another in declaration
// order, with no separator. An enum without variants therefore expects empty text in all three
// columns.
struct ArmsCase {
  const char* definition;
  const char* per_binding;   // shape_arms_per_binding with code_naming_binding
  const char* per_variant;   // shape_arms_per_variant with `body();`
  const char* constructors;  // variant_construct of each variant, `v<position>` per field
};

TEST_F(ArmsTest, PatternsArmsAndConstructors) {
  const ArmsCase cases[] = {
      {"struct Foo { a: u8, b: u16 }",
       "Foo { a: ref __binding_0, b: ref __binding_1, } => { { use_(__binding_0, a); } { use_(__binding_1, b); } }",
       "Foo { a: ref __binding_0, b: ref __binding_1, } => { body(); }", "Foo { a: v0, b: v1, }"},
      {"struct Foo(u8, pub u16,);",
       "Foo(ref __binding_0, ref __binding_1,) => { { use_(__binding_0); } { use_(__binding_1); } }",
       "Foo(ref __binding_0, ref __binding_1,) => { body(); }", "Foo(v0, v1,)"},
      {"struct Foo;", "Foo => { }", "Foo => { body(); }", "Foo"},
      {"struct Foo {}", "Foo { } => { }", "Foo { } => { body(); }", "Foo { }"},
      {"struct Foo();", "Foo() => { }", "Foo() => { body(); }", "Foo()"},
      // Bindings count from 0 in every variant; the three styles in one match.
      {"enum E { A, B(u8, u8), C { x: u8 }, D {}, F() }",
       "E::A => { } E::B(ref __binding_0, ref __binding_1,) => { { use_(__binding_0); } { use_(__binding_1); } } "
       "E::C { x: ref __binding_0, } => { { use_(__binding_0, x); } } E::D { } => { } E::F() => { }",
       "E::A => { body(); } E::B(ref __binding_0, ref __binding_1,) => { body(); } "
       "E::C { x: ref __binding_0, } => { body(); } E::D { } => { body(); } E::F() => { body(); }",
       "E::A E::B(v0, v1,) E::C { x: v0, } E::D { } E::F()"},
      {"enum Never {}", "", "", ""},
      {"enum r#E<T> where T: Copy { r#V { r#x: T } = 3 }",
       "r#E::r#V { r#x: ref __binding_0, } => { { use_(__binding_0, r#x); } }",
       "r#E::r#V { r#x: ref __binding_0, } => { body(); }", "r#E::r#V { r#x: v0, }"},
  };
  for (const ArmsCase& c : cases) {
    SCOPED_TRACE(c.definition);
    DeriveShape s = shape(c.definition);
    // Code made per binding is wrapped in braces of its own within the arm, and a variant without
    // fields gets an empty arm body. Code made per variant is placed once in the arm, whether or
    // not there are fields.
    EXPECT_EQ(flat(shape_arms_per_binding(s, code_naming_binding)), expected(c.per_binding));
    EXPECT_EQ(flat(shape_arms_per_variant(s, [](const VariantShape&) { return quote("body();"); })),
              expected(c.per_variant));
    TokenStream constructors;
    for (const VariantShape& v : shape_variant_list(s)) {
      // The position restarts at 0 in each variant and also counts named fields: B(u8, u8) is
      // built from v0 and v1, then C from `x: v0`.
      constructors.append(variant_construct(v, [](const FieldNode&, size_t position) {
        return TokenStream{Ident("v" + std::to_string(position), Span::call_site())};
      }));
    }
    EXPECT_EQ(flat(constructors), expected(c.constructors));
  }
}

// The bind style is state of the shape, while a pattern is a finished token stream that later
// changes to the shape do not reach.
TEST_F(ArmsTest, BindStyleAppliesToPatternsBuiltAfterIt) {
  DeriveShape s = shape("enum E { A(&'a u8, u8), B { x: &'a u8 } }");
  // This has to be built before the style is set, since it shows that `ref` stays on both fields
  // of an earlier pattern.
  TokenStream before = variant_pattern(s.variants[0]);
  shape_set_bind_style(s, [](const FieldBinding& b) {
    // The choice is made field by field: `&'a u8` is bound by move and loses its `ref`, while the
    // plain `u8` next to it in A keeps it.
    return b.field->type.kind == TypeKind::Reference ? BindStyle::ByMove : BindStyle::ByRef;
  });
  EXPECT_EQ(flat(before), expected("E::A(ref __binding_0, ref __binding_1,)"));
  EXPECT_EQ(flat(variant_pattern(s.variants[0])), expected("E::A(__binding_0, ref __binding_1,)"));
  EXPECT_EQ(flat(variant_pattern(s.variants[1])), expected("E::B { x: __binding_0, }"));
}

TEST_F(ArmsTest, InputNamesKeepTheirSpansAndGeneratedTokensAreAtTheCallSite) {
  const ItemNode& definition = item("enum E { V { x: u8 } }");
  DeriveShape s = std::move(shape_from_item(definition)).value();
  TokenStream pattern = variant_pattern(s.variants[0]);
  // E :: V { x : ref __binding_0 , }
  ASSERT_EQ(pattern.size(), 5u);
  // A `::` is two punct tokens, so the five are E, two colons, V and the brace group. That puts V
  // at index 3 and the fields at index 4.
  Span call_site = Span::call_site();
  EXPECT_EQ(span_of(pattern[0]), definition.ident.span);
  EXPECT_EQ(span_of(pattern[1]), call_site);
  EXPECT_EQ(span_of(pattern[3]), definition.variants[0].ident.span);
  const Group& fields = get<Group>(pattern[4]);
  EXPECT_EQ(fields.span, call_site);
  EXPECT_EQ(span_of(fields.inner()[0]), definition.variants[0].fields.fields[0].ident->span);
  // Index 0 is the field name from the input. What follows, `: ref __binding_0 ,`, is generated,
  // and that includes the binding's own name.
  for (size_t i = 1; i < fields.inner().size(); ++i) EXPECT_EQ(span_of(fields.inner()[i]), call_site);
}

// A struct has one variant that stands for the struct itself, so name and attributes come from the
// item and there is no discriminant. An enum's variant brings its own.
TEST_F(ArmsTest, VariantInputOfAStructIsTheStruct) {
  DeriveShape s = shape("#[a] struct Foo { x: u8 }");
  VariantInput in = variant_input_node(s, s.variants[0]);
  EXPECT_EQ(in.name.text(), "Foo");
  EXPECT_EQ(in.attrs.size(), 1u);
  EXPECT_EQ(in.fields.size(), 1u);
  EXPECT_EQ(in.discriminant, nullptr);

  DeriveShape e = shape("enum E { #[b] #[c] V = 1 }");
  VariantInput v = variant_input_node(e, e.variants[0]);
  EXPECT_EQ(v.name.text(), "V");
  EXPECT_EQ(v.attrs.size(), 2u);
  EXPECT_NE(v.discriminant, nullptr);
  // The variant input carries the bare name V; the enum's name is kept apart, as the variant's
  // prefix.
  EXPECT_EQ(e.variants[0].prefix->text(), "E");
}

}  // namespace
}  // namespace vakto::testing
