/*
 * Builds `HashStable` impls for a fixed context type or for a generic `__CTX`. Each derive first
 * adds its context parameter and bounds to the shape, then has hash_stable_method_body turn every
 * bound field into a statement through hash_stable_field_stmt, and last wraps the body in an impl.
 * The parameter names `__hcx` and `__hasher` in the method signatures must match those in the
 * statements.
 */
#include "src/hash_stable/hash_stable.h"

#include "platform/builder/quote.h"
#include "platform/derive/added_nodes.h"
#include "platform/derive/arms.h"
#include "platform/derive/emit.h"
#include "platform/derive/token_pieces.h"

namespace vakto {

namespace {

// `::std::mem::discriminant(self).hash_stable(...)` for an enum, then the
// match over the variants.
TokenStream hash_stable_method_body(const DeriveShape& shape) {
  TokenStream arms = shape_arms_per_binding(shape, hash_stable_field_stmt);
  // Only an enum needs the discriminant; without it, two variants with equal fields would feed the
  // hasher the same data.
  if (shape.item->kind != ItemKind::Enum) return quote<"match *self { #arms }">({{"arms", arms}});
  return quote<"::std::mem::discriminant(self).hash_stable(__hcx, __hasher); match *self { #arms }">({{"arms", arms}});
}

}  // namespace

TokenStream hash_stable_field_stmt(const FieldBinding& binding) {
  StableHasherAttrs attrs = parse_stable_hasher_attrs(*binding.field);
  TokenStream stmt;
  // `ignore` wins over `project` when a field carries both.
  if (attrs.ignore) return stmt;
  if (attrs.project) {
    // `(&__binding_<i>.member)`
    TokenStream member{call_site_punct('&'), binding.ident, call_site_punct('.'), *attrs.project};
    // The parentheses make `&` apply to the member; without them it would apply to the result of
    // the `hash_stable` call.
    stmt.push(Group(Delimiter::Parenthesis, member, Span::call_site()));
  } else {
    stmt.push(binding.ident);
  }
  stmt.push(call_site_punct('.'));
  stmt.push(call_site_ident("hash_stable"));
  stmt.push(call_site_args({call_site_ident("__hcx"), call_site_ident("__hasher")}, false));
  stmt.push(call_site_punct(';'));
  return stmt;
}

TokenStream derive_hash_stable(DeriveShape& shape) {
  shape_add_extra_generic(shape, generic_param_from<"'__ctx">());
  shape_set_bound_mode(shape, BoundMode::TypeParams);
  TokenStream body = hash_stable_method_body(shape);
  return shape_emit_bound_impl(
      shape,
      quote<"::vakto_data_structures::stable_hasher::HashStable<"
            "::vakto_query_system::ich::StableHashingContext<'__ctx>,>">(),
      quote<"#[inline] fn hash_stable(&self, "
            "__hcx: &mut ::vakto_query_system::ich::StableHashingContext<'__ctx>, "
            "__hasher: &mut ::vakto_data_structures::stable_hasher::StableHasher) { #body }">({{"body", body}}));
}

TokenStream derive_hash_stable_generic(DeriveShape& shape) {
  shape_add_extra_generic(shape, generic_param_from<"__CTX">());
  shape_set_bound_mode(shape, BoundMode::TypeParams);
  // The other derive needs no such predicate, since it names a concrete context type.
  shape_add_extra_predicate(shape, where_predicate_from<"__CTX: crate::HashStableContext">());
  TokenStream body = hash_stable_method_body(shape);
  return shape_emit_bound_impl(
      shape, quote<"::vakto_data_structures::stable_hasher::HashStable<__CTX>">(),
      quote<"#[inline] fn hash_stable(&self, __hcx: &mut __CTX, "
            "__hasher: &mut ::vakto_data_structures::stable_hasher::StableHasher) { #body }">({{"body", body}}));
}

}  // namespace vakto
