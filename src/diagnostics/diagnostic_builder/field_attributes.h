#pragma once
// The body of a variant's arm: the statements that hand the variant's fields
// to the diagnostic being built. A field without attributes becomes a named
// message argument; a field with attributes becomes what they say: the
// primary span, a label, a note, help or warning, a suggestion, or a nested
// subdiagnostic.
#include "platform/derive/shape.h"
#include "src/diagnostics/diagnostic_builder/arm_state.h"
#include "src/diagnostics/error/derive_error.h"

namespace vakto::diagnostics {

// What one field attribute's code is made from.
struct FieldContext {
  const FieldBinding* binding = nullptr;
  const TypeNode* ty = nullptr;  // inside an Option or Vec, the payload type
  Span span;                     // the whole field
};

// The statements of the fields without attributes, in field order, then
// those of the fields with attributes (a doc comment counts), in field order.
TokenStream variant_body(DiagnosticArmState& state, const VariantShape& variant);

// `diag.set_arg(stringify!(name), __binding_N);`
TokenStream plain_field_argument(const DiagnosticArmState& state, const FieldBinding& binding);

// The code of each of the field's attributes in turn, each wrapped to run once
// per present value of an Option or Vec field.
TokenStream attributed_field_code(DiagnosticArmState& state, const FieldBinding& binding);

// The statement of one field attribute; `value` names the field's value.
DeriveResult<TokenStream> field_attribute_dispatch(DiagnosticArmState& state, const AttributeNode& attribute,
                                                   const FieldContext& field, const TokenStream& value);

// `diag.span_METHOD(VALUE, vakto_errors::fluent::SLUG);`
TokenStream spanned_kind_call(const DiagnosticArmState& state, const TokenStream& value, const Ident& method,
                              const PathNode& slug);

}  // namespace vakto::diagnostics
