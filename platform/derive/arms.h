#pragma once
// Match patterns, match arms and constructors over a shape's variants. Every
// field always has a binding, so patterns never hold `..` or `_`; every
// element is followed by a comma, the last one too.
#include <functional>

#include "platform/derive/shape.h"

namespace vakto {

// `Enum::Variant { a: ref __binding_0, }`, `Foo(__binding_0,)`, `Enum::Unit`.
TokenStream variant_pattern(const VariantShape& variant);
void variant_pattern_into(TokenStream& out, const VariantShape& variant);

// For each variant: `<pattern> => { { <code of binding 0> } { <code of binding 1> } ... }`.
TokenStream shape_arms_per_binding(const DeriveShape& shape,
                                   const std::function<TokenStream(const FieldBinding&)>& code_of);

// For each variant: `<pattern> => { <body> }`.
TokenStream shape_arms_per_variant(const DeriveShape& shape,
                                   const std::function<TokenStream(const VariantShape&)>& body_of);

// `Enum::Variant { a: <value 0>, }` or `Foo(<value 0>,)`, each field taking
// `value_of(field, position)`.
TokenStream variant_construct(const VariantShape& variant,
                              const std::function<TokenStream(const FieldNode&, size_t)>& value_of);

// For each variant: `<pattern> => { <constructor> }`, the constructor giving
// each field `value_of(binding)`, so the arm rebuilds the value it matched.
TokenStream shape_arms_rebuilding(const DeriveShape& shape,
                                  const std::function<TokenStream(const FieldBinding&)>& value_of);

}  // namespace vakto
