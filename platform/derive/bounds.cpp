/*
 * Adds trait bounds for field types and the type parameters they use to a where clause under
 * construction. One BoundWalk lives for one call, so duplicates are caught across all variants but
 * not against predicates already in the clause.
 */
#include "platform/derive/bounds.h"

#include <string>
#include <unordered_set>

#include "platform/derive/token_key.h"

namespace vakto {

namespace {

class BoundWalk {
 public:
  BoundWalk(WhereClauseBuilder& where, const TokenStream& trait) : where_(where), trait_(trait) {}

  // Bounds `type` unless a type with the same tokens was bounded before.
  void bound(TokenStream type) {
    if (!bounded_.insert(token_key(type)).second) return;
    type.push(Punct{':', Spacing::Alone, Span::call_site()});
    type.append(trait_);
    where_.append(type);
  }

 private:
  WhereClauseBuilder& where_;
  const TokenStream& trait_;
  std::unordered_set<std::string> bounded_;
};

}  // namespace

void append_field_bounds(WhereClauseBuilder& where, const DeriveShape& shape, const TokenStream& trait) {
  BoundWalk walk(where, trait);
  bool has_generics = !shape.item->generics.params.empty();
  for (const VariantShape& variant : shape.variants) {
    for (const FieldBinding& binding : variant.bindings) {
      // A macro in a type can hide the parameters it uses, so such a field type is bounded as soon
      // as the item has any generics.
      if (shape.bound_mode == BoundMode::Both &&
          (!binding.used_type_params.empty() || (binding.type_has_macro && has_generics))) {
        walk.bound(binding.field->type.to_token_stream());
      }
      for (uint32_t index : binding.used_type_params) {
        // For `a: T, b: Vec<T>` under BoundMode::Both, the walk adds `T` and `Vec<T>`; both later
        // tries at `T` are dropped.
        walk.bound(TokenStream{shape.type_params[index]->ident});
      }
    }
  }
}

}  // namespace vakto
