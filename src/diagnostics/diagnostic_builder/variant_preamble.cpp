/*
 * Turns the attributes on an enum variant, or on the struct itself, into the statements that open
 * its arm. `variant_preamble` walks them in order and hands each to `type_attribute_code`, which
 * skips doc attributes, sends `diag` through `diag_attribute_code` to `diag_items`, and gives
 * other names to the kind reader. Tokens come back as return values, while the slug and the
 * presence of a code are left in slots of the shared arm state. `fill_slug_quietly` repeats just
 * the slug part of this walk, so its conditions must stay in step with those of
 * `diag_attribute_code`.
 */
#include "src/diagnostics/diagnostic_builder/variant_preamble.h"

#include "platform/builder/quote.h"
#include "platform/syntax/literal.h"
#include "src/diagnostics/diagnostic_builder/diagnostic_kinds.h"
#include "src/diagnostics/error/attribute_errors.h"
#include "src/diagnostics/utils/attribute_tests.h"

namespace vakto::diagnostics {

namespace {

// A struct has no `variant.variant`; its attributes are then taken from the item the parent holds.
const ArenaVector<AttributeNode>& variant_attributes(const DiagnosticArmState& state, const VariantShape& variant) {
  return variant.variant ? variant.variant->attrs : state.parent->shape.item->attrs;
}

// True for `slug` or `a::b`, false for a literal, `a(...)` and `a = ...`. The literal case is
// ruled out before `meta` is followed.
bool is_bare_path(const NestedMetaNode& element) { return element.is_meta() && element.meta->kind == MetaKind::Path; }

// The elements of `#[diag(...)]` after the slug; each problem is reported and
// reading goes on.
TokenStream diag_items(DiagnosticArmState& state, const AttributeNode& attribute, const MetaNode& content,
                       size_t first) {
  TokenStream code;
  const auto& items = content.nested.items();
  // `first` is 1 when the head was taken as the slug and 0 when it was a name-value, so in
  // `#[diag(code = "E1")]` the head itself is still read here as an item.
  for (size_t i = first; i < items.size(); ++i) {
    const NestedMetaNode& item = items[i];
    if (!item.is_meta()) {
      invalid_nested_attribute_error(attribute, item).emit();
      continue;
    }
    const MetaNode& meta = *item.meta;
    if (meta.kind == MetaKind::Path) {
      invalid_nested_attribute_error(attribute, item).help("diagnostic slug must be the first argument").emit();
      continue;
    }
    // Stays empty for a list and for a value that `from_literal` does not accept. Because this is
    // tested before the name, `other(...)` gets the bare error, while `other = "x"` reaches the
    // help about `code`.
    std::optional<StrLiteralNode> value;
    if (meta.kind == MetaKind::NameValue) value = StrLiteralNode::from_literal(meta.value->literal);
    if (!value) {
      invalid_nested_attribute_error(attribute, item).emit();
      continue;
    }
    if (meta.name() != "code") {
      invalid_nested_attribute_error(attribute, item)
          .help("only `code` is a valid nested attributes following the slug")
          .emit();
      continue;
    }
    // The slot receives a marker and the span, not the text; the text goes straight into the
    // generated call below.
    state.code_slot.store_once(Given{}, value->span());
    quote_into<"#diag.code(vakto_errors::DiagnosticId::Error(#code.to_string()));">(
        code, {{"diag", state.diag()}, {"code", Literal::string(value->value)}});
  }
  return code;
}

DeriveResult<TokenStream> diag_attribute_code(DiagnosticArmState& state, const AttributeNode& attribute,
                                              const MetaNode& content) {
  // `#[diag]` and `#[diag = "x"]` end here, before any item is looked at.
  if (content.kind != MetaKind::List) return report_and_fail(invalid_attribute_error(attribute, content));
  const auto& items = content.nested.items();
  // Must precede `front()`, which needs at least one item.
  if (items.empty()) return report_and_fail(invalid_attribute_error(attribute, content), help_slug_required());
  const NestedMetaNode& head = items.front();
  // A bare path fills the slug slot and is skipped by `diag_items`. A name-value head passes with
  // `first` still 0 and the slug slot untouched; a literal or a list fails the whole attribute.
  size_t first = 0;
  if (is_bare_path(head)) {
    state.slug_slot.store_once(head.meta->path, head.meta->path.span());
    first = 1;
  } else if (!head.is_meta() || head.meta->kind == MetaKind::List) {
    return report_and_fail(invalid_nested_attribute_error(attribute, head), help_slug_required());
  }
  return diag_items(state, attribute, content, first);
}

}  // namespace

DeriveResult<TokenStream> type_attribute_code(DiagnosticArmState& state, const AttributeNode& attribute) {
  if (is_doc_attribute(attribute)) return TokenStream();
  if (attribute.name() == "diag") {
    DERIVE_TRY_PARSE(MetaNode content, attribute.parse_meta());
    return diag_attribute_code(state, attribute, content);
  }
  // The kind reader parses the content itself, with the same error.
  DERIVE_TRY(std::optional<DiagnosticKind> read, kind_attribute_for_diagnostic(state, attribute));
  // No kind means the attribute adds nothing to the arm, which is not an error.
  if (!read) return TokenStream();
  // A multipart suggestion never comes back: the kind reader refuses it.
  if (read->kind.tag == SubdiagnosticKind::Label || read->kind.tag == SubdiagnosticKind::Suggestion) {
    // The content is parsed again because the message depends on its form: `#[label]` and
    // `#[label(...)]` are worded differently.
    DERIVE_TRY_PARSE(MetaNode content, attribute.parse_meta());
    return report_and_fail(invalid_attribute_error(attribute, content), help_fields_only());
  }
  return plain_kind_call(state, ident(kind_method_fragment(read->kind)), read->slug);
}

TokenStream variant_preamble(DiagnosticArmState& state, const VariantShape& variant) {
  TokenStream code;
  for (const AttributeNode& attribute : variant_attributes(state, variant)) {
    DeriveResult<TokenStream> one = type_attribute_code(state, attribute);
    if (one) {
      code.append(*one);
    } else {
      error_tokens_into(code, one.error());
    }
  }
  quote_into<";">(code);
  return code;
}

void fill_slug_quietly(DiagnosticArmState& state, const VariantShape& variant) {
  for (const AttributeNode& attribute : variant_attributes(state, variant)) {
    // Tested before each attribute, so the first slug found ends the walk and a slot filled
    // beforehand is left alone.
    if (state.slug_slot.has_value()) return;
    if (is_doc_attribute(attribute) || attribute.name() != "diag") continue;
    ParseResult<MetaNode> content = attribute.parse_meta();
    // What would be an error in the first walk is passed over here: a failed parse, a form other
    // than a list, or an empty list, which has no `front()`.
    if (!content || content->kind != MetaKind::List || content->nested.empty()) continue;
    const NestedMetaNode& head = content->nested.items().front();
    if (is_bare_path(head)) state.slug_slot.store_once(head.meta->path, head.meta->path.span());
  }
}

}  // namespace vakto::diagnostics
