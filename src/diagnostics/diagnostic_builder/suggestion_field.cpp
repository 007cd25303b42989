/*
 * Generates the call for a suggestion attached to a field. The field's type is first resolved to a
 * span expression and perhaps an applicability, then the attribute's settings are merged in and
 * the call is written. The applicability slot carries the result of the first step into the
 * second, and the code binding leaves through the arm state instead of the return value.
 */
#include "src/diagnostics/diagnostic_builder/suggestion_field.h"

#include "platform/builder/quote.h"
#include "src/diagnostics/utils/field_type.h"
#include "src/diagnostics/utils/keywords.h"

namespace vakto::diagnostics {

namespace {

bool is_span_type(const TypeNode& type) { return type_path_ends_with(type, {"vakto_span", "Span"}); }

TokenStream tuple_element(const Ident& binding, size_t position) {
  // Gives `__binding_0.1` for position 1. The literal must be unsuffixed because Rust does not
  // accept `1usize` as a tuple index.
  return quote<"#binding.#position">({{"binding", binding}, {"position", Literal::unsuffixed(position)}});
}

}  // namespace

DeriveError suggestion_tuple_type_error(Span span) {
  error_at(span, "wrong types for suggestion")
      .help("`#[suggestion(...)]` on a tuple field must be applied to fields of type `(Span, Applicability)`")
      .emit();
  return DeriveError::reported();
}

TokenStream unspecified_applicability_tokens() {
  TokenStream tokens;
  applicability_tokens(ApplicabilityKeyword::Unspecified, tokens);
  return tokens;
}

DeriveResult<SuggestionSpanAndApplicability> suggestion_span_and_applicability(const FieldContext& field) {
  const Ident& binding = field.binding->ident;
  const TypeNode& type = *field.ty;
  // A plain `Span` leaves the applicability slot empty for the attribute or the default to fill.
  if (is_span_type(type)) return SuggestionSpanAndApplicability{TokenStream{binding}, {}};
  if (type.kind != TypeKind::Tuple) {
    return report_and_fail(error_at(field.span, "wrong field type for suggestion"), help_suggestion_field_types());
  }
  SpannedSlot<size_t> span_position;
  SpannedSlot<size_t> applicability_position;
  const auto& elements = type.elems.items();
  // Positions are recorded by type, not by order: `(Applicability, Span)` gives applicability 0
  // and span 1, so the span expression is `__binding_0.1`. An element of another type fails at
  // once, with the error on that element.
  for (size_t i = 0; i < elements.size(); ++i) {
    const TypeNode& element = elements[i];
    if (is_span_type(element)) {
      span_position.store_once(i, element.span());
    } else if (type_path_ends_with(element, {"vakto_errors", "Applicability"})) {
      applicability_position.store_once(i, element.span());
    } else {
      return suggestion_tuple_type_error(element.span());
    }
  }
  // Catches tuples whose elements are all acceptable but lack one of the two, such as `(Span,
  // Span)`. No single element is to blame, so the error covers the whole type.
  if (!span_position.has_value() || !applicability_position.has_value()) {
    return suggestion_tuple_type_error(type.span());
  }
  SuggestionSpanAndApplicability result{tuple_element(binding, *span_position.peek_value()), {}};
  result.applicability.store_once(tuple_element(binding, *applicability_position.peek_value()),
                                  applicability_position.stored_span());
  return result;
}

DeriveResult<TokenStream> suggestion_field_code(DiagnosticArmState& state, const FieldContext& field,
                                                DiagnosticKind suggestion) {
  DERIVE_TRY(SuggestionSpanAndApplicability spans, suggestion_span_and_applicability(field));
  SubdiagnosticKind& kind = suggestion.kind;
  // The field's applicability is already in the slot when the attribute's is offered, so a tuple
  // field combined with a fixed applicability makes this the second store. The attribute's span
  // goes along to mark where the value was written.
  if (const ApplicabilityKeyword* fixed = kind.fixed_applicability.peek_value()) {
    TokenStream tokens;
    applicability_tokens(*fixed, tokens);
    spans.applicability.store_once(std::move(tokens), kind.fixed_applicability.stored_span());
  }
  // `Unspecified` is used only if neither the field nor the attribute supplied a value.
  TokenStream applicability = spans.applicability.take_value().value_or(unspecified_applicability_tokens());
  TokenStream style = style_tokens(kind.style);
  // Goes to the arm's prelude, not into the returned statement, which the caller may wrap to run
  // once per element. The code texts are thus bound outside that wrapper, and the call below
  // refers to them by `code_ident`.
  state.format_prelude.append(kind.code_statement);
  TokenStream message;
  push_message_path(message, suggestion.slug);
  return quote<"#diag.span_suggestions_with_style(#span, #message, #code, #applicability, #style);">(
      {{"diag", state.diag()},
       {"span", spans.span},
       {"message", message},
       {"code", kind.code_ident},
       {"applicability", applicability},
       {"style", style}});
}

}  // namespace vakto::diagnostics
