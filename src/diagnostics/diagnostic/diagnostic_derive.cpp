/*
 * Writes the trait impl for an annotated type by putting generated `match self` expressions into
 * an impl template. The derive entry points move the shape into a context, the walk over the
 * variants produces the arms, and the shape then emits the template for the type. One context
 * serves the arms and the signature, so the variable names used in both agree.
 */
#include "src/diagnostics/diagnostic/diagnostic_derive.h"

#include "platform/builder/quote.h"
#include "platform/derive/emit.h"
#include "src/diagnostics/diagnostic/arm_bodies.h"
#include "src/diagnostics/diagnostic/context.h"
#include "src/diagnostics/diagnostic_builder/match_walk.h"

namespace vakto::diagnostics {

TokenStream derive_diagnostic(DeriveShape& shape) {
  // The shape is moved into the context, so the caller must not rely on its contents afterwards.
  return emit_into_diagnostic_impl(make_diagnostic_context(ident("diag"), ident("handler"), std::move(shape)));
}

TokenStream derive_lint_diagnostic(DeriveShape& shape) {
  return emit_decorate_lint_impl(make_lint_context(ident("diag"), std::move(shape)));
}

TokenStream emit_into_diagnostic_impl(DiagnosticDeriveContext context) {
  TokenStream implementation = match_over_variants(context, diagnostic_arm_body, false);
  // The parameter takes its name from the same target that the arms read for `#handler`. A name
  // written out here could drift from theirs and leave the generated calls unresolved.
  TokenStream impl_template = quote<
      "gen impl<'__diagnostic_handler_sess, G> vakto_errors::IntoDiagnostic<'__diagnostic_handler_sess, G> "
      "for @Self where G: vakto_errors::EmissionGuarantee {"
      "  #[track_caller]"
      "  fn into_diagnostic(self, #handler: &'__diagnostic_handler_sess vakto_errors::Handler)"
      "      -> vakto_errors::DiagnosticBuilder<'__diagnostic_handler_sess, G> {"
      "    use vakto_errors::IntoDiagnosticArg;"
      "    #implementation"
      "  }"
      "}">({{"handler", context.target.handler()}, {"implementation", implementation}});
  return shape_emit_impl(context.shape, impl_template);
}

TokenStream emit_decorate_lint_impl(DiagnosticDeriveContext context) {
  TokenStream implementation = match_over_variants(context, lint_decorate_arm_body, false);
  // Second walk over the same context, with new arm states. It is quiet because the first walk has
  // already reported attributes placed on an enum itself.
  TokenStream message = match_over_variants(context, lint_message_arm_body, true);
  // `#diag` is a parameter here, whereas the arms of `into_diagnostic` declare it with `let mut`;
  // the lint arms therefore only use it and return it.
  TokenStream impl_template = quote<
      "gen impl<'__a> vakto_errors::DecorateLint<'__a, ()> for @Self {"
      "  #[track_caller]"
      "  fn decorate_lint<'__b>(self, #diag: &'__b mut vakto_errors::DiagnosticBuilder<'__a, ()>)"
      "      -> &'__b mut vakto_errors::DiagnosticBuilder<'__a, ()> {"
      "    use vakto_errors::IntoDiagnosticArg;"
      "    #implementation"
      "  }"
      "  fn msg(&self) -> vakto_errors::DiagnosticMessage {"
      "    #message"
      "  }"
      "}">({{"diag", context.diag}, {"implementation", implementation}, {"message", message}});
  return shape_emit_impl(context.shape, impl_template);
}

}  // namespace vakto::diagnostics
