#pragma once
// Kind attributes: `#[label(..)]`, `#[note(..)]`, `#[help(..)]`,
// `#[warning(..)]`, `#[suggestion(..)]` and `#[multipart_suggestion(..)]`,
// each with an optional slug first and, for suggestions, `style`,
// `applicability` and (plain suggestions only) `code` items. All three
// diagnostic derives read them through `read_kind_attribute`; what a kind
// means at its place is the caller's business.
#include <optional>
#include <string_view>

#include "platform/syntax/attribute.h"
#include "src/diagnostics/error/derive_error.h"
#include "src/diagnostics/utils/field_binding_map.h"
#include "src/diagnostics/utils/keywords.h"
#include "src/diagnostics/utils/spanned_slot.h"

namespace vakto::diagnostics {

struct SubdiagnosticKind {
  enum Tag : uint8_t { Label, Note, Help, Warning, Suggestion, MultipartSuggestion };
  Tag tag = Label;

  // Suggestion and MultipartSuggestion:
  StyleKeyword style = StyleKeyword::Normal;
  SpannedSlot<ApplicabilityKeyword> fixed_applicability;  // with the span of the applicability item
  // Suggestion only: the identifier that the generated code binds the
  // suggestion texts to, and the statement that binds it (for the arm's
  // format prelude).
  Ident code_ident;
  TokenStream code_statement;

  bool is_suggestion() const { return tag == Suggestion || tag == MultipartSuggestion; }
};

// The kind's text inside generated method names: "label", "note", "help",
// "warn", "suggestions_with_style", "multipart_suggestion_with_style".
std::string_view kind_method_fragment(const SubdiagnosticKind& kind);

struct KindAttribute {
  SubdiagnosticKind kind;
  std::optional<PathNode> slug;
};

// One attribute read as a kind: nothing for a doc attribute, else the kind
// with its slug, or the failure of the whole attribute (`Syntax` when its
// content does not parse, `Reported` after a hard report). Lesser problems are
// emitted as they are met and reading goes on. Code templates resolve their
// placeholders against `fields`. Every attribute recognised as a plain
// suggestion takes one `__code_` number, also when it then fails.
DeriveResult<std::optional<KindAttribute>> read_kind_attribute(const AttributeNode& attribute,
                                                               const FieldBindingMap& fields);

}  // namespace vakto::diagnostics
