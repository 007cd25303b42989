#pragma once
// What the `Subdiagnostic` derive keeps while it writes one expansion, and
// while it writes the arm of one variant (a struct is one variant).
#include "platform/derive/shape.h"
#include "src/diagnostics/utils/field_binding_map.h"
#include "src/diagnostics/utils/spanned_slot.h"
#include "src/diagnostics/utils/subdiagnostic_kind.h"

namespace vakto::diagnostics {

struct SubdiagnosticDeriveContext {
  Ident diag;  // the generated method's diagnostic parameter
  Ident f;     // its message-translating closure
};

// "diag" and "f", at the call site.
SubdiagnosticDeriveContext make_subdiagnostic_context();

struct SubdiagnosticArmState {
  const SubdiagnosticDeriveContext& parent;
  const VariantShape& variant;
  const ArenaVector<AttributeNode>& kind_attributes;  // the variant's, or the struct's own
  Span type_span;                                     // the whole annotated item
  TokenStream format_prelude;                         // code statements, ahead of all other code of the arm
  FieldBindingMap field_map;
  SpannedSlot<Ident> primary_span_slot;
  SpannedSlot<TokenStream> applicability_slot;
  bool saw_suggestion_part = false;
  bool in_enum = false;
};

// One variant's kind attribute with its slug.
struct SubdiagnosticKindEntry {
  SubdiagnosticKind kind;
  PathNode slug;
};

// What the field attributes need to know of the variant's kinds.
struct KindSummary {
  bool any_multipart = false;
  bool only_multipart = true;
  bool any_plain_suggestion = false;
  bool all_fixed_applicability = true;  // every suggestion kind gives `applicability = ".."`
};

}  // namespace vakto::diagnostics
