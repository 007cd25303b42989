/*
 * Maps suggestion keywords and attribute name suffixes to enum values, and those to generated
 * paths, through two constant tables. The position of a row is the enum value: lookups cast the
 * index they find, and the token writers index the table with the enum. A new or moved enumerator
 * therefore needs its row at the same place. Text that matches no row gives nothing, and reporting
 * is left to the caller.
 */
#include "src/diagnostics/utils/keywords.h"

#include <array>

#include "platform/builder/quote.h"

namespace vakto::diagnostics {

namespace {

struct ApplicabilityEntry {
  // Matched against the text of the attribute, while `variant` is written into the generated path.
  std::string_view keyword;
  std::string_view variant;
};

// In the order of ApplicabilityKeyword.
constexpr std::array<ApplicabilityEntry, 4> kApplicability{{
    {"machine-applicable", "MachineApplicable"},
    {"maybe-incorrect", "MaybeIncorrect"},
    {"has-placeholders", "HasPlaceholders"},
    {"unspecified", "Unspecified"},
}};

struct StyleEntry {
  std::string_view keyword;
  // Has no value for tool-only; such an optional equals no text, so style_from_suffix cannot
  // return that style.
  std::optional<std::string_view> suffix;
  std::string_view variant;
};

// In the order of StyleKeyword.
constexpr std::array<StyleEntry, 5> kStyles{{
    {"normal", "", "ShowCode"},
    {"short", "_short", "HideCodeInline"},
    {"hidden", "_hidden", "HideCodeAlways"},
    {"verbose", "_verbose", "ShowAlways"},
    {"tool-only", std::nullopt, "CompletelyHidden"},
}};

// `vakto_errors::<type_name>::<variant>`, all at the call site.
void enum_value_tokens(TokenStream& out, std::string_view type_name, std::string_view variant) {
  const Span site = Span::call_site();
  out.push(Ident("vakto_errors", site));
  push_op(out, "::", site);
  out.push(Ident(std::string(type_name), site));
  push_op(out, "::", site);
  out.push(Ident(std::string(variant), site));
}

}  // namespace

std::optional<ApplicabilityKeyword> parse_applicability(std::string_view text) {
  // `has-placeholders` is found at index 2, which is HasPlaceholders.
  for (size_t i = 0; i < kApplicability.size(); ++i)
    if (kApplicability[i].keyword == text) return static_cast<ApplicabilityKeyword>(i);
  return std::nullopt;
}

void applicability_tokens(ApplicabilityKeyword value, TokenStream& out) {
  enum_value_tokens(out, "Applicability", kApplicability[static_cast<size_t>(value)].variant);
}

std::optional<StyleKeyword> parse_style_keyword(std::string_view text) {
  for (size_t i = 0; i < kStyles.size(); ++i)
    if (kStyles[i].keyword == text) return static_cast<StyleKeyword>(i);
  return std::nullopt;
}

// The index is not checked, so `value` must be a declared enumerator; the returned view refers to
// a string literal and stays valid.
std::string_view style_keyword_text(StyleKeyword value) { return kStyles[static_cast<size_t>(value)].keyword; }

std::optional<StyleKeyword> style_from_suffix(std::string_view suffix) {
  for (size_t i = 0; i < kStyles.size(); ++i)
    if (kStyles[i].suffix == suffix) return static_cast<StyleKeyword>(i);
  return std::nullopt;
}

TokenStream style_tokens(StyleKeyword value) {
  TokenStream out;
  enum_value_tokens(out, "SuggestionStyle", kStyles[static_cast<size_t>(value)].variant);
  return out;
}

}  // namespace vakto::diagnostics
