/*
 * Turns a parsed definition into a DeriveShape that emitters can walk without caring whether it
 * came from a struct or an enum. The definition's type parameters are collected first, because
 * each field's binding records which of them its type uses, as indices into that list. A null
 * variant pointer marks the struct case from then on, and variant_input_node reads it to choose
 * between the item's own parts and the variant's.
 */
#include "platform/derive/shape.h"

#include <string>

#include "platform/derive/used_type_params.h"

namespace vakto {

namespace {

// Keeps the address of `fields` and the `variant` pointer, so both must belong to the item and not
// to a temporary.
VariantShape make_variant(std::optional<Ident> prefix, const Ident& name, const FieldsNode& fields,
                          const VariantNode* variant, const std::vector<const GenericParamNode*>& type_params) {
  VariantShape shape{std::move(prefix), name, &fields, variant, {}};
  shape.bindings.reserve(fields.size());
  uint32_t position = 0;
  for (const FieldNode& field : fields.fields) {
    FieldBinding binding;
    // Numbering restarts in each variant: the third field gets `__binding_2`, whether or not the
    // field has a name.
    binding.ident = Ident("__binding_" + std::to_string(position), Span::call_site());
    binding.field = &field;
    binding.position = position;
    TypeParamUse use = used_type_params(field.type, type_params);
    binding.used_type_params = std::move(use.params);
    binding.type_has_macro = use.has_macro;
    shape.bindings.push_back(std::move(binding));
    ++position;
  }
  return shape;
}

}  // namespace

ParseResult<DeriveShape> shape_from_item(const ItemNode& item) {
  // Refused before any binding is made; the span runs from the definition's first token to its
  // last.
  if (item.kind == ItemKind::Union) {
    return SyntaxError(span_of(item.tokens.front()), span_of(item.tokens.back()),
                       "unexpected unsupported untagged union");
  }
  DeriveShape shape;
  shape.item = &item;
  shape.type_params = item.generics.type_params();
  if (item.kind == ItemKind::Struct) {
    // A struct without fields still gives one variant, with no bindings, while an enum without
    // variants gives an empty list.
    shape.variants.push_back(make_variant(std::nullopt, item.ident, item.fields, nullptr, shape.type_params));
  } else {
    shape.variants.reserve(item.variants.size());
    for (const VariantNode& variant : item.variants) {
      shape.variants.push_back(make_variant(item.ident, variant.ident, variant.fields, &variant, shape.type_params));
    }
  }
  return shape;
}

VariantInput variant_input_node(const DeriveShape& shape, const VariantShape& variant) {
  if (variant.variant == nullptr) {
    const ItemNode& item = *shape.item;
    return VariantInput{item.attrs, item.ident, item.fields, nullptr};
  }
  const VariantNode& v = *variant.variant;
  return VariantInput{v.attrs, v.ident, v.fields, v.discriminant.get()};
}

void shape_set_bind_style(DeriveShape& shape, const std::function<BindStyle(const FieldBinding&)>& style_of) {
  for (VariantShape& variant : shape.variants) {
    for (FieldBinding& binding : variant.bindings) binding.style = style_of(binding);
  }
}

}  // namespace vakto
