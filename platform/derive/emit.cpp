#include "platform/derive/emit.h"

#include "platform/builder/quote.h"
#include "platform/derive/bounds.h"
#include "platform/derive/constant_name.h"
#include "platform/derive/impl_header.h"
#include "platform/host/panic.h"

namespace vakto {

namespace {

const Punct* ptr(const std::optional<Punct>& p) { return p ? &*p : nullptr; }

std::optional<Ident> where_keyword(const GenericsNode& generics) {
  if (!generics.where_clause) return std::nullopt;
  return generics.where_clause->where_token;
}

}  // namespace

TokenStream shape_emit_bound_impl(const DeriveShape& shape, const TokenStream& trait_path, TokenStream body) {
  ParseResult<TypeParamBound> bound = parse_all<TypeParamBound>(trait_path);
  if (!bound || bound->kind != TypeParamBound::Kind::Trait) {
    panic("derive trait path `" + trait_path.to_string() + "` is not a trait bound");
  }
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
  if (bound->path.leading_colon) {
    quote_into(contents, "extern crate #name;", {{"name", bound->path.first_segment().ident}});
  }
  push_impl_head(contents, params, ptr(generics.lt), ptr(generics.gt), trait_path, item, where);
  contents.push(Group(Delimiter::Brace, std::move(body), Span::call_site()));
  return quote("#[allow(non_upper_case_globals)] #[doc(hidden)] const #name: () = { #contents };",
               {{"name", hidden_constant_name(trait_path, item.ident)}, {"contents", contents}});
}

}  // namespace vakto
