#pragma once
// The `match self { ... }` of one generated method: one arm per variant (a
// struct is one variant), every field bound by move, each arm's body made by
// the method's arm maker from a fresh per-variant state.
#include "platform/derive/shape.h"
#include "src/diagnostics/diagnostic/context.h"
#include "src/diagnostics/diagnostic_builder/arm_state.h"

namespace vakto::diagnostics {

using DiagnosticArmMaker = TokenStream (*)(DiagnosticArmState state, const VariantShape& variant);

// A quiet walk reports nothing of its own: the attributes written on an enum
// itself are reported only by a walk that is not quiet.
TokenStream match_over_variants(DiagnosticDeriveContext& context, DiagnosticArmMaker arm_maker, bool quiet);

// The fresh state of one variant's arm.
DiagnosticArmState diagnostic_arm(const DiagnosticDeriveContext& context, const VariantShape& variant);

}  // namespace vakto::diagnostics
