/*
 * Builds the `Encodable` impl for the three encoding derives, in the layout that emit_decode_impl
 * reads back. The bind style is set on the shape first, then one arm is made per variant, and the
 * arms go into a `match *self`. Each binding of an arm turns into one encode statement, and the
 * variant's index comes before them unless the shape has a single variant.
 */
#include "platform/builder/quote.h"
#include "platform/derive/arms.h"
#include "platform/derive/emit.h"
#include "platform/derive/token_pieces.h"
#include "src/serialize/serialize.h"

namespace vakto {

namespace {

TokenStream encode_fields(const VariantShape& variant, const TokenStream& codec) {
  TokenStream stmts;
  for (const FieldBinding& binding : variant.bindings) stmts.append(encode_field_stmt(binding, codec));
  return stmts;
}

}  // namespace

// A field of type `T` bound by reference gives `&T`, and a field of type `&T` bound by move gives
// `&T` as well, so `encode`, which takes `&self`, gets a single reference in both cases.
BindStyle encode_bind_style(const FieldBinding& binding) {
  return is_reference_typed(*binding.field) ? BindStyle::ByMove : BindStyle::ByRef;
}

TokenStream encode_field_stmt(const FieldBinding& binding, const TokenStream& codec) {
  TokenStream stmt;
  push_global_path(stmt, {"vakto_serialize", "Encodable"});
  push_op(stmt, "::");
  stmt.push(call_site_punct('<'));
  stmt.append(codec);
  stmt.push(call_site_punct('>'));
  // A path of one part still starts with `::`, which joins `encode` to the closing `>`.
  push_global_path(stmt, {"encode"});
  stmt.push(call_site_args({binding.ident, call_site_ident("__encoder")}, true));
  stmt.push(call_site_punct(';'));
  return stmt;
}

TokenStream encode_variant_arm_body(size_t& counter, const VariantShape& variant, const TokenStream& codec) {
  // Advanced before the fieldless case returns, so such variants use up an index too: `A, B(u32),
  // C` get 0, 1 and 2, the same numbers as the decoding arms.
  Literal index = Literal::usize(counter++);
  TokenStream call;
  if (variant.bindings.empty()) {
    // `::vakto_serialize::Encoder::emit_fieldless_enum_variant::<K>(__encoder,)`
    push_global_path(call, {"vakto_serialize", "Encoder", "emit_fieldless_enum_variant"});
    push_op(call, "::");
    call.push(call_site_punct('<'));
    call.push(std::move(index));
    call.push(call_site_punct('>'));
    call.push(call_site_args({call_site_ident("__encoder")}, true));
    return call;
  }
  // `::vakto_serialize::Encoder::emit_enum_variant(__encoder, K, |__encoder| { STMTS })`
  TokenStream args{call_site_ident("__encoder"),
                   call_site_punct(','),
                   std::move(index),
                   call_site_punct(','),
                   call_site_punct('|'),
                   call_site_ident("__encoder"),
                   call_site_punct('|'),
                   Group(Delimiter::Brace, encode_fields(variant, codec), Span::call_site())};
  push_global_path(call, {"vakto_serialize", "Encoder", "emit_enum_variant"});
  call.push(Group(Delimiter::Parenthesis, args, Span::call_site()));
  return call;
}

TokenStream emit_encode_impl(DeriveShape& shape, const TokenStream& codec, bool allow_unreachable) {
  // Has to come before the arms are made, since their patterns follow the style stored in the
  // shape.
  shape_set_bind_style(shape, encode_bind_style);
  TokenStream arms;
  if (shape.variants.size() == 1) {
    arms = shape_arms_per_variant(shape, [&](const VariantShape& variant) { return encode_fields(variant, codec); });
  } else {
    size_t counter = 0;
    arms = shape_arms_per_variant(
        shape, [&](const VariantShape& variant) { return encode_variant_arm_body(counter, variant, codec); });
  }
  // Rust accepts an inner attribute only at the start of a block, so the `match` is appended after
  // it.
  TokenStream method_body = allow_unreachable ? quote<"#![allow(unreachable_code)]">() : TokenStream{};
  quote_into<"match *self { #arms }">(method_body, {{"arms", arms}});
  return shape_emit_bound_impl(
      shape, quote<"::vakto_serialize::Encodable<#codec>">({{"codec", codec}}),
      quote<"fn encode(&self, __encoder: &mut #codec,) { #body }">({{"codec", codec}, {"body", method_body}}));
}

}  // namespace vakto
