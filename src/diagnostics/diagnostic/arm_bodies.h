#pragma once
// The body of one variant's arm in each generated method: `into_diagnostic`
// of `Diagnostic`, `decorate_lint` and `msg` of `LintDiagnostic`. A variant
// whose slug is missing or names another crate gets `{ unreachable!(); }`
// where `into_diagnostic` and `msg` would name its message.
#include "platform/derive/shape.h"
#include "src/diagnostics/diagnostic_builder/arm_state.h"

namespace vakto::diagnostics {

// `let mut diag = handler.struct_diagnostic(MESSAGE);`, the format prelude,
// the preamble, the body, `diag`.
TokenStream diagnostic_arm_body(DiagnosticArmState state, const VariantShape& variant);
// The preamble, the format prelude, the body, `diag`.
TokenStream lint_decorate_arm_body(DiagnosticArmState state, const VariantShape& variant);
// `MESSAGE.into()`; reports only slug problems.
TokenStream lint_message_arm_body(DiagnosticArmState state, const VariantShape& variant);

}  // namespace vakto::diagnostics
