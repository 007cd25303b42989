#include "platform/derive/bounds.h"
#include "platform/builder/quote.h"
#include "platform/derive/used_type_params.h"
#include "tests/derive/derive_fixture.h"

namespace vakto::testing {
namespace {

class BoundsTest : public DeriveTest {
 protected:
  std::string bounds(const DeriveShape& s) {
    WhereClauseBuilder where(std::nullopt);
    append_field_bounds(where, s, quote("Tr"));
    TokenStream out;
    where.print(out);
    return flat(out);
  }
};

struct BoundsCase {
  const char* definition;
  const char* type_params;  // the where clause under BoundMode::TypeParams
  const char* both;         // under BoundMode::Both
};

TEST_F(BoundsTest, BoundsFollowFirstUseAndAreNeverRepeated) {
  const BoundsCase cases[] = {
      // Order of first use; declaration order within one field.
      {"struct Foo<T, U> { a: Vec<U>, b: T, c: U }", "where U: Tr, T: Tr", "where Vec<U>: Tr, U: Tr, T: Tr"},
      {"struct Foo<T, U> { a: HashMap<U, T> }", "where T: Tr, U: Tr", "where HashMap<U, T>: Tr, T: Tr, U: Tr"},
      // The same type in two variants is bounded once, also when the host
      // spaced its tokens differently (`>` before `,` is joint).
      {"enum E<T> { A(Vec<T>, u8), B { x: Vec<T> } }", "where T: Tr", "where Vec<T>: Tr, T: Tr"},
      {"struct Foo<T> { a: T::Assoc }", "where T: Tr", "where T::Assoc: Tr, T: Tr"},
      {"struct Foo<T> { a: <T as It>::Item }", "where T: Tr", "where <T as It>::Item: Tr, T: Tr"},
      {"struct Foo<T> { a: PhantomData<fn() -> T> }", "where T: Tr", "where PhantomData<fn() -> T>: Tr, T: Tr"},
      {"struct Foo<T, U> { a: (&'static T, [U; 4]) }", "where T: Tr, U: Tr",
       "where (&'static T, [U; 4]): Tr, T: Tr, U: Tr"},
      {"struct Foo<T> { a: [u8; size_of::<T>()] }", "where T: Tr", "where [u8; size_of::<T>()]: Tr, T: Tr"},
      {"struct Foo<T> { a: Box<dyn Fn(T) -> u8> }", "where T: Tr", "where Box<dyn Fn(T) -> u8>: Tr, T: Tr"},
      // A macro may expand to anything: it uses every type parameter.
      {"struct Foo<T, U> { a: mac!() }", "where T: Tr, U: Tr", "where mac!(): Tr, T: Tr, U: Tr"},
      {"struct Foo<T> { a: Vec<mac![x]> }", "where T: Tr", "where Vec<mac![x]>: Tr, T: Tr"},
      // Under Both a macro field is bounded whenever there are parameters at all.
      {"struct Foo<'a> { a: mac!() }", "", "where mac!(): Tr"},
      {"struct Foo { a: mac!() }", "", ""},
      // Lifetimes and const parameters are never bounded; a lifetime spelled
      // like a type parameter does not use it.
      {"struct Foo<'a, T, const N: usize> { a: &'a [u8; N], b: &'T u8 }", "", ""},
      {"struct Foo<T> { a: u32, b: Bar }", "", ""},
      // A field whose type is the parameter itself: the type is the parameter.
      {"struct Foo<T> { a: T, b: Option<T> }", "where T: Tr", "where T: Tr, Option<T>: Tr"},
      // A parameter spelled as a raw identifier is another name.
      {"struct Foo<T> { a: r#T }", "", ""},
      // Names inside a type that are no type parameter.
      {"struct Foo<T> { a: Tt, b: t::X }", "", ""},
  };
  for (const BoundsCase& c : cases) {
    SCOPED_TRACE(c.definition);
    DeriveShape s = shape(c.definition);
    shape_set_bound_mode(s, BoundMode::TypeParams);
    EXPECT_EQ(bounds(s), expected(c.type_params));
    shape_set_bound_mode(s, BoundMode::Both);
    EXPECT_EQ(bounds(s), expected(c.both));
  }
}

TEST_F(BoundsTest, BoundedTypesKeepTheirInputSpans) {
  const ItemNode& definition = item("struct Foo<T> { a: Vec<T> }");
  DeriveShape s = std::move(shape_from_item(definition)).value();
  WhereClauseBuilder where(std::nullopt);
  append_field_bounds(where, s, quote("Tr"));
  TokenStream out;
  where.print(out);
  // where Vec < T > : Tr , T : Tr
  ASSERT_EQ(out.size(), 11u);
  const TokenSlice& type = definition.fields.fields[0].type.tokens;
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(span_of(out[1 + i]), span_of(type.at(i)));
  EXPECT_EQ(span_of(out[5]), Span::call_site());
  EXPECT_EQ(span_of(out[8]), definition.generics.params[0].ident.span);
}

TEST_F(BoundsTest, MacroInTypePosition) {
  struct Case {
    const char* field_type;
    bool has_macro;
  };
  const Case cases[] = {
      {"m!()", true},           {"Vec<m!()>", true},       {"&m!{}", true},        {"(u8, m![])", true},
      {"fn(m!()) -> u8", true}, {"<m!() as Tr>::X", true}, {"dyn Tr<m!()>", true}, {"[u8; m!()]", false},
      {"Foo<{ m!() }>", false}, {"fn() -> !", false},      {"Vec<T>", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field_type);
    const ItemNode& definition = item(std::string("struct S { a: ") + c.field_type + " }");
    EXPECT_EQ(type_has_macro(definition.fields.fields[0].type), c.has_macro);
  }
}

}  // namespace
}  // namespace vakto::testing
