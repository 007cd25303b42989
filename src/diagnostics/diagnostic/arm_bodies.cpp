/*
 * Turns one variant into the statements of its match arm, with a separate builder for
 * `into_diagnostic`, `decorate_lint` and `msg`. Each builder gets its own state by value, lets the
 * preamble and the field code fill it, then reads the slug and the format prelude back, so the
 * filling calls must run before the reads. Of the two lint builders only the one for `msg` checks
 * the slug, so a slug problem in a lint is reported once.
 */
#include "src/diagnostics/diagnostic/arm_bodies.h"

#include <string_view>

#include "platform/builder/quote.h"
#include "src/diagnostics/diagnostic/slug_check.h"
#include "src/diagnostics/diagnostic_builder/diagnostic_kinds.h"
#include "src/diagnostics/diagnostic_builder/field_attributes.h"
#include "src/diagnostics/diagnostic_builder/variant_preamble.h"
#include "src/diagnostics/error/derive_error.h"

namespace vakto::diagnostics {

namespace {

constexpr std::string_view kDiagnosticSlugHelp =
    "specify the slug as the first argument to the `#[diag(...)]` attribute, such as "
    "`#[diag(hir_analysis_example_error)]`";
constexpr std::string_view kLintSlugHelp =
    "specify the slug as the first argument to the attribute, such as `#[diag(quorvex_example)]`";

// The arm's slug, or null after its problem was reported.
const PathNode* checked_slug(const DiagnosticArmState& state, std::string_view missing_help) {
  const PathNode* slug = state.slug_slot.peek_value();
  if (!slug) {
    error_at(state.span, "diagnostic slug not specified").help(std::string(missing_help)).emit();
    return nullptr;
  }
  // In a crate named `vakto_parse` the slug `parse_bad_token` passes, while `lexer_bad_token` is
  // reported with the hint `parse_...`. An empty result means there is nothing to object to.
  if (std::optional<SlugCrateMismatch> mismatch = check_slug_crate_prefix(*slug)) {
    error_at(slug->span(), "diagnostic slug and crate name do not match")
        .note("slug is `" + mismatch->slug_head + "` but the crate name is `" + mismatch->crate_value + "`")
        .help("expected a slug starting with `" + mismatch->expected_prefix + "_...`")
        .emit();
    return nullptr;
  }
  return slug;
}

TokenStream message_path(const PathNode& slug) {
  TokenStream path;
  push_message_path(path, slug);
  return path;
}

}  // namespace

TokenStream diagnostic_arm_body(DiagnosticArmState state, const VariantShape& variant) {
  TokenStream preamble = variant_preamble(state, variant);
  TokenStream body = variant_body(state, variant);
  // Checked only after the preamble and body are built, so attribute problems on the fields are
  // reported even when the slug is missing or wrong.
  const PathNode* slug = checked_slug(state, kDiagnosticSlugHelp);
  if (!slug) return error_tokens(DeriveError::reported());
  const Ident& diag = state.diag();
  TokenStream code = quote<"let mut #diag = #handler.struct_diagnostic(#message);">(
      {{"diag", diag}, {"handler", state.target().handler()}, {"message", message_path(*slug)}});
  // Building the body filled this prelude with the `__code_N` bindings of the suggestions. It has
  // to precede the body, whose calls use those names.
  code.append(state.format_prelude);
  code.append(preamble);
  code.append(body);
  code.push(diag);
  return code;
}

TokenStream lint_decorate_arm_body(DiagnosticArmState state, const VariantShape& variant) {
  TokenStream code = variant_preamble(state, variant);
  TokenStream body = variant_body(state, variant);
  code.append(state.format_prelude);
  code.append(body);
  code.push(state.diag());
  return code;
}

TokenStream lint_message_arm_body(DiagnosticArmState state, const VariantShape& variant) {
  // No preamble is built here and the state is fresh, so the slug slot is still empty. Without
  // this call the check below would find no slug for any variant.
  fill_slug_quietly(state, variant);
  const PathNode* slug = checked_slug(state, kLintSlugHelp);
  if (!slug) return error_tokens(DeriveError::reported());
  return quote<"#message.into()">({{"message", message_path(*slug)}});
}

}  // namespace vakto::diagnostics
