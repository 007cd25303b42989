/*
 * Checks the complete output of shape_emit_bound_impl: a hidden constant whose block holds the
 * impl, with generics and where clause merged from the definition, the added nodes and the derived
 * bounds. The header cases first put added parameters, added predicates and a bound mode on the
 * shape and then emit, because the emitter reads all of them from there. Further tests follow the
 * trait path into the output, compare token spans with the parsed definition, and check the
 * constant's name by calling hidden_constant_name directly.
 */
#include <vector>

#include "platform/builder/quote.h"
#include "platform/derive/added_nodes.h"
#include "platform/derive/constant_name.h"
#include "platform/derive/emit.h"
#include "tests/derive/derive_fixture.h"

namespace vakto::testing {
namespace {

class BoundImplTest : public DeriveTest {};

// The constant's name and the `extern crate k;` both follow from the trait path `::k::Tr` and the
// type name Foo, so a header case must use these two to match this prefix.
constexpr const char* kWrapperStart =
    "#[allow(non_upper_case_globals)] #[doc(hidden)] const _DERIVE_k_Tr_FOR_Foo: () = { extern crate k; ";

struct HeaderCase {
  const char* definition;
  // Each text is one parameter. An added lifetime goes behind the definition's lifetimes and an
  // added type behind its types: `'__lifted` on `Foo<'tcx, T>` gives `impl<'tcx, '__lifted, T,>`.
  // The arguments after Foo stay `<'tcx, T>`, as added parameters belong to the impl alone.
  std::vector<const char*> added_params;
  std::vector<const char*> added_predicates;
  // TypeParams bounds the type parameters that fields use. Both also bounds the field types that
  // mention one, so `A(Vec<T>)` yields `Vec<T>: ::k::Tr` ahead of `T: ::k::Tr`.
  BoundMode mode;
  const char* header;  // the impl from `impl` to the body
};

// The where clause keeps a fixed order: predicates written in the definition, then added ones,
// then derived bounds. A parameter that no field uses gets no derived bound, so `struct Foo<T>;`
// ends up without a where clause.
TEST_F(BoundImplTest, ImplHeaders) {
  const HeaderCase cases[] = {
      {"struct Foo;", {}, {}, BoundMode::TypeParams, "impl ::k::Tr for Foo { body }"},
      {"struct Foo<>;", {}, {}, BoundMode::TypeParams, "impl ::k::Tr for Foo { body }"},
      {"struct Foo;", {"'__ctx"}, {}, BoundMode::TypeParams, "impl<'__ctx> ::k::Tr for Foo { body }"},
      {"struct Foo<T>(T);",
       {"'__ctx"},
       {},
       BoundMode::TypeParams,
       "impl<'__ctx, T,> ::k::Tr for Foo<T> where T: ::k::Tr { body }"},
      {"struct Foo<'tcx, T> { a: T }",
       {"'__lifted"},
       {},
       BoundMode::TypeParams,
       "impl<'tcx, '__lifted, T,> ::k::Tr for Foo<'tcx, T> where T: ::k::Tr { body }"},
      {"struct Foo<T> { a: T }",
       {"__CTX"},
       {"__CTX: crate::Ctx"},
       BoundMode::TypeParams,
       "impl<T, __CTX> ::k::Tr for Foo<T> where __CTX: crate::Ctx, T: ::k::Tr { body }"},
      // Defaults are dropped from the impl's parameters; the bounds stay.
      {"struct Foo<T: Clone = u8>;",
       {"'x"},
       {},
       BoundMode::TypeParams,
       "impl<'x, T: Clone,> ::k::Tr for Foo<T> { body }"},
      {"struct Foo<const N: usize = 3, #[a] 'a: 'b + 'c, 'b:, T: ?Sized + Tr<'a>,>;",
       {},
       {},
       BoundMode::TypeParams,
       "impl<#[a] 'a: 'b + 'c, 'b:, const N: usize, T: ?Sized + Tr<'a>,> ::k::Tr for Foo<'a, 'b, N, T,> { body }"},
      // A type parameter's `:` without bounds is not printed.
      {"struct Foo<T:>;", {}, {}, BoundMode::TypeParams, "impl<T> ::k::Tr for Foo<T> { body }"},
      // Lifetimes go first; the last one printed gets a comma when more follow.
      {"struct Foo<T, 'a>;", {}, {}, BoundMode::TypeParams, "impl<'a, T,> ::k::Tr for Foo<'a, T,> { body }"},
      {"struct Foo<T>;",
       {"'x", "U: Copy"},
       {},
       BoundMode::TypeParams,
       "impl<'x, T, U: Copy> ::k::Tr for Foo<T> { body }"},
      // The input's where clause, its trailing comma kept while nothing is appended.
      {"struct Foo<T> where T: Copy, { a: u8 }",
       {},
       {},
       BoundMode::TypeParams,
       "impl<T> ::k::Tr for Foo<T> where T: Copy, { body }"},
      {"struct Foo<T> where T: Copy, { a: T }",
       {},
       {},
       BoundMode::TypeParams,
       "impl<T> ::k::Tr for Foo<T> where T: Copy, T: ::k::Tr { body }"},
      {"struct Foo<T>(T) where T: Copy;",
       {},
       {"u8: X", "T: Y"},
       BoundMode::TypeParams,
       "impl<T> ::k::Tr for Foo<T> where T: Copy, u8: X, T: Y, T: ::k::Tr { body }"},
      {"enum Foo<T> where { A(Vec<T>) }",
       {},
       {},
       BoundMode::Both,
       "impl<T> ::k::Tr for Foo<T> where Vec<T>: ::k::Tr, T: ::k::Tr { body }"},
      {"enum Foo<T> where { A(u8) }", {}, {}, BoundMode::Both, "impl<T> ::k::Tr for Foo<T> { body }"},
  };
  for (const HeaderCase& c : cases) {
    SCOPED_TRACE(c.definition);
    DeriveShape s = shape(c.definition);
    for (const char* p : c.added_params) shape_add_extra_generic(s, parse_added_generic_param(quote(p), p));
    for (const char* p : c.added_predicates) shape_add_extra_predicate(s, parse_added_where_predicate(quote(p), p));
    shape_set_bound_mode(s, c.mode);
    TokenStream out = shape_emit_bound_impl(s, quote("::k::Tr"), quote("body"));
    // The trailing ` };` closes the constant's block, which kWrapperStart left open, and ends the
    // constant.
    EXPECT_EQ(flat(out), expected(std::string(kWrapperStart) + c.header + " };"));
  }
}

// The path is used three times: in the impl header, in the bound on T, and in the constant's name.
// The first two keep its trailing comma, while the name reduces `<Ctx<'a>,>` to `Ctx_a`.
TEST_F(BoundImplTest, TraitPathArgumentsReachTheOutputAsWritten) {
  DeriveShape s = shape("struct Foo<T>(T);");
  TokenStream out = shape_emit_bound_impl(s, quote("k::Tr<Ctx<'a>,>"), {});
  // No leading `::`: no `extern crate` line.
  EXPECT_EQ(flat(out), expected("#[allow(non_upper_case_globals)] #[doc(hidden)] const _DERIVE_k_Tr_Ctx_a_FOR_Foo: () "
                                "= { impl<T> k::Tr<Ctx<'a>,> for Foo<T> where T: k::Tr<Ctx<'a>,> { } };"));
}

TEST_F(BoundImplTest, InputTokensKeepTheirSpans) {
  const ItemNode& definition = item("struct Foo<T> where T: Copy { a: T }");
  DeriveShape s = std::move(shape_from_item(definition)).value();
  shape_set_bound_mode(s, BoundMode::TypeParams);  // the bound names the parameter's declaration
  TokenStream out = shape_emit_bound_impl(s, quote("::k::Tr"), {});
  // The output ends with the constant's block and a `;`, so the block is the last token but one,
  // however many tokens the attributes in front take.
  TokenView contents = get<Group>(out[out.size() - 2]).inner();
  // extern crate k ; impl < T > :: k :: Tr for Foo < T > where T : Copy , T : :: k :: Tr
  auto at = [&](size_t i) { return span_of(contents[i]); };
  Span call_site = Span::call_site();
  const WherePredicateNode& written = definition.generics.where_clause->predicates[0];
  // Each colon of a `::` is a token of its own, so `::k::Tr` fills 8 to 13 and `for` is at 14.
  EXPECT_EQ(at(4), call_site);  // impl
  EXPECT_EQ(at(5), definition.generics.lt->span);
  EXPECT_EQ(at(6), definition.generics.params[0].ident.span);
  EXPECT_EQ(at(14), call_site);  // for
  EXPECT_EQ(at(15), definition.ident.span);
  // The definition's own `<` serves both lists, the impl's parameters at 5 and Foo's arguments
  // here.
  EXPECT_EQ(at(16), definition.generics.lt->span);
  EXPECT_EQ(at(19), definition.generics.where_clause->where_token.span);
  EXPECT_EQ(at(20), span_of(written.tokens.at(0)));
  EXPECT_EQ(at(23), call_site);  // the comma before the added bound
  EXPECT_EQ(at(24), definition.generics.params[0].ident.span);
  EXPECT_EQ(at(25), call_site);  // its `:`
}

// Names are built from the words of the path and the type name, and whatever lies between two
// words becomes a single underscore. So `Tr<[u8; 3], r#type>` gives `Tr_u8_3_r_type`, `'__ctx`
// gives `ctx` and `My__Type` gives `My_Type`. In `_x_` the leading underscore merges with the one
// after FOR, while the trailing one stays. Letters outside ASCII are kept.
TEST_F(BoundImplTest, HiddenConstantNames) {
  struct Case {
    const char* trait_path;
    const char* definition_name;
    const char* name;
  };
  const Case cases[] = {
      {"::vakto_data_structures::stable_hasher::HashStable<::vakto_query_system::ich::StableHashingContext<'__ctx>,>",
       "Foo",
       "_DERIVE_vakto_data_structures_stable_hasher_HashStable_vakto_query_system_ich_StableHashingContext_ctx_FOR_"
       "Foo"},
      {"::vakto_middle::ty::fold::TypeFoldable<'tcx>", "Foo", "_DERIVE_vakto_middle_ty_fold_TypeFoldable_tcx_FOR_Foo"},
      {"::vakto_middle::ty::Lift<'__lifted>", "Foo", "_DERIVE_vakto_middle_ty_Lift_lifted_FOR_Foo"},
      {"::vakto_serialize::Decodable<DecodeContext<'__a, 'tcx>>", "Foo",
       "_DERIVE_vakto_serialize_Decodable_DecodeContext_a_tcx_FOR_Foo"},
      {"Tr", "r#Foo", "_DERIVE_Tr_FOR_r_Foo"},
      {"Tr<[u8; 3], r#type>", "Foo", "_DERIVE_Tr_u8_3_r_type_FOR_Foo"},
      {"Tr", "My__Type", "_DERIVE_Tr_FOR_My_Type"},
      {"Tr", "_x_", "_DERIVE_Tr_FOR_x_"},
      {"Tr<Größe>", "Ünï", "_DERIVE_Tr_Größe_FOR_Ünï"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.trait_path);
    Ident name = hidden_constant_name(quote(c.trait_path), Ident::make(c.definition_name));
    EXPECT_EQ(name.to_string(), c.name);
    // The name is a generated identifier, so it sits at the call site although its words come from
    // the input.
    EXPECT_EQ(name.span, Span::call_site());
  }
}

}  // namespace
}  // namespace vakto::testing
