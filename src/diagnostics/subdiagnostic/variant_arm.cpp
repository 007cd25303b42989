/*
 * Writes the body of one match arm. The kind attributes are read first and summarized, then the
 * attributed fields fill the slots and the prelude of the shared SubdiagnosticArmState, and only
 * then are the calls for the kinds written from those slots. The order in which pieces are
 * generated differs from the order in which they are finally joined, because later steps still add
 * to the prelude that stands near the top of the arm.
 */
#include "src/diagnostics/subdiagnostic/variant_arm.h"

#include "platform/builder/quote.h"
#include "src/diagnostics/error/derive_error.h"
#include "src/diagnostics/subdiagnostic/call_tokens.h"
#include "src/diagnostics/subdiagnostic/field_attributes.h"
#include "src/diagnostics/utils/attribute_tests.h"

namespace vakto::diagnostics {

namespace {

// `let mut suggestions = Vec::new();`
void push_suggestions_vector(TokenStream& out) {
  const Span site = Span::call_site();
  out.push(Ident("let", site));
  out.push(Ident("mut", site));
  out.push(Ident("suggestions", site));
  out.push(Punct{'=', Spacing::Alone, site});
  out.push(Ident("Vec", site));
  push_op(out, "::", site);
  out.push(Ident("new", site));
  out.push(Group(Delimiter::Parenthesis, TokenStream{}, site));
  out.push(Punct{';', Spacing::Alone, site});
}

// The applicability of one suggestion kind: its own, else the
// `#[applicability]` field's (which serves only the first kind that asks),
// else unspecified.
TokenStream kind_applicability(SubdiagnosticArmState& state, const SubdiagnosticKind& kind) {
  TokenStream out;
  // A fixed value leaves the slot untouched for a later kind. With a first suggestion that is
  // fixed and two more that are not, the second takes the field's binding and the third finds the
  // slot empty and becomes unspecified.
  if (const ApplicabilityKeyword* fixed = kind.fixed_applicability.peek_value()) {
    applicability_tokens(*fixed, out);
  } else if (std::optional<TokenStream> field = state.applicability_slot.take_value()) {
    out = std::move(*field);
  } else {
    applicability_tokens(ApplicabilityKeyword::Unspecified, out);
  }
  return out;
}

// The statement that adds one kind to the diagnostic, or `unreachable!();`
// after the report when the kind needs a primary span that the variant lacks.
void push_kind_call(TokenStream& out, SubdiagnosticArmState& state, SubdiagnosticKindEntry& entry, const Ident* span) {
  SubdiagnosticKind& kind = entry.kind;
  // The presence of a primary span picks the method as well as the arguments: the same fragment is
  // used with or without the `span_` prefix.
  Ident name((span ? "span_" : "") + std::string(kind_method_fragment(kind)), Span::call_site());
  const Ident& diag = state.parent.diag;
  const Ident message("__message", Span::call_site());
  CallArgs args;
  // The arguments are positional: span, message, then what the kind adds. A plain suggestion ends
  // up as `(SPAN, __message, CODE, APPLICABILITY, STYLE)`. A multipart one has its spans inside
  // `suggestions` and takes none here.
  if (span && kind.tag != SubdiagnosticKind::MultipartSuggestion) args.add(*span);
  args.add(message);
  switch (kind.tag) {
    case SubdiagnosticKind::Label:
      if (!span) {
        error_at(state.type_span, "label without `#[primary_span]` field").emit();
        return push_unreachable_statement(out);
      }
      break;
    case SubdiagnosticKind::Note:
    case SubdiagnosticKind::Help:
    case SubdiagnosticKind::Warning: break;
    case SubdiagnosticKind::Suggestion: {
      // Appending here is early enough, because subdiagnostic_arm_body copies the prelude into the
      // body after the calls have been generated.
      state.format_prelude.append(kind.code_statement);
      const TokenStream applicability = kind_applicability(state, kind);
      if (!span) {
        error_at(state.type_span, "suggestion without `#[primary_span]` field").emit();
        // The gathered arguments are dropped. The message statement for this kind is already in
        // `out`, and `unreachable!();` takes the place of the call.
        return push_unreachable_statement(out);
      }
      args.add(kind.code_ident).add(applicability).add(style_tokens(kind.style));
      break;
    }
    case SubdiagnosticKind::MultipartSuggestion: {
      const TokenStream applicability = kind_applicability(state, kind);
      // Unlike a missing span, this does not replace the call: it is still written, with the
      // `suggestions` vector that the arm declares for multipart kinds.
      if (!state.saw_suggestion_part)
        error_at(state.type_span, "multipart suggestion without any `#[suggestion_part(...)]` fields").emit();
      args.add(Ident("suggestions", Span::call_site())).add(applicability).add(style_tokens(kind.style));
      break;
    }
  }
  push_method_statement(out, diag, std::move(name), std::move(args));
}

}  // namespace

TokenStream subdiagnostic_arm(const SubdiagnosticDeriveContext& context, const DeriveShape& shape, Span type_span,
                              const VariantShape& variant) {
  const ItemNode& item = shape_input_item(shape);
  // A struct has no variant node, so its kinds come from the attributes of the item itself. The
  // field map is filled here because reading the kind attributes already needs it to resolve
  // placeholders in suggestion code.
  SubdiagnosticArmState state{
      .parent = context,
      .variant = variant,
      .kind_attributes = variant.variant ? variant.variant->attrs : item.attrs,
      .type_span = type_span,
      .format_prelude = {},
      .field_map = collect_field_bindings(variant),
      .primary_span_slot = {},
      .applicability_slot = {},
      .saw_suggestion_part = false,
      .in_enum = item.kind == ItemKind::Enum,
  };
  DeriveResult<TokenStream> body = subdiagnostic_arm_body(state);
  if (!body) return error_tokens(body.error());
  return std::move(body).value();
}

DeriveResult<std::vector<SubdiagnosticKindEntry>> collect_subdiagnostic_kinds(SubdiagnosticArmState& state) {
  std::vector<SubdiagnosticKindEntry> kinds;
  for (const AttributeNode& attribute : state.kind_attributes) {
    DERIVE_TRY(std::optional<KindAttribute> read, read_kind_attribute(attribute, state.field_map));
    // An empty result without an error means that the attribute describes no kind, so it is passed
    // over and does not count as a missing slug.
    if (!read) continue;
    if (!read->slug) {
      return report_and_fail(error_at(attribute.span(), "diagnostic slug must be first argument of a `#[" +
                                                            attribute.name().to_string() + "(...)]` attribute"));
    }
    kinds.push_back({std::move(read->kind), std::move(*read->slug)});
  }
  return kinds;
}

KindSummary summarize_kinds(const std::vector<SubdiagnosticKindEntry>& kinds) {
  KindSummary summary;
  for (const SubdiagnosticKindEntry& entry : kinds) {
    const SubdiagnosticKind& kind = entry.kind;
    // A single suggestion without its own applicability clears the flag. Labels, notes and the
    // like have no say in it.
    if (kind.is_suggestion() && !kind.fixed_applicability.has_value()) summary.all_fixed_applicability = false;
    if (kind.tag == SubdiagnosticKind::MultipartSuggestion) {
      summary.any_multipart = true;
    } else {
      summary.only_multipart = false;
    }
    if (kind.tag == SubdiagnosticKind::Suggestion) summary.any_plain_suggestion = true;
  }
  return summary;
}

TokenStream emit_plain_field_arg(const SubdiagnosticArmState& state, const FieldBinding& binding) {
  const FieldNode& field = binding_field_node(binding);
  // The error tokens stand in for this field's statement alone, and the remaining fields are still
  // processed.
  if (!field.ident) {
    // A message names its arguments, so a positional field cannot be one.
    return error_tokens(report_and_fail(error_at(field.span(), "a field without a name cannot be a message argument"),
                                        {"name the field, or give it an attribute such as `#[skip_arg]`"}));
  }
  const Span site = Span::call_site();
  // The name inside `stringify!` keeps the field's own span, while the tokens around it use the
  // call site. A field `count` gives `diag.set_arg(stringify!(count), BINDING);`.
  TokenStream stringify{
      Ident("stringify", site), Punct{'!', Spacing::Alone, site},
      Group(Delimiter::Parenthesis, TokenStream{Ident(field.ident->text(), field.ident->span)}, site)};
  CallArgs args;
  args.add(stringify).add(binding.ident);
  TokenStream out;
  push_method_statement(out, state.parent.diag, Ident("set_arg", site), std::move(args));
  return out;
}

DeriveResult<TokenStream> subdiagnostic_arm_body(SubdiagnosticArmState& state) {
  DERIVE_TRY(std::vector<SubdiagnosticKindEntry> kinds, collect_subdiagnostic_kinds(state));
  // An enum variant may go without a kind and then adds nothing; its field attributes are not even
  // read. A struct has no other variant that could supply one, so there it is an error.
  if (kinds.empty()) {
    if (state.in_enum) return TokenStream{};
    return report_and_fail(error_at(state.variant.name.span, "subdiagnostic kind not specified"));
  }
  const KindSummary summary = summarize_kinds(kinds);

  // Has to run before the calls are generated: it fills the span and applicability slots and sets
  // saw_suggestion_part, all of which push_kind_call reads.
  TokenStream attributed;
  for (const FieldBinding& binding : state.variant.bindings)
    if (!has_no_attributes(binding_field_node(binding)))
      attributed.append(emit_field_attributes(state, binding, summary));

  const Ident* span = state.primary_span_slot.peek_value();
  TokenStream calls;
  for (SubdiagnosticKindEntry& entry : kinds) {
    // Each kind declares `__message` anew. Rust lets the later `let` shadow the earlier one, so
    // every call uses the message written just before it.
    push_message_statement(calls, state.parent.f, state.parent.diag, entry.slug.to_token_stream());
    push_kind_call(calls, state, entry, span);
  }

  TokenStream plain;
  for (const FieldBinding& binding : state.variant.bindings)
    if (has_no_attributes(binding_field_node(binding))) plain.append(emit_plain_field_arg(state, binding));

  // The order here is what makes the generated Rust valid. `suggestions` and the `__code_N` texts
  // must exist before the attributed code pushes them. The prelude must also precede the `set_arg`
  // calls, since formatting only borrows a field, whereas passing it as an argument moves it
  // unless its type is Copy. The calls come last because they use everything above.
  TokenStream body;
  if (summary.any_multipart) push_suggestions_vector(body);
  body.append(state.format_prelude);
  body.append(attributed);
  body.append(plain);
  body.append(calls);
  return body;
}

}  // namespace vakto::diagnostics
