#pragma once
// A `#[suggestion(...)]` on a field: the field gives the span (a `Span`, or
// one element of a `(Span, Applicability)` tuple in either order) and maybe
// the applicability; the attribute gives the message, the code texts, the
// style and maybe a fixed applicability.
#include "src/diagnostics/diagnostic_builder/arm_state.h"
#include "src/diagnostics/diagnostic_builder/diagnostic_kinds.h"
#include "src/diagnostics/diagnostic_builder/field_attributes.h"
#include "src/diagnostics/error/derive_error.h"
#include "src/diagnostics/utils/spanned_slot.h"

namespace vakto::diagnostics {

struct SuggestionSpanAndApplicability {
  TokenStream span;
  SpannedSlot<TokenStream> applicability;  // filled only by a tuple field
};

DeriveResult<SuggestionSpanAndApplicability> suggestion_span_and_applicability(const FieldContext& field);

// Emits "wrong types for suggestion" at `span` and fails.
DeriveError suggestion_tuple_type_error(Span span);

// `vakto_errors::Applicability::Unspecified`
TokenStream unspecified_applicability_tokens();

// `diag.span_suggestions_with_style(SPAN, MESSAGE, __code_N, APPLICABILITY, STYLE);`;
// the code binding goes into the arm's format prelude.
DeriveResult<TokenStream> suggestion_field_code(DiagnosticArmState& state, const FieldContext& field,
                                                DiagnosticKind suggestion);

}  // namespace vakto::diagnostics
