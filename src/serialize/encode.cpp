#include "platform/builder/quote.h"
#include "platform/derive/arms.h"
#include "platform/derive/emit.h"
#include "src/serialize/serialize.h"

namespace vakto {

namespace {

TokenStream encode_fields(const VariantShape& variant, const TokenStream& codec) {
  TokenStream stmts;
  for (const FieldBinding& binding : variant.bindings) stmts.append(encode_field_stmt(binding, codec));
  return stmts;
}

}  // namespace

BindStyle encode_bind_style(const FieldBinding& binding) {
  return is_reference_typed(*binding.field) ? BindStyle::ByMove : BindStyle::ByRef;
}

TokenStream encode_field_stmt(const FieldBinding& binding, const TokenStream& codec) {
  return quote("::vakto_serialize::Encodable::<#codec>::encode(#binding, __encoder,);",
               {{"codec", codec}, {"binding", binding.ident}});
}

TokenStream encode_variant_arm_body(size_t& counter, const VariantShape& variant, const TokenStream& codec) {
  Literal index = Literal::usize(counter++);
  if (variant.bindings.empty()) {
    return quote("::vakto_serialize::Encoder::emit_fieldless_enum_variant::<#index>(__encoder,)",
                 {{"index", index}});
  }
  return quote("::vakto_serialize::Encoder::emit_enum_variant(__encoder, #index, |__encoder| { #stmts })",
               {{"index", index}, {"stmts", encode_fields(variant, codec)}});
}

TokenStream emit_encode_impl(DeriveShape& shape, const TokenStream& codec, bool allow_unreachable) {
  shape_set_bind_style(shape, encode_bind_style);
  TokenStream arms;
  if (shape.variants.size() == 1) {
    arms = shape_arms_per_variant(shape, [&](const VariantShape& variant) { return encode_fields(variant, codec); });
  } else {
    size_t counter = 0;
    arms = shape_arms_per_variant(
        shape, [&](const VariantShape& variant) { return encode_variant_arm_body(counter, variant, codec); });
  }
  TokenStream method_body = allow_unreachable ? quote("#![allow(unreachable_code)]") : TokenStream{};
  quote_into(method_body, "match *self { #arms }", {{"arms", arms}});
  return shape_emit_bound_impl(
      shape, quote("::vakto_serialize::Encodable<#codec>", {{"codec", codec}}),
      quote("fn encode(&self, __encoder: &mut #codec,) { #body }", {{"codec", codec}, {"body", method_body}}));
}

}  // namespace vakto
