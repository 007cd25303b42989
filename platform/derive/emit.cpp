/*
 * Builds the hidden constant in three steps: it collects the impl's parameters, then its where
 * clause, and last writes the optional `extern crate` line, the impl head and the body into the
 * constant's block. The definition's written parts go in before the derive's added ones, and the
 * bounds from fields come after all other predicates.
 */
#include "platform/derive/emit.h"

#include "platform/builder/quote.h"
#include "platform/derive/bounds.h"
#include "platform/derive/constant_name.h"
#include "platform/derive/impl_header.h"

namespace vakto {

namespace {

const Punct* ptr(const std::optional<Punct>& p) { return p ? &*p : nullptr; }

// The crate a trait path starts from: `vakto_serialize` in
// `::vakto_serialize::Encodable<__E>`; none when the path has no leading `::`.
const Ident* leading_crate(const TokenStream& trait_path) {
  // A leading `::` is two colons, the first joint, so with the crate name the path needs three
  // tokens; checking the size first keeps the indexing in range.
  if (trait_path.size() < 3) return nullptr;
  const auto* first = get_if<Punct>(&trait_path[0]);
  const auto* second = get_if<Punct>(&trait_path[1]);
  if (!first || !second || first->ch != ':' || first->spacing != Spacing::Joint || second->ch != ':') return nullptr;
  return get_if<Ident>(&trait_path[2]);
}

std::optional<Ident> where_keyword(const GenericsNode& generics) {
  if (!generics.where_clause) return std::nullopt;
  return generics.where_clause->where_token;
}

}  // namespace

TokenStream shape_emit_bound_impl(const DeriveShape& shape, const TokenStream& trait_path, const TokenStream& body) {
  const ItemNode& item = *shape.item;
  const GenericsNode& generics = item.generics;

  ImplParamList params;
  params.push_written(generics.params);
  for (const GenericParamNode& extra : shape.extra_generics) params.append(extra);

  WhereClauseBuilder where(where_keyword(generics));
  if (generics.where_clause) where.push_written(*generics.where_clause);
  for (const WherePredicateNode& predicate : shape.extra_predicates) where.append(predicate);
  append_field_bounds(where, shape, trait_path);

  TokenStream contents;
  if (const Ident* crate = leading_crate(trait_path)) {
    quote_into<"extern crate #name;">(contents, {{"name", *crate}});
  }
  push_impl_head(contents, params, ptr(generics.lt), ptr(generics.gt), trait_path, item, where);
  contents.push(Group(Delimiter::Brace, body, Span::call_site()));
  // For `::vakto_serialize::Encodable<__E>` on `Foo` the name is
  // `_DERIVE_vakto_serialize_Encodable_E_FOR_Foo`.
  return quote<"#[allow(non_upper_case_globals)] #[doc(hidden)] const #name: () = { #contents };">(
      {{"name", hidden_constant_name(trait_path, item.ident)}, {"contents", contents}});
}

}  // namespace vakto
