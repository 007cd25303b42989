#pragma once
// The state of one variant while the arm of one generated method is built. A
// fresh state is made for every variant and every method, so slugs and codes
// never carry over between variants or between the two walks of a lint.
#include <string_view>

#include "platform/syntax/type.h"
#include "src/diagnostics/diagnostic/context.h"
#include "src/diagnostics/utils/field_binding_map.h"
#include "src/diagnostics/utils/spanned_slot.h"

namespace vakto::diagnostics {

struct DiagnosticArmState {
  const DiagnosticDeriveContext* parent = nullptr;
  Span span;  // the whole item for a struct, the variant's name in an enum
  FieldBindingMap field_map;
  TokenStream format_prelude;  // the code bindings of the arm's suggestions
  SpannedSlot<PathNode> slug_slot;
  SpannedSlot<Given> code_slot;

  const Ident& diag() const { return parent->diag; }
  const DiagnosticTarget& target() const { return parent->target; }
};

inline const TokenStream* lookup_field_binding(const DiagnosticArmState& state, std::string_view name) {
  return state.field_map.find(name);
}

}  // namespace vakto::diagnostics
