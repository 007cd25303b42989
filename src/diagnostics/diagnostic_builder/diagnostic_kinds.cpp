/*
 * Reads an attribute such as `#[note]` into a kind plus the path of its message, and writes the
 * tokens that refer to that message. After the reader succeeds with a kind, the slug is always
 * set, so code that builds calls needs no case for a missing one.
 */
#include "src/diagnostics/diagnostic_builder/diagnostic_kinds.h"

#include "platform/builder/quote.h"
#include "platform/host/panic.h"
#include "src/diagnostics/error/attribute_errors.h"

namespace vakto::diagnostics {

DeriveResult<std::optional<DiagnosticKind>> kind_attribute_for_diagnostic(const DiagnosticArmState& state,
                                                                          const AttributeNode& attribute) {
  DERIVE_TRY(std::optional<KindAttribute> read, read_kind_attribute(attribute, state.field_map));
  if (!read) return std::optional<DiagnosticKind>();
  // The content is parsed again only to describe the refused attribute in the error.
  if (read->kind.tag == SubdiagnosticKind::MultipartSuggestion) {
    DERIVE_TRY_PARSE(MetaNode content, attribute.parse_meta());
    return report_and_fail(invalid_attribute_error(attribute, content), help_use_subdiagnostic());
  }
  // The default is worked out from `read->kind` before the next statement moves that kind away.
  PathNode slug = read->slug ? std::move(*read->slug) : default_slug_path(read->kind);
  return std::optional<DiagnosticKind>(DiagnosticKind{std::move(read->kind), std::move(slug)});
}

PathNode default_slug_path(const SubdiagnosticKind& kind) {
  const char* name = "";
  switch (kind.tag) {
    case SubdiagnosticKind::Label: name = "label"; break;
    case SubdiagnosticKind::Note: name = "note"; break;
    case SubdiagnosticKind::Help: name = "help"; break;
    case SubdiagnosticKind::Warning: name = "warn"; break;
    case SubdiagnosticKind::Suggestion: name = "suggestion"; break;
    // The reader above refuses this kind before asking for a default, so arriving here means a
    // caller skipped that check.
    case SubdiagnosticKind::MultipartSuggestion: panic("a multipart suggestion has no default slug");
  }
  TokenStream tokens = quote<"_subdiag::#name">({{"name", ident(name)}});
  ParseResult<PathNode> path = parse_all<PathNode>(tokens);
  // The tokens are always a two-segment path such as `_subdiag::note`, so the parse result is
  // taken without a test.
  return std::move(path).value();
}

void push_message_path(TokenStream& out, const PathNode& slug) {
  quote_into<"vakto_errors::fluent::">(out);
  slug.to_tokens(out);
}

TokenStream plain_kind_call(const DiagnosticArmState& state, const Ident& method, const PathNode& slug) {
  TokenStream message;
  push_message_path(message, slug);
  return quote<"#diag.#method(#message);">({{"diag", state.diag()}, {"method", method}, {"message", message}});
}

}  // namespace vakto::diagnostics
