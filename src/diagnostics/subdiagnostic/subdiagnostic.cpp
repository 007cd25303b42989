/*
 * Builds the `AddToDiagnostic` impl for a struct or enum. It makes one match arm per variant
 * through subdiagnostic_arm and sets the arms into a fixed method template. One context supplies
 * the diagnostic and callback identifiers to both the signature and the arms, so the names agree.
 */
#include "src/diagnostics/subdiagnostic/subdiagnostic.h"

#include "platform/builder/quote.h"
#include "platform/derive/arms.h"
#include "platform/derive/emit.h"
#include "src/diagnostics/error/derive_error.h"
#include "src/diagnostics/subdiagnostic/variant_arm.h"
#include "src/diagnostics/utils/attribute_tests.h"

namespace vakto::diagnostics {

SubdiagnosticDeriveContext make_subdiagnostic_context() {
  return {Ident("diag", Span::call_site()), Ident("f", Span::call_site())};
}

TokenStream derive_subdiagnostic(DeriveShape& shape) {
  return emit_add_to_diagnostic_impl(make_subdiagnostic_context(), shape);
}

TokenStream emit_add_to_diagnostic_impl(const SubdiagnosticDeriveContext& context, DeriveShape& shape) {
  const ItemNode& item = shape_input_item(shape);
  // An enum's own attributes have no meaning: each variant carries its kinds.
  if (item.kind == ItemKind::Enum) {
    for (const AttributeNode& attribute : item.attrs)
      if (!is_doc_attribute(attribute))
        error_at(attribute.span(), "unsupported type attribute for subdiagnostic enum").emit();
  }
  // The generated method takes `self` by value, so the arms may move fields into the calls they
  // make. The style is set before the arms are built from the shape.
  shape_set_bind_style(shape, [](const FieldBinding&) { return BindStyle::ByMove; });
  const Span type_span = item.span();
  const TokenStream arms = shape_arms_per_variant(
      shape, [&](const VariantShape& variant) { return subdiagnostic_arm(context, shape, type_span, variant); });
  // The bound on `__F` matches the call in push_message_statement, and `Fn` lets an arm call it
  // once for each kind. The `use` sits inside the method, so its short names reach the arms
  // without entering the user's module.
  return shape_emit_impl(
      shape, quote<"gen impl vakto_errors::AddToDiagnostic for @Self {"
                   "  fn add_to_diagnostic_with<__F>(self, #diag: &mut vakto_errors::Diagnostic, #f: __F)"
                   "  where __F: core::ops::Fn(&mut vakto_errors::Diagnostic, vakto_errors::SubdiagnosticMessage)"
                   "      -> vakto_errors::SubdiagnosticMessage,"
                   "  {"
                   "    use vakto_errors::{Applicability, IntoDiagnosticArg};"
                   "    match self { #arms }"
                   "  }"
                   "}">({{"diag", context.diag}, {"f", context.f}, {"arms", arms}}));
}

}  // namespace vakto::diagnostics
