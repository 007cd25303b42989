#pragma once
// The arm of one variant of the `Subdiagnostic` derive: its kinds with their
// slugs, then its fields, then one message statement and one call per kind.
#include <vector>

#include "platform/derive/shape.h"
#include "src/diagnostics/subdiagnostic/arm_state.h"

namespace vakto::diagnostics {

// The arm body of `variant`; a failed arm is its error tokens.
// `type_span` is the span of the whole annotated item.
TokenStream subdiagnostic_arm(const SubdiagnosticDeriveContext& context, const DeriveShape& shape, Span type_span,
                              const VariantShape& variant);

DeriveResult<TokenStream> subdiagnostic_arm_body(SubdiagnosticArmState& state);

// Every kind attribute needs its slug; the first attribute that fails, or
// that has none, fails the arm and ends the walk.
DeriveResult<std::vector<SubdiagnosticKindEntry>> collect_subdiagnostic_kinds(SubdiagnosticArmState& state);

KindSummary summarize_kinds(const std::vector<SubdiagnosticKindEntry>& kinds);

// `diag.set_arg(stringify!(name), __binding_N);` for a field without attributes.
TokenStream emit_plain_field_arg(const SubdiagnosticArmState& state, const FieldBinding& binding);

}  // namespace vakto::diagnostics
