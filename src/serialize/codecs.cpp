// The six derives: each adds its impl parameters, bounds the type parameters
// that fields use, and writes the impl for its codec type.
#include "platform/builder/quote.h"
#include "platform/derive/added_nodes.h"
#include "platform/derive/tcx_lifetime.h"
#include "src/serialize/serialize.h"

namespace vakto {

// `__D` is both the added impl parameter and the codec type given to emit_decode_impl, so the two
// spellings have to stay the same.
TokenStream derive_decodable(DeriveShape& shape) {
  shape_add_extra_generic(shape, generic_param_from<"__D: ::vakto_serialize::Decoder">());
  shape_set_bound_mode(shape, BoundMode::TypeParams);
  return emit_decode_impl(shape, quote<"__D">());
}

TokenStream derive_ty_decodable(DeriveShape& shape) {
  // The bound added next names `'tcx`, so the impl needs that lifetime as a parameter; a type that
  // declares it itself must not get a second one.
  add_tcx_lifetime_unless_declared(shape);
  shape_add_extra_generic(
      shape, generic_param_from<"__D: ::vakto_type_ir::codec::TyDecoder<I = ::vakto_middle::ty::TyCtxt<'tcx>>">());
  shape_set_bound_mode(shape, BoundMode::TypeParams);
  return emit_decode_impl(shape, quote<"__D">());
}

TokenStream derive_metadata_decodable(DeriveShape& shape) {
  add_tcx_lifetime_unless_declared(shape);
  // The codec is a concrete type here, so the impl gains the lifetime `'__a` and no decoder
  // parameter.
  shape_add_extra_generic(shape, generic_param_from<"'__a">());
  shape_set_bound_mode(shape, BoundMode::TypeParams);
  // `DecodeContext` is written without a path, so the name has to resolve where the derive is
  // used.
  return emit_decode_impl(shape, quote<"DecodeContext<'__a, 'tcx>">());
}

TokenStream derive_encodable(DeriveShape& shape) {
  shape_add_extra_generic(shape, generic_param_from<"__E: ::vakto_serialize::Encoder">());
  shape_set_bound_mode(shape, BoundMode::TypeParams);
  return emit_encode_impl(shape, quote<"__E">(), false);
}

TokenStream derive_ty_encodable(DeriveShape& shape) {
  add_tcx_lifetime_unless_declared(shape);
  shape_add_extra_generic(
      shape, generic_param_from<"__E: ::vakto_type_ir::codec::TyEncoder<I = ::vakto_middle::ty::TyCtxt<'tcx>>">());
  shape_set_bound_mode(shape, BoundMode::TypeParams);
  return emit_encode_impl(shape, quote<"__E">(), false);
}

TokenStream derive_metadata_encodable(DeriveShape& shape) {
  add_tcx_lifetime_unless_declared(shape);
  shape_add_extra_generic(shape, generic_param_from<"'__a">());
  shape_set_bound_mode(shape, BoundMode::TypeParams);
  // `EncodeContext` also has to be in scope at the derive. `true` makes this the one encoder whose
  // method opens with the `unreachable_code` allowance.
  return emit_encode_impl(shape, quote<"EncodeContext<'__a, 'tcx>">(), true);
}

}  // namespace vakto
