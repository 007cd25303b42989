#pragma once
// Kind attributes as `Diagnostic` and `LintDiagnostic` read them, on a type,
// a variant or a field: a multipart suggestion is refused (it belongs to a
// subdiagnostic), and a kind without a slug takes its kind's default message
// under `_subdiag`.
#include <optional>

#include "platform/syntax/attribute.h"
#include "src/diagnostics/diagnostic_builder/arm_state.h"
#include "src/diagnostics/error/derive_error.h"
#include "src/diagnostics/utils/subdiagnostic_kind.h"

namespace vakto::diagnostics {

struct DiagnosticKind {
  SubdiagnosticKind kind;
  PathNode slug;  // the attribute's own, or the kind's default
};

// Nothing for a doc attribute.
DeriveResult<std::optional<DiagnosticKind>> kind_attribute_for_diagnostic(const DiagnosticArmState& state,
                                                                          const AttributeNode& attribute);

// `_subdiag::label`, `_subdiag::note`, `_subdiag::help`, `_subdiag::warn` or
// `_subdiag::suggestion`, at the call site. Not for a multipart suggestion.
PathNode default_slug_path(const SubdiagnosticKind& kind);

// `diag.METHOD(vakto_errors::fluent::SLUG);`
TokenStream plain_kind_call(const DiagnosticArmState& state, const Ident& method, const PathNode& slug);

// The tokens `vakto_errors::fluent::SLUG`, the slug's own tokens keeping their spans.
void push_message_path(TokenStream& out, const PathNode& slug);

}  // namespace vakto::diagnostics
