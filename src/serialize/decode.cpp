/*
 * Builds the `Decodable` impl for the three decoding derives. A shape with exactly one variant
 * becomes a plain constructor; any other count becomes a `match` on an index read first. In both
 * cases each field of the constructor is filled by a decode call, so the fields are read in the
 * order the constructor lists them, and that order must agree with what emit_encode_impl writes.
 */
#include "platform/builder/quote.h"
#include "platform/derive/arms.h"
#include "platform/derive/emit.h"
#include "platform/derive/token_pieces.h"
#include "src/serialize/serialize.h"

namespace vakto {

namespace {

TokenStream construct_decoded(const VariantShape& variant) {
  return variant_construct(variant, [](const FieldNode& field, size_t) { return field_decode_call(field); });
}

}  // namespace

bool is_reference_typed(const FieldNode& field) { return field.type.kind == TypeKind::Reference; }

TokenStream field_decode_call(const FieldNode& field) {
  // A tuple field has no name, so its type lends the span.
  Span span = field.ident ? field.ident->span : field.type.span();
  TokenStream call;
  if (is_reference_typed(field)) {
    push_global_path(call, {"vakto_middle", "ty", "codec", "RefDecodable", "decode"});
  } else {
    push_global_path(call, {"vakto_serialize", "Decodable", "decode"});
  }
  call.push(Group(Delimiter::Parenthesis, TokenStream{Ident("__decoder", Span::call_site())}, span));
  return call;
}

TokenStream decode_variant_arm(size_t index, const VariantShape& variant) {
  TokenStream arm{Literal::usize(index)};
  push_op(arm, "=>");
  arm.push(Group(Delimiter::Brace, construct_decoded(variant), Span::call_site()));
  return arm;
}

TokenStream emit_decode_impl(const DeriveShape& shape, const TokenStream& codec) {
  TokenStream body;
  // No index is read for a single variant, because emit_encode_impl writes none; the two
  // conditions must change together.
  if (shape.variants.size() == 1) {
    body = construct_decoded(shape.variants.front());
  } else {
    TokenStream arms;
    for (size_t index = 0; index < shape.variants.size(); ++index) {
      arms.append(decode_variant_arm(index, shape.variants[index]));
    }
    // The upper bound is exclusive: three variants give arms 0, 1 and 2 and the text `0..3`. With
    // no variants the panic arm is the only one.
    std::string message = "invalid enum variant tag while decoding `" + shape.item->ident.to_string() +
                          "`, expected 0.." + std::to_string(shape.variants.size());
    body = quote<"match ::vakto_serialize::Decoder::read_usize(__decoder) { #arms _ => panic!(#message), }">(
        {{"arms", arms}, {"message", Literal::string(message)}});
  }
  return shape_emit_bound_impl(
      shape, quote<"::vakto_serialize::Decodable<#codec>">({{"codec", codec}}),
      quote<"fn decode(__decoder: &mut #codec) -> Self { #body }">({{"codec", codec}, {"body", body}}));
}

}  // namespace vakto
