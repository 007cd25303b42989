#include "src/diagnostics/subdiagnostic/variant_arm.h"

#include "platform/builder/quote.h"
#include "src/diagnostics/error/derive_error.h"
#include "src/diagnostics/subdiagnostic/field_attributes.h"
#include "src/diagnostics/utils/attribute_tests.h"

namespace vakto::diagnostics {

namespace {

// The applicability of one suggestion kind: its own, else the
// `#[applicability]` field's (which serves only the first kind that asks),
// else unspecified.
TokenStream kind_applicability(SubdiagnosticArmState& state, const SubdiagnosticKind& kind) {
  TokenStream out;
  if (const ApplicabilityKeyword* fixed = kind.fixed_applicability.peek_value()) {
    applicability_tokens(*fixed, out);
  } else if (std::optional<TokenStream> field = state.applicability_slot.take_value()) {
    out = std::move(*field);
  } else {
    applicability_tokens(ApplicabilityKeyword::Unspecified, out);
  }
  return out;
}

// `let __message = f(diag, vakto_errors::fluent::SLUG.into());`
void push_message_statement(TokenStream& out, const SubdiagnosticArmState& state, const PathNode& slug) {
  TokenStream slug_tokens = slug.to_token_stream();
  quote_into(out, "let __message = #f(#diag, vakto_errors::fluent::#slug.into());",
             {{"f", state.parent.f}, {"diag", state.parent.diag}, {"slug", slug_tokens}});
}

// The statement that adds one kind to the diagnostic, or `unreachable!();`
// after the report when the kind needs a primary span that the variant lacks.
void push_kind_call(TokenStream& out, SubdiagnosticArmState& state, SubdiagnosticKindEntry& entry,
                    const Ident* span) {
  SubdiagnosticKind& kind = entry.kind;
  const Ident name((span ? "span_" : "") + std::string(kind_method_fragment(kind)), Span::call_site());
  const Ident& diag = state.parent.diag;
  auto missing_span = [&](const char* message) {
    error_at(state.type_span, message).emit();
    quote_into(out, "unreachable!();");
  };
  switch (kind.tag) {
    case SubdiagnosticKind::Label:
      if (!span) return missing_span("label without `#[primary_span]` field");
      quote_into(out, "#diag.#name(#span, __message);", {{"diag", diag}, {"name", name}, {"span", *span}});
      return;
    case SubdiagnosticKind::Note:
    case SubdiagnosticKind::Help:
    case SubdiagnosticKind::Warning:
      if (span) {
        quote_into(out, "#diag.#name(#span, __message);", {{"diag", diag}, {"name", name}, {"span", *span}});
      } else {
        quote_into(out, "#diag.#name(__message);", {{"diag", diag}, {"name", name}});
      }
      return;
    case SubdiagnosticKind::Suggestion: {
      state.format_prelude.append(std::move(kind.code_statement));
      const TokenStream applicability = kind_applicability(state, kind);
      const TokenStream style = style_tokens(kind.style);
      if (!span) return missing_span("suggestion without `#[primary_span]` field");
      quote_into(out, "#diag.#name(#span, __message, #code, #applicability, #style);",
                 {{"diag", diag},
                  {"name", name},
                  {"span", *span},
                  {"code", kind.code_ident},
                  {"applicability", applicability},
                  {"style", style}});
      return;
    }
    case SubdiagnosticKind::MultipartSuggestion: {
      const TokenStream applicability = kind_applicability(state, kind);
      const TokenStream style = style_tokens(kind.style);
      if (!state.saw_suggestion_part)
        error_at(state.type_span, "multipart suggestion without any `#[suggestion_part(...)]` fields").emit();
      quote_into(out, "#diag.#name(__message, suggestions, #applicability, #style);",
                 {{"diag", diag}, {"name", name}, {"applicability", applicability}, {"style", style}});
      return;
    }
  }
}

}  // namespace

TokenStream subdiagnostic_arm(const SubdiagnosticDeriveContext& context, const DeriveShape& shape,
                              const VariantShape& variant) {
  const ItemNode& item = shape_input_item(shape);
  SubdiagnosticArmState state{
      .parent = context,
      .variant = variant,
      .kind_attributes = variant.variant ? variant.variant->attrs : item.attrs,
      .type_span = item.span(),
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
  if (!field.ident) {
    // A message argument is known by its field's name, which a tuple field
    // does not have.
    HostDiagnostic diagnostic = error_at(field.span(), "a field without a name cannot be a message argument");
    diagnostic.help("mark the field `#[skip_arg]` or give it a field attribute");
    diagnostic.emit();
    return {};
  }
  const Ident name(field.ident->text, field.ident->span);
  return quote("#diag.set_arg(stringify!(#name), #binding);",
               {{"diag", state.parent.diag}, {"name", name}, {"binding", binding.ident}});
}

DeriveResult<TokenStream> subdiagnostic_arm_body(SubdiagnosticArmState& state) {
  DERIVE_TRY(std::vector<SubdiagnosticKindEntry> kinds, collect_subdiagnostic_kinds(state));
  if (kinds.empty()) {
    if (state.in_enum) return TokenStream{};
    return report_and_fail(error_at(state.variant.name.span, "subdiagnostic kind not specified"));
  }
  const KindSummary summary = summarize_kinds(kinds);

  TokenStream attributed;
  for (const FieldBinding& binding : state.variant.bindings)
    if (!has_no_attributes(binding_field_node(binding)))
      attributed.append(emit_field_attributes(state, binding, summary));

  const Ident* span = state.primary_span_slot.peek_value();
  TokenStream calls;
  for (SubdiagnosticKindEntry& entry : kinds) {
    push_message_statement(calls, state, entry.slug);
    push_kind_call(calls, state, entry, span);
  }

  TokenStream plain;
  for (const FieldBinding& binding : state.variant.bindings)
    if (has_no_attributes(binding_field_node(binding))) plain.append(emit_plain_field_arg(state, binding));

  TokenStream body;
  if (summary.any_multipart) quote_into(body, "let mut suggestions = Vec::new();");
  body.append(std::move(state.format_prelude));
  body.append(std::move(attributed));
  body.append(std::move(plain));
  body.append(std::move(calls));
  return body;
}

}  // namespace vakto::diagnostics
