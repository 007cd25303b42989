#pragma once
// The preamble of a variant's arm: the code of the attributes written on the
// struct or on the enum variant. `#[diag(slug, code = "...")]` names the
// message and the error code; `note`, `help` and `warning` add plain
// children. Labels and suggestions belong on fields, multipart suggestions in
// a subdiagnostic.
#include "platform/derive/shape.h"
#include "src/diagnostics/diagnostic_builder/arm_state.h"
#include "src/diagnostics/error/derive_error.h"

namespace vakto::diagnostics {

// The code of every attribute in order, then `;`. Fills the state's slug and
// code slots; a failed attribute leaves its error tokens and the next one is
// read all the same.
TokenStream variant_preamble(DiagnosticArmState& state, const VariantShape& variant);

DeriveResult<TokenStream> type_attribute_code(DiagnosticArmState& state, const AttributeNode& attribute);

// Fills the slug slot exactly as `variant_preamble` does, without building
// code, reporting anything or taking code numbers: for the second walk of a
// lint, whose problems the first walk reported.
void fill_slug_quietly(DiagnosticArmState& state, const VariantShape& variant);

}  // namespace vakto::diagnostics
