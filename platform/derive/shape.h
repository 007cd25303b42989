#pragma once
// A derive's definition seen as the variants it can hold: one VariantShape per
// enum variant (one for a struct), each field bound to a numbered identifier.
// The shape also collects what the derive adds to the impl it will write
// (parameters, where predicates, the bound mode); see emit.h.
//
// The shape points into the ItemNode it was made from, which must outlive it.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/syntax/item.h"
#include "platform/syntax/parse_result.h"

namespace vakto {

// How a field is bound in a pattern: `ref __binding_0` or `__binding_0`.
enum class BindStyle : uint8_t { ByRef, ByMove };

// Which bounds the impl wrapper adds for the type parameters that fields use:
// `Both` bounds each such field's type and then its parameters, `TypeParams`
// the parameters only.
enum class BoundMode : uint8_t { Both, TypeParams };

struct FieldBinding {
  Ident ident;  // `__binding_<position>`, at the call site
  const FieldNode* field = nullptr;
  uint32_t position = 0;  // within its variant, from 0
  BindStyle style = BindStyle::ByRef;
  // The definition's type parameters that the field's type names, as indices
  // into DeriveShape::type_params (so in declaration order).
  std::vector<uint32_t> used_type_params;
  bool type_has_macro = false;  // a macro in type position uses every parameter
};

struct VariantShape {
  std::optional<Ident> prefix;  // the enum's name; none for a struct
  Ident name;                   // the variant's name, or the struct's
  const FieldsNode* fields = nullptr;
  const VariantNode* variant = nullptr;  // none for a struct
  ArenaVector<FieldBinding> bindings;    // one per field, in field order
};

// A variant's view of its input; for a struct, the struct's attributes and
// name and no discriminant.
struct VariantInput {
  const ArenaVector<AttributeNode>& attrs;
  const Ident& name;
  const FieldsNode& fields;
  const ExprNode* discriminant;
};

struct DeriveShape {
  const ItemNode* item = nullptr;
  ArenaVector<VariantShape> variants;
  ArenaVector<GenericParamNode> extra_generics;
  ArenaVector<WherePredicateNode> extra_predicates;
  BoundMode bound_mode = BoundMode::Both;
  // The definition's type parameters, in declaration order.
  std::vector<const GenericParamNode*> type_params;
};

// The shape of a struct or enum; a union is refused with "unexpected
// unsupported untagged union", spanned over the whole definition.
ParseResult<DeriveShape> shape_from_item(const ItemNode& item);

inline const ItemNode& shape_input_item(const DeriveShape& shape) { return *shape.item; }
inline const ArenaVector<VariantShape>& shape_variant_list(const DeriveShape& shape) { return shape.variants; }
inline const ArenaVector<FieldBinding>& variant_binding_list(const VariantShape& variant) { return variant.bindings; }
VariantInput variant_input_node(const DeriveShape& shape, const VariantShape& variant);
inline const FieldNode& binding_field_node(const FieldBinding& binding) { return *binding.field; }

inline void shape_set_bound_mode(DeriveShape& shape, BoundMode mode) { shape.bound_mode = mode; }
inline void shape_add_extra_generic(DeriveShape& shape, GenericParamNode param) {
  shape.extra_generics.push_back(std::move(param));
}
inline void shape_add_extra_predicate(DeriveShape& shape, WherePredicateNode predicate) {
  shape.extra_predicates.push_back(std::move(predicate));
}
// Sets every binding's style to `style_of(binding)`.
void shape_set_bind_style(DeriveShape& shape, const std::function<BindStyle(const FieldBinding&)>& style_of);

}  // namespace vakto
