/*
 * Translates the fields of a variant into statements on the diagnostic variable. Each attribute is
 * dispatched by name and form to a helper, whose result is either a statement or an error that
 * becomes tokens in its place, so one bad attribute does not stop the others. The helpers work on
 * the payload type of an Option or Vec, and the wrapping code is put around their statement
 * afterwards. The arm state is passed along by reference because suggestions add to its format
 * prelude.
 */
#include "src/diagnostics/diagnostic_builder/field_attributes.h"

#include "platform/builder/quote.h"
#include "src/diagnostics/diagnostic_builder/diagnostic_kinds.h"
#include "src/diagnostics/diagnostic_builder/suggestion_field.h"
#include "src/diagnostics/error/attribute_errors.h"
#include "src/diagnostics/utils/attribute_tests.h"
#include "src/diagnostics/utils/field_type.h"

namespace vakto::diagnostics {

namespace {

// Ends the failure path of a single attribute: the error is turned into tokens here and goes no
// further, which lets the loop over the field's attributes continue.
void code_or_error_into(TokenStream& out, DeriveResult<TokenStream> code) {
  if (code) {
    out.append(*code);
  } else {
    error_tokens_into(out, code.error());
  }
}

// Accepts exactly `#[subdiagnostic(eager)]`. An empty list, a second entry, a literal, or a form
// such as `eager = "x"` gives false.
bool is_single_eager(const MetaNode& content) {
  if (content.nested.size() != 1) return false;
  const NestedMetaNode& only = content.nested.front();
  return only.is_meta() && only.meta->kind == MetaKind::Path && only.meta->path.is_ident("eager");
}

// Not for lints: their target holds no handler, and `handler()` reads the optional without a test.
// Both callers rule lints out first.
TokenStream eager_subdiagnostic(const DiagnosticArmState& state, const TokenStream& value) {
  return quote<"#diag.eager_subdiagnostic(#handler, #value);">(
      {{"diag", state.diag()}, {"handler", state.target().handler()}, {"value", value}});
}

// The bare forms of `skip_arg`, `primary_span` and `subdiagnostic`.
DeriveResult<TokenStream> bare_field_attribute(const DiagnosticArmState& state, const AttributeNode& attribute,
                                               const MetaNode& content, const FieldContext& field,
                                               const TokenStream& value) {
  const Ident& name = attribute.name();
  if (name == "skip_arg") return TokenStream();
  if (name == "primary_span") {
    if (state.target().is_lint()) {
      return report_and_fail(invalid_attribute_error(attribute, content), help_primary_span_not_for_lints());
    }
    // Tests the payload type, so an `Option<Span>` or `Vec<Span>` field is judged by its `Span`.
    DERIVE_CHECK(require_span_type(attribute, *field.ty));
    return quote<"#diag.set_span(#value);">({{"diag", state.diag()}, {"value", value}});
  }
  // Only `subdiagnostic` is left, since the dispatcher sends just three names here. The declared
  // type is classified again because `field.ty` has already lost its wrapper. A `Vec` field in a
  // `Diagnostic` gets the eager call without asking for it; in a lint, which has no handler, it
  // gets the ordinary one.
  bool repeated = is_repeated(classify_field_type(field.binding->field->type));
  if (repeated && !state.target().is_lint()) return eager_subdiagnostic(state, value);
  return quote<"#diag.subdiagnostic(#value);">({{"diag", state.diag()}, {"value", value}});
}

DeriveResult<TokenStream> subdiagnostic_list(const DiagnosticArmState& state, const AttributeNode& attribute,
                                             const MetaNode& content, const TokenStream& value) {
  // The form is tested before the target, so a malformed list on a lint gets the hint about
  // `eager` and only a well-formed one is told that lints do not take it.
  if (!is_single_eager(content)) {
    return report_and_fail(invalid_attribute_error(attribute, content), help_only_eager());
  }
  if (state.target().is_lint()) {
    return report_and_fail(invalid_attribute_error(attribute, content), help_no_eager_on_lints());
  }
  return eager_subdiagnostic(state, value);
}

DeriveResult<TokenStream> kind_field_attribute(DiagnosticArmState& state, const AttributeNode& attribute,
                                               const FieldContext& field, const TokenStream& value) {
  DERIVE_TRY(std::optional<DiagnosticKind> read, kind_attribute_for_diagnostic(state, attribute));
  // An attribute that carries no kind, such as a doc comment, adds no statement and is no error.
  if (!read) return TokenStream();
  Ident method = ident(kind_method_fragment(read->kind));
  switch (read->kind.tag) {
    case SubdiagnosticKind::Label: {
      DERIVE_CHECK(require_span_type(attribute, *field.ty));
      return spanned_kind_call(state, value, method, read->slug);
    }
    case SubdiagnosticKind::Note:
    case SubdiagnosticKind::Help:
    case SubdiagnosticKind::Warning:
      // The type picks the call: `Span` attaches the message to that span, `()` adds it without
      // one. With `#[note]` on an `Option<()>` field, the payload is `()`, so the plain call is
      // made and the wrapper runs it only when the value is present.
      if (type_path_ends_with(*field.ty, {"vakto_span", "Span"})) {
        return spanned_kind_call(state, value, method, read->slug);
      }
      if (is_unit_type(*field.ty)) return plain_kind_call(state, method, read->slug);
      return report_field_type_error(attribute, "`Span` or `()`");
    // Takes no `value`: the suggestion code builds its own expressions from the field's binding,
    // since a tuple field needs two of them.
    case SubdiagnosticKind::Suggestion: return suggestion_field_code(state, field, std::move(*read));
    case SubdiagnosticKind::MultipartSuggestion: break;  // refused by the kind reader
  }
  return TokenStream();
}

TokenStream one_field_attribute(DiagnosticArmState& state, const AttributeNode& attribute, const FieldWrapper& wrapper,
                                const FieldContext& field) {
  if (is_doc_attribute(attribute)) return TokenStream();
  const Ident& binding = field.binding->ident;
  TokenStream code;
  // This case returns without the wrapper. For a `Vec<Span>` the result is a single
  // `diag.set_span(__binding_0.clone());`, where a loop would call `set_span` once per element.
  // The clone leaves the binding usable by the field's other attributes.
  if (attribute.name() == "primary_span" && is_repeated(wrapper)) {
    // One span for the whole list, so the list is passed as it is.
    TokenStream value = quote<"#binding.clone()">({{"binding", binding}});
    code_or_error_into(code, field_attribute_dispatch(state, attribute, field, value));
    return code;
  }
  TokenStream value{binding};
  code_or_error_into(code, field_attribute_dispatch(state, attribute, field, value));
  // The wrapper is given the same binding name that the inner statement uses for its value, so the
  // statement reads the same whether or not the field is wrapped.
  return wrap_field_code(wrapper, binding, std::move(code));
}

}  // namespace

TokenStream variant_body(DiagnosticArmState& state, const VariantShape& variant) {
  TokenStream body;
  for (const FieldBinding& binding : variant.bindings) {
    // Two passes keep every `set_arg` ahead of the statements made from attributes, wherever the
    // fields stand in the variant. A field whose only attribute is a doc comment falls into the
    // second pass, yields nothing there, and so is not a message argument.
    if (has_no_attributes(*binding.field)) body.append(plain_field_argument(state, binding));
  }
  for (const FieldBinding& binding : variant.bindings) {
    if (!has_no_attributes(*binding.field)) body.append(attributed_field_code(state, binding));
  }
  return body;
}

TokenStream plain_field_argument(const DiagnosticArmState& state, const FieldBinding& binding) {
  const FieldNode& field = *binding.field;
  if (!field.ident) {
    // A message names its arguments, so a positional field cannot be one.
    error_at(field.span(), "a field without a name cannot be a message argument")
        .help("name the field, or give it an attribute such as `#[skip_arg]`")
        .emit();
    return error_tokens(DeriveError::reported());
  }
  Ident name(field.ident->text(), field.ident->span);
  // A field `count` bound as `__binding_0` gives `diag.set_arg(stringify!(count), __binding_0);`,
  // so the argument's name in the message is the field's name.
  return quote<"#diag.set_arg(stringify!(#name), #binding);">(
      {{"diag", state.diag()}, {"name", name}, {"binding", binding.ident}});
}

TokenStream attributed_field_code(DiagnosticArmState& state, const FieldBinding& binding) {
  const FieldNode& field = *binding.field;
  FieldWrapper wrapper = classify_field_type(field.type);
  const TypeNode* inner = wrapped_type(wrapper);
  // `inner` is null for a field that is not wrapped, and the declared type is then used. The
  // context points into the binding and the field, so it must not outlive them.
  FieldContext context{&binding, inner ? inner : &field.type, field.span()};
  TokenStream code;
  for (const AttributeNode& attribute : field.attrs)
    code.append(one_field_attribute(state, attribute, wrapper, context));
  return code;
}

DeriveResult<TokenStream> field_attribute_dispatch(DiagnosticArmState& state, const AttributeNode& attribute,
                                                   const FieldContext& field, const TokenStream& value) {
  const Ident& name = attribute.name();
  // Every other name goes to the kind reader, which parses the content itself.
  if (name == "skip_arg" || name == "primary_span" || name == "subdiagnostic") {
    DERIVE_TRY_PARSE(MetaNode content, attribute.parse_meta());
    // Forms that match neither test, such as `skip_arg(...)` or `primary_span = "x"`, fall through
    // to the kind reader together with all other names.
    if (content.kind == MetaKind::Path) return bare_field_attribute(state, attribute, content, field, value);
    if (content.kind == MetaKind::List && name == "subdiagnostic") {
      return subdiagnostic_list(state, attribute, content, value);
    }
  }
  return kind_field_attribute(state, attribute, field, value);
}

TokenStream spanned_kind_call(const DiagnosticArmState& state, const TokenStream& value, const Ident& method,
                              const PathNode& slug) {
  // A method `label` becomes `span_label`. The new identifier keeps the old one's span, so
  // compiler messages about the call point to the same place.
  Ident spanned("span_" + std::string(method.text()), method.span);
  TokenStream message;
  push_message_path(message, slug);
  return quote<"#diag.#method(#value, #message);">(
      {{"diag", state.diag()}, {"method", spanned}, {"value", value}, {"message", message}});
}

}  // namespace vakto::diagnostics
