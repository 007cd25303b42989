/*
 * Turns the attributes on one field into generated code and into entries in the arm's shared
 * state. Each attribute is parsed, sent to the bare or the list handler by its form, and its code
 * is then wrapped for an optional or list field. A primary span or an applicability yields no code
 * of its own: its binding waits in a slot that the arm reads when it writes the calls. A
 * suggestion part yields a push onto `suggestions` and puts its text in the format prelude. The
 * kind summary must be complete beforehand, since it decides which attributes are valid.
 */
#include "src/diagnostics/subdiagnostic/field_attributes.h"

#include "platform/builder/quote.h"
#include "src/diagnostics/error/attribute_errors.h"
#include "src/diagnostics/error/derive_error.h"
#include "src/diagnostics/subdiagnostic/call_tokens.h"
#include "src/diagnostics/utils/attribute_tests.h"
#include "src/diagnostics/utils/code_ident.h"
#include "src/diagnostics/utils/code_statement.h"
#include "src/diagnostics/utils/field_type.h"

namespace vakto::diagnostics {

namespace {

constexpr const char* kPartWithoutCode = "`#[suggestion_part(...)]` attribute without `code = \"...\"`";

// What one attribute's code is made from.
struct FieldData {
  // Both references lead to data reached through the field binding, so a FieldData is meant to
  // live no longer than the emit_field_attributes call that builds it.
  const Ident& binding;
  const TypeNode& type;  // the payload of an optional or list field, else the field's type
  bool repeated;         // a list field
};

// The attribute names that the help on valid field attributes lists.
std::string valid_attribute_names(const KindSummary& summary) {
  // A variant with just a label gives `primary_span`; one with just a multipart suggestion gives
  // `suggestion_part`.
  std::string names;
  if (summary.any_multipart) names = "suggestion_part";
  if (!summary.only_multipart) {
    if (!names.empty()) names += ", ";
    names += "primary_span";
  }
  return names;
}

void emit_with_help(HostDiagnostic diagnostic, std::string help) {
  diagnostic.help(std::move(help));
  diagnostic.emit();
}

// The bare forms: problems are emitted and leave empty code, except a field
// type that does not fit, which fails the attribute.
DeriveResult<TokenStream> field_attribute_bare(SubdiagnosticArmState& state, const KindSummary& summary,
                                               const AttributeNode& attribute, const MetaNode& content,
                                               const FieldData& field) {
  const Ident& name = attribute.name();
  // No code is needed: having an attribute at all is what keeps a field out of the `set_arg`
  // calls, which the arm writes for fields without any.
  if (name == "skip_arg") return TokenStream{};
  if (name == "primary_span") {
    // The parts of a multipart suggestion bring their own spans. The slot stays empty here, so the
    // other kinds of such a variant get no primary span either.
    if (summary.any_multipart) {
      emit_with_help(invalid_attribute_error(attribute, content),
                     "multipart suggestions use one or more `#[suggestion_part]`s rather than one `#[primary_span]`");
      return TokenStream{};
    }
    DERIVE_CHECK(require_span_type(attribute, field.type));
    // The arm reads this slot after it has gone through the fields, so the field may stand
    // anywhere among them.
    state.primary_span_slot.store_once(field.binding, attribute.span());
    return TokenStream{};
  }
  if (name == "suggestion_part") {
    // Set although the attribute is wrong, so that the arm does not also report a multipart
    // suggestion without parts.
    state.saw_suggestion_part = true;
    if (summary.any_multipart) {
      error_at(attribute.span(), kPartWithoutCode).emit();
    } else {
      emit_with_help(invalid_attribute_error(attribute, content),
                     "`#[suggestion_part(...)]` is only valid in multipart suggestions, use `#[primary_span]` instead");
    }
    return TokenStream{};
  }
  if (name == "applicability") {
    if (summary.any_multipart || summary.any_plain_suggestion) {
      DERIVE_CHECK(require_applicability_type(attribute, field.type));
      // This report does not stop the binding from being stored. It then stays unread, because
      // kind_applicability prefers a kind's own fixed value.
      if (summary.all_fixed_applicability) {
        error_at(attribute.span(),
                 "`#[applicability]` has no effect if all `#[suggestion]`/`#[multipart_suggestion]` attributes have "
                 "a static `applicability = \"...\"`")
            .emit();
      }
      state.applicability_slot.store_once(TokenStream{field.binding}, attribute.span());
    } else {
      error_at(attribute.span(), "`#[applicability]` is only valid on suggestions").emit();
    }
    return TokenStream{};
  }
  emit_with_help(invalid_attribute_error(attribute, content),
                 std::move(help_valid_field_attributes(valid_attribute_names(summary)).help));
  return TokenStream{};
}

// `#[suggestion_part(code = "...")]` of a multipart suggestion: one part,
// `suggestions.push((BINDING, CODE));`, with its code statement in the
// prelude.
DeriveResult<TokenStream> suggestion_part(SubdiagnosticArmState& state, const AttributeNode& attribute,
                                          const MetaNode& content, const FieldData& field) {
  // Comes before the checks that can fail: a part with a wrong type or a bad argument still counts
  // as present, which spares the user a second error.
  state.saw_suggestion_part = true;
  DERIVE_CHECK(require_span_type(attribute, field.type));
  SpannedSlot<std::pair<Ident, TokenStream>> code;
  for (const NestedMetaNode& element : content.nested) {
    if (!element.is_meta()) return report_and_fail(invalid_nested_attribute_error(attribute, element));
    if (!(element.meta->name() == "code"))
      return report_and_fail(invalid_nested_attribute_error(attribute, element), help_code_only_nested());
    // A repeated `code` item draws an identifier too, and its template is still checked. The
    // statement has to be built before the identifier is moved into the slot.
    Ident code_ident = fresh_code_ident();
    TokenStream statement = build_code_statement(code_ident, *element.meta, state.field_map, false);
    code.store_once({std::move(code_ident), std::move(statement)}, element.span());
  }
  std::optional<std::pair<Ident, TokenStream>> taken = code.take_value();
  if (!taken) {
    error_at(attribute.span(), kPartWithoutCode).emit();
    return TokenStream{};
  }
  auto& [code_ident, statement] = *taken;
  // The prelude lies outside the `if let` or `for` that goes around this field's code, so the text
  // is formatted once, however many spans the field holds.
  state.format_prelude.append(statement);
  const Span site = Span::call_site();
  TokenStream part{field.binding, Punct{',', Spacing::Alone, site}, std::move(code_ident)};
  // The loop body of a list field can run many times, and Rust would reject moving the same String
  // out on each pass. With binding B the result is `for B in B { suggestions.push((B,
  // __code_0.clone())); }`. An optional field runs its body at most once and can move the text.
  if (field.repeated) {
    part.push(Punct{'.', Spacing::Alone, site});
    part.push(Ident("clone", site));
    part.push(Group(Delimiter::Parenthesis, TokenStream{}, site));
  }
  CallArgs args;
  // The pair gets parentheses of its own before it becomes an argument, so `push` receives one
  // tuple, `push((B, CODE))`, and not two arguments.
  args.add(Group(Delimiter::Parenthesis, part, site));
  TokenStream out;
  push_method_statement(out, Ident("suggestions", site), Ident("push", site), std::move(args));
  return out;
}

// The list forms: every problem fails the attribute, except a part without
// code.
DeriveResult<TokenStream> field_attribute_list(SubdiagnosticArmState& state, const KindSummary& summary,
                                               const AttributeNode& attribute, const MetaNode& content,
                                               const FieldData& field) {
  if (attribute.name() == "suggestion_part") {
    if (summary.any_multipart) return suggestion_part(state, attribute, content, field);
    return report_and_fail(invalid_attribute_error(attribute, content), help_suggestion_part_multipart_only());
  }
  return report_and_fail(invalid_attribute_error(attribute, content),
                         help_valid_field_attributes(valid_attribute_names(summary)));
}

DeriveResult<TokenStream> field_attribute_code(SubdiagnosticArmState& state, const KindSummary& summary,
                                               const AttributeNode& attribute, const FieldData& field) {
  DERIVE_TRY_PARSE(const MetaNode content, attribute.parse_meta());
  switch (content.kind) {
    case MetaKind::Path: return field_attribute_bare(state, summary, attribute, content, field);
    case MetaKind::List: return field_attribute_list(state, summary, attribute, content, field);
    case MetaKind::NameValue: break;
  }
  // Reached by the `#[name = value]` form, which is refused whatever the name is.
  return report_and_fail(invalid_attribute_error(attribute, content));
}

}  // namespace

TokenStream emit_field_attributes(SubdiagnosticArmState& state, const FieldBinding& binding,
                                  const KindSummary& summary) {
  const FieldNode& field = binding_field_node(binding);
  const FieldWrapper wrapper = classify_field_type(field.type);
  // For an `Option<Span>` field the type passed on is `Span`, so the type checks look at the
  // payload and not at the wrapper.
  const FieldData data{binding.ident, wrapper.inner ? *wrapper.inner : field.type, is_repeated(wrapper)};
  TokenStream out;
  for (const AttributeNode& attribute : field.attrs) {
    if (is_doc_attribute(attribute)) continue;
    DeriveResult<TokenStream> code = field_attribute_code(state, summary, attribute, data);
    TokenStream tokens = code ? std::move(code).value() : error_tokens(code.error());
    out.append(wrap_field_code(wrapper, binding.ident, std::move(tokens)));
  }
  return out;
}

}  // namespace vakto::diagnostics
