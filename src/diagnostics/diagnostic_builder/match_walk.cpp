/*
 * Builds the `match self` expression of a generated method by calling the given arm maker once per
 * variant with a new state. The context is shared by all arms and also changed here, since the
 * bind style is set on its shape before the arms are made.
 */
#include "src/diagnostics/diagnostic_builder/match_walk.h"

#include "platform/builder/quote.h"
#include "platform/derive/arms.h"
#include "src/diagnostics/error/derive_error.h"
#include "src/diagnostics/utils/field_binding_map.h"

namespace vakto::diagnostics {

DiagnosticArmState diagnostic_arm(const DiagnosticDeriveContext& context, const VariantShape& variant) {
  DiagnosticArmState state;
  // Borrowed, not owned: the context must outlive the state and stay where it is.
  state.parent = &context;
  state.span = variant.variant ? variant.name.span : context.shape.item->span();
  state.field_map = collect_field_bindings(variant);
  return state;
}

TokenStream match_over_variants(DiagnosticDeriveContext& context, DiagnosticArmMaker arm_maker, bool quiet) {
  const ItemNode& item = *context.shape.item;
  if (item.kind == ItemKind::Enum && !quiet) {
    for (const AttributeNode& attribute : item.attrs) {
      error_at(attribute.span(), "unsupported type attribute for diagnostic derive enum").emit();
    }
  }
  // Must precede the arms, whose patterns depend on it. Binding by move lets the arm bodies hand
  // field values on to the diagnostic.
  shape_set_bind_style(context.shape, [](const FieldBinding&) { return BindStyle::ByMove; });
  TokenStream arms = shape_arms_per_variant(
      context.shape, [&](const VariantShape& variant) { return arm_maker(diagnostic_arm(context, variant), variant); });
  return quote<"match self #arms">({{"arms", group(Delimiter::Brace, arms)}});
}

}  // namespace vakto::diagnostics
