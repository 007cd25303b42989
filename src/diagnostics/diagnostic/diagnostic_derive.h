#pragma once
// The bodies of the `Diagnostic` and `LintDiagnostic` derives: an
// `IntoDiagnostic` impl, or a `DecorateLint` impl, for the annotated struct or
// enum, one match arm per variant. Every problem in the helper attributes is
// reported to the host as it is found, and the impl is still written whole.
#include "platform/derive/shape.h"

namespace vakto::diagnostics {

TokenStream derive_diagnostic(DeriveShape& shape);
TokenStream derive_lint_diagnostic(DeriveShape& shape);

struct DiagnosticDeriveContext;
TokenStream emit_into_diagnostic_impl(DiagnosticDeriveContext context);
TokenStream emit_decorate_lint_impl(DiagnosticDeriveContext context);

}  // namespace vakto::diagnostics
