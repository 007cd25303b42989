#pragma once
// The encoding and decoding derives. The three flavours of each differ only in
// the codec type the impl is written for: any decoder or encoder (`__D`,
// `__E`), one whose interner is the type context, or the metadata codecs.
//
// A struct, and an enum of one variant, is coded as its fields in declaration
// order; any other enum as the variant's index (a `usize`) and then its fields.
#include <cstddef>

#include "platform/derive/shape.h"

namespace vakto {

TokenStream derive_decodable(DeriveShape& shape);
TokenStream derive_ty_decodable(DeriveShape& shape);
TokenStream derive_metadata_decodable(DeriveShape& shape);
TokenStream derive_encodable(DeriveShape& shape);
TokenStream derive_ty_encodable(DeriveShape& shape);
TokenStream derive_metadata_encodable(DeriveShape& shape);

// A field whose type, as written, is a reference: `&T`, `&mut T`, `&'a T`.
// Only the outermost form counts: `(&T)`, a pointer, a path (also an alias of
// a reference) or a type in an invisible group is not one.
bool is_reference_typed(const FieldNode& field);

// The impl of `::vakto_serialize::Decodable<codec>` in the impl wrapper.
TokenStream emit_decode_impl(const DeriveShape& shape, const TokenStream& codec);
// `<decode path>(__decoder)`, the parentheses at the field's name (or type).
TokenStream field_decode_call(const FieldNode& field);
// `<index>usize => { <constructor> }`.
TokenStream decode_variant_arm(size_t index, const VariantShape& variant);

// The impl of `::vakto_serialize::Encodable<codec>` in the impl wrapper;
// `allow_unreachable` opens the method with `#![allow(unreachable_code)]`.
TokenStream emit_encode_impl(DeriveShape& shape, const TokenStream& codec, bool allow_unreachable);
// By move for a reference-typed field (the binding holds the reference), by
// reference otherwise.
BindStyle encode_bind_style(const FieldBinding& binding);
// `::vakto_serialize::Encodable::<codec>::encode(__binding_<i>, __encoder,);`
TokenStream encode_field_stmt(const FieldBinding& binding, const TokenStream& codec);
// The arm body of one variant of an enum that does not have exactly one
// variant: the variant's index (`counter`, advanced here) and its fields.
TokenStream encode_variant_arm_body(size_t& counter, const VariantShape& variant, const TokenStream& codec);

}  // namespace vakto
