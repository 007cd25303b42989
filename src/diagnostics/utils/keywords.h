#pragma once
// The keyword values of suggestion items (`applicability = "..."`,
// `style = "..."`), the style suffixes of the older suggestion attribute
// names, and the paths that each value stands for in generated code:
// `vakto_errors::Applicability::<variant>` and
// `vakto_errors::SuggestionStyle::<variant>`, at the call site.
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/tokens/token.h"

namespace vakto::diagnostics {

enum class ApplicabilityKeyword : uint8_t { MachineApplicable, MaybeIncorrect, HasPlaceholders, Unspecified };

enum class StyleKeyword : uint8_t { Normal, Short, Hidden, Verbose, ToolOnly };

// "machine-applicable", "maybe-incorrect", "has-placeholders", "unspecified";
// exact, case-sensitive.
std::optional<ApplicabilityKeyword> parse_applicability(std::string_view text);
void applicability_tokens(ApplicabilityKeyword value, TokenStream& out);

// "normal", "short", "hidden", "verbose", "tool-only"; exact, case-sensitive.
std::optional<StyleKeyword> parse_style_keyword(std::string_view text);
std::string_view style_keyword_text(StyleKeyword value);
// The style that a suggestion attribute name suffix selects: "" (Normal),
// "_short", "_hidden", "_verbose". Tool-only has no suffix.
std::optional<StyleKeyword> style_from_suffix(std::string_view suffix);
TokenStream style_tokens(StyleKeyword value);

}  // namespace vakto::diagnostics
