#pragma once
// The `Subdiagnostic` derive: an impl of `vakto_errors::AddToDiagnostic`
// whose method adds the labels, notes, helps, warnings and suggestions that
// the kind attributes of the struct (or of each enum variant) describe to an
// existing diagnostic.
#include "platform/derive/shape.h"
#include "src/diagnostics/subdiagnostic/arm_state.h"

namespace vakto::diagnostics {

TokenStream derive_subdiagnostic(DeriveShape& shape);

TokenStream emit_add_to_diagnostic_impl(const SubdiagnosticDeriveContext& context, DeriveShape& shape);

}  // namespace vakto::diagnostics
