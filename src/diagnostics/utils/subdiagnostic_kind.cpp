/*
 * Reads one attribute into a kind, its optional slug and its suggestion settings.
 * read_kind_attribute picks the tag from the name, settles the forms without a list itself and
 * hands list items to read_kind_items, which fills the kind in place. SpannedSlot makes the first
 * value of a repeated item win. Problems that end the reading return through report_and_fail; the
 * others are emitted and the item is skipped or given a default, so one pass can show several
 * errors.
 */
#include "src/diagnostics/utils/subdiagnostic_kind.h"

#include <array>

#include "src/diagnostics/error/attribute_errors.h"
#include "src/diagnostics/utils/attribute_tests.h"
#include "src/diagnostics/utils/code_ident.h"
#include "src/diagnostics/utils/code_statement.h"

namespace vakto::diagnostics {

namespace {

constexpr std::string_view kMissingCode = "suggestion without `code = \"...\"`";

// The kind that an attribute name selects. A suggestion name with a style
// suffix is still accepted, after an error that points at the style item.
std::optional<SubdiagnosticKind::Tag> kind_from_name(std::string_view name, std::string_view& style_suffix) {
  // These names must match whole and leave `style_suffix` untouched, so `label_short` selects no
  // kind.
  static constexpr std::array<std::pair<std::string_view, SubdiagnosticKind::Tag>, 4> kPlain{{
      {"label", SubdiagnosticKind::Label},
      {"note", SubdiagnosticKind::Note},
      {"help", SubdiagnosticKind::Help},
      {"warning", SubdiagnosticKind::Warning},
  }};
  for (const auto& [text, tag] : kPlain)
    if (name == text) return tag;
  for (auto [prefix, tag] :
       {std::pair{std::string_view("suggestion"), SubdiagnosticKind::Suggestion},
        std::pair{std::string_view("multipart_suggestion"), SubdiagnosticKind::MultipartSuggestion}}) {
    // The bare name passes as well, because the empty suffix means Normal. A remainder that is no
    // known suffix, as in `suggestion_foo`, selects nothing.
    if (name.starts_with(prefix) && style_from_suffix(name.substr(prefix.size()))) {
      // This is a view into the caller's text, which must outlive it.
      style_suffix = name.substr(prefix.size());
      return tag;
    }
  }
  return std::nullopt;
}

// "Use `#[suggestion(..., style = \"short\")]` instead" on the error for an
// old suffixed name.
void report_style_suffix(const AttributeNode& attribute, const MetaNode& content, std::string_view base,
                         std::string_view suffix) {
  HostDiagnostic diagnostic = invalid_attribute_error(attribute, content);
  std::string help = "Use `#[";
  help += base;
  help += "(..., style = \"";
  // The dereference relies on kind_from_name having accepted this suffix already.
  help += style_keyword_text(*style_from_suffix(suffix));
  help += "\")]` instead";
  diagnostic.help(std::move(help));
  diagnostic.emit();
}

bool is_bare_path(const NestedMetaNode& item) { return item.is_meta() && item.meta->kind == MetaKind::Path; }

// The string value of `name = "..."`, or nothing for any other form.
std::optional<StrLiteralNode> string_value(const MetaNode& item) {
  if (item.kind != MetaKind::NameValue || !item.value || item.value->kind != LiteralKind::Str) return std::nullopt;
  return StrLiteralNode::from_literal(item.value->literal);
}

std::string_view nested_help(const SubdiagnosticKind& kind) {
  switch (kind.tag) {
    case SubdiagnosticKind::Suggestion: return "only `style`, `code` and `applicability` are valid nested attributes";
    case SubdiagnosticKind::MultipartSuggestion: return "only `style` and `applicability` are valid nested attributes";
    default: return "";
  }
}

// Reads the items after the slug of a list-form kind attribute into `kind`.
// Only a bare path (a misplaced slug) fails the attribute.
DeriveStatus read_kind_items(const AttributeNode& attribute, const MetaNode& content, size_t first,
                             SubdiagnosticKind& kind, const FieldBindingMap& fields) {
  // Both values wait in local slots because the kind's own `style` and `code_statement` cannot
  // tell a given value from a default.
  SpannedSlot<StyleKeyword> style;
  SpannedSlot<TokenStream> code;
  for (size_t i = first; i < content.nested.size(); ++i) {
    const NestedMetaNode& item = content.nested[i];
    if (!item.is_meta()) {
      invalid_nested_attribute_error(attribute, item).emit();
      continue;
    }
    // A slug is taken only at the front of the list, where the caller has already consumed it, so
    // a bare path met here is out of place.
    if (item.meta->kind == MetaKind::Path)
      return report_and_fail(invalid_nested_attribute_error(attribute, item), help_slug_first());
    const Span item_span = item.span();
    const Ident& item_name = item.meta->name();
    const std::optional<StrLiteralNode> value = string_value(*item.meta);
    // `code` on a kind other than a plain suggestion, multipart included, drops to the last branch
    // and is reported as invalid there.
    if (item_name == "code" && kind.tag == SubdiagnosticKind::Suggestion) {
      // The statement is built before the slot is checked, so a repeated `code` is still processed
      // and then discarded.
      code.store_once(build_code_statement(kind.code_ident, *item.meta, fields, true), item_span);
    } else if (item_name == "applicability" && kind.is_suggestion()) {
      if (!value) {
        invalid_nested_attribute_error(attribute, item).emit();
        continue;
      }
      std::optional<ApplicabilityKeyword> parsed = parse_applicability(value->value);
      if (!parsed) error_at(item_span, "invalid applicability").emit();
      // An unknown keyword still fills the slot, as Unspecified, so a second `applicability` after
      // it counts as a repetition.
      kind.fixed_applicability.store_once(parsed.value_or(ApplicabilityKeyword::Unspecified), item_span);
    } else if (item_name == "style" && kind.is_suggestion()) {
      if (!value) {
        invalid_nested_attribute_error(attribute, item).emit();
        continue;
      }
      std::optional<StyleKeyword> parsed = parse_style_keyword(value->value);
      if (!parsed) {
        HostDiagnostic diagnostic = error_at(value->span(), "invalid suggestion style");
        diagnostic.help("valid styles are `normal`, `short`, `hidden`, `verbose` and `tool-only`");
        diagnostic.emit();
      }
      // As with applicability, a bad value is stored as the default, here Normal, and blocks later
      // ones.
      style.store_once(parsed.value_or(StyleKeyword::Normal), item_span);
    } else {
      HostDiagnostic diagnostic = invalid_nested_attribute_error(attribute, item);
      if (std::string_view help = nested_help(kind); !help.empty()) diagnostic.help(std::string(help));
      diagnostic.emit();
    }
  }

  // Without a `style` item the kind keeps Normal, even under a name such as `suggestion_short`,
  // whose suffix is used only in the error text.
  if (std::optional<StyleKeyword> given = style.take_value()) kind.style = *given;
  if (kind.tag == SubdiagnosticKind::Suggestion) {
    if (std::optional<TokenStream> statement = code.take_value()) {
      kind.code_statement = std::move(*statement);
    } else {
      // A missing `code` is reported but does not fail the attribute; the empty statement stands
      // in so the kind still carries one for its identifier.
      error_at(attribute.span(), std::string(kMissingCode)).emit();
      kind.code_statement = build_empty_code_statement(kind.code_ident);
    }
  }
  return derive_ok();
}

}  // namespace

std::string_view kind_method_fragment(const SubdiagnosticKind& kind) {
  switch (kind.tag) {
    case SubdiagnosticKind::Label: return "label";
    case SubdiagnosticKind::Note: return "note";
    case SubdiagnosticKind::Help: return "help";
    case SubdiagnosticKind::Warning: return "warn";
    case SubdiagnosticKind::Suggestion: return "suggestions_with_style";
    case SubdiagnosticKind::MultipartSuggestion: return "multipart_suggestion_with_style";
  }
  return "";
}

DeriveResult<std::optional<KindAttribute>> read_kind_attribute(const AttributeNode& attribute,
                                                               const FieldBindingMap& fields) {
  // This comes before parsing, so a doc attribute is passed over whatever its content.
  if (is_doc_attribute(attribute)) return std::optional<KindAttribute>();
  DERIVE_TRY_PARSE(const MetaNode content, attribute.parse_meta());

  // The string stays alive for the whole function because `style_suffix` points into it.
  const std::string name = attribute.name().to_string();
  std::string_view style_suffix;
  const std::optional<SubdiagnosticKind::Tag> tag = kind_from_name(name, style_suffix);
  if (!tag) return report_and_fail(invalid_attribute_error(attribute, content));

  KindAttribute result;
  result.kind.tag = *tag;
  if (!style_suffix.empty()) {
    report_style_suffix(attribute, content,
                        *tag == SubdiagnosticKind::Suggestion ? "suggestion" : "multipart_suggestion", style_suffix);
  }
  // This must precede read_kind_items, which builds the code statement around this identifier.
  if (*tag == SubdiagnosticKind::Suggestion) result.kind.code_ident = fresh_code_ident();

  switch (content.kind) {
    case MetaKind::Path:
      // The bare form has no room for `code`, so a plain suggestion fails here. Other kinds,
      // multipart suggestions included, are complete with their defaults.
      if (*tag == SubdiagnosticKind::Suggestion)
        return report_and_fail(error_at(attribute.span(), std::string(kMissingCode)));
      return std::optional<KindAttribute>(std::move(result));
    case MetaKind::NameValue: return report_and_fail(invalid_attribute_error(attribute, content));
    case MetaKind::List: break;
  }

  // `suggestion(a::b, code = "x")` stores `a::b` as the slug and reads items from index 1;
  // `suggestion(code = "x")` has no slug and starts at 0.
  size_t first = 0;
  if (!content.nested.empty() && is_bare_path(content.nested.front())) {
    result.slug = content.nested.front().meta->path;
    first = 1;
  }
  DERIVE_CHECK(read_kind_items(attribute, content, first, result.kind, fields));
  return std::optional<KindAttribute>(std::move(result));
}

}  // namespace vakto::diagnostics
