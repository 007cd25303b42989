/*
 * Fills the name lookup in one pass over the bindings; a variant with only positional fields gives
 * an empty map.
 */
#include "src/diagnostics/utils/field_binding_map.h"

namespace vakto::diagnostics {

FieldBindingMap collect_field_bindings(const VariantShape& variant) {
  FieldBindingMap map;
  for (const FieldBinding& binding : variant.bindings) {
    if (!binding.field->ident) continue;
    map.insert(binding.field->ident->to_string(), TokenStream{binding.ident});
  }
  return map;
}

}  // namespace vakto::diagnostics
