/*
 * Supplies the two halves of a hard failure: sending the problem to the host, and writing the
 * tokens that fill the gap. `report_and_fail` adds a help text taken from one of the small
 * `Decoration` makers, emits, and returns a `DeriveError` that records just that this happened.
 * The owner of the failed piece later passes that error to `error_tokens_into`, which picks the
 * replacement.
 */
#include "src/diagnostics/error/derive_error.h"

#include "platform/builder/quote.h"

namespace vakto::diagnostics {

void push_unreachable_statement(TokenStream& out) {
  const Span site = Span::call_site();
  out.push(Ident("unreachable", site));
  out.push(Punct{'!', Spacing::Alone, site});
  out.push(Group(Delimiter::Parenthesis, TokenStream{}, site));
  out.push(Punct{';', Spacing::Alone, site});
}

void error_tokens_into(TokenStream& out, const DeriveError& error) {
  // A held SyntaxError has not been shown yet, so its compile-error tokens are what makes it
  // visible.
  if (const SyntaxError* syntax = error.syntax_error()) {
    syntax->to_compile_error_into(out);
    return;
  }
  // The problem is already reported, so a block that diverges is enough; in Rust it fits wherever
  // a value of some type is expected.
  TokenStream inner;
  push_unreachable_statement(inner);
  out.push(Group(Delimiter::Brace, inner, Span::call_site()));
}

TokenStream error_tokens(const DeriveError& error) {
  TokenStream out;
  error_tokens_into(out, error);
  return out;
}

// The empty help is what `report_and_fail` tests for, so no Help child is added.
Decoration keep_diagnostic() { return {}; }
Decoration help_slug_first() { return {"a diagnostic slug must be the first argument to the attribute"}; }
Decoration help_slug_required() { return {"a diagnostic slug is required as the first argument"}; }
Decoration help_use_subdiagnostic() { return {"consider creating a `Subdiagnostic` instead"}; }
Decoration help_fields_only() { return {"`#[label]` and `#[suggestion]` can only be applied to fields"}; }
Decoration help_primary_span_not_for_lints() {
  return {"the `primary_span` field attribute is not valid for lint diagnostics"};
}
Decoration help_no_eager_on_lints() { return {"eager subdiagnostics are not supported on lints"}; }
Decoration help_only_eager() { return {"`eager` is the only supported nested attribute for `subdiagnostic`"}; }
Decoration help_suggestion_field_types() {
  return {"`#[suggestion(...)]` should be applied to fields of type `Span` or `(Span, Applicability)`"};
}
Decoration help_suggestion_part_multipart_only() {
  return {"`#[suggestion_part(...)]` is only valid in multipart suggestions"};
}
Decoration help_code_only_nested() { return {"`code` is the only valid nested attribute"}; }
Decoration help_valid_field_attributes(std::string_view names) {
  return {"only `" + std::string(names) + "`, `applicability` and `skip_arg` are valid field attributes"};
}

DeriveError report_and_fail(HostDiagnostic diagnostic, const Decoration& decoration) {
  // The help has to be attached before `emit`, which sends the diagnostic.
  if (!decoration.help.empty()) diagnostic.help(decoration.help);
  diagnostic.emit();
  return DeriveError::reported();
}

}  // namespace vakto::diagnostics
