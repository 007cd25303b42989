// Kind attributes read into a kind with its slug and suggestion items, with
// every problem reported at its place.
#include <gtest/gtest.h>

#include "derive_test_host.h"
#include "src/diagnostics/error/attribute_errors.h"
#include "src/diagnostics/utils/code_ident.h"
#include "src/diagnostics/utils/subdiagnostic_kind.h"

namespace vakto::diagnostics {
namespace {

using testing::DeriveTestHost;

// Indexed by the enumerator's value, so the names must stay in the order in which the tags are
// declared.
const char* tag_name(SubdiagnosticKind::Tag tag) {
  static const char* const names[] = {"Label", "Note", "Help", "Warning", "Suggestion", "MultipartSuggestion"};
  return names[tag];
}

// The result as one line; the code identifier is written CODE.
std::string summary(const DeriveResult<std::optional<KindAttribute>>& result) {
  // The two ways to fail are kept apart: a reported error has its text in the host's diagnostics,
  // while a syntax error still carries its own message.
  if (!result) return result.error().is_reported() ? "Reported" : "Syntax: " + result.error().syntax_error()->message();
  // Success without a kind, as for doc attributes, which the reader passes over without a
  // diagnostic.
  if (!*result) return "none";
  const KindAttribute& read = **result;
  const SubdiagnosticKind& kind = read.kind;
  std::string out = tag_name(kind.tag);
  if (read.slug) out += " slug=" + path_text(*read.slug);
  if (kind.is_suggestion()) {
    out += " style=" + std::string(style_keyword_text(kind.style));
    // Null when the attribute gave no applicability, and the summary then leaves the part out.
    // This differs from an unknown keyword such as `"sure"`, which is stored as `Unspecified`.
    if (const ApplicabilityKeyword* a = kind.fixed_applicability.peek_value()) {
      TokenStream tokens;
      applicability_tokens(*a, tokens);
      // The applicability is written out as a path, and its last token is the variant name, which
      // is all the summary shows.
      out += " applicability=" + std::string(get<Ident>(tokens[tokens.size() - 1]).text());
    }
  }
  // A multipart suggestion has a style and an applicability but takes no `code` item of its own,
  // so no statement is printed for it.
  if (kind.tag == SubdiagnosticKind::Suggestion) {
    std::string code = print(kind.code_statement);
    const std::string name = kind.code_ident.to_string();
    // The identifier's number depends on how many were made earlier in the process, so it is
    // replaced by a fixed word. Searching again from the start ends because `CODE` does not
    // contain the name.
    for (size_t at = code.find(name); at != std::string::npos; at = code.find(name))
      code.replace(at, name.size(), "CODE");
    out += " code=" + code;
  }
  return out;
}

// How many code identifiers one call used up.
uint32_t code_number(const Ident& ident) {
  // Skips the seven characters of `__code_`, so `__code_12` gives 12. A different prefix length
  // would break the counts below.
  return static_cast<uint32_t>(std::stoul(std::string(ident.text()).substr(7)));
}

// Failures and emitted problems are separate outcomes. `#[suggestion]` without a list fails,
// whereas `#[suggestion(some_slug)]` reports the same missing code but still yields a kind, with
// an empty iterator as its code. Names such as `suggestion_short` are reported and then read as
// the base kind; the suffix does not set the style, which stays `normal`.
TEST(ReadKindAttribute, KindsSlugsAndItems) {
  const struct {
    const char* attribute;
    const char* result;
    // Rows with several lines also fix the order of reports. For the repeated `code = "{nope}"`,
    // the unknown field comes before the duplicate, because the template is turned into code
    // before the slot is found to be taken.
    const char* diagnostics;
    // A suggestion takes its identifier before its form is checked, so even `#[suggestion = "x"]`
    // uses one. `#[suggestion(s,,)]` uses none, since parsing fails first, and a repeated `code`
    // item reuses the one already taken.
    uint32_t code_idents;
  } cases[] = {
      {"/// text", "none", "", 0},
      {"#[doc(hidden)]", "none", "", 0},
      {"#[label(some_slug)]", "Label slug=some_slug", "", 0},
      {"#[label]", "Label", "", 0},
      {"#[label()]", "Label", "", 0},
      {"#[note(a::b)]", "Note slug=a::b", "", 0},
      {"#[help(s)]", "Help slug=s", "", 0},
      {"#[warning(s)]", "Warning slug=s", "", 0},
      {"#[multipart_suggestion]", "MultipartSuggestion style=normal", "", 0},
      {R"(#[suggestion(s, code = "x")])",
       R"(Suggestion slug=s style=normal code=let CODE = [format ! ("x")] . into_iter () ;)", "", 1},
      {R"(#[suggestion(code = "x", style = "tool-only", applicability = "has-placeholders")])",
       R"(Suggestion style=tool-only applicability=HasPlaceholders code=let CODE = [format ! ("x")] . into_iter () ;)",
       "", 1},
      {R"(#[multipart_suggestion(s, style = "hidden", applicability = "machine-applicable")])",
       "MultipartSuggestion slug=s style=hidden applicability=MachineApplicable", "", 0},
      // Failing attributes.
      {R"(#[note = "x"])", "Reported", "`#[note = ...]` is not a valid attribute @ `#[note = \"x\"]`", 0},
      {"#[primary_span]", "Reported", "`#[primary_span]` is not a valid attribute @ `#[primary_span]`", 0},
      {"#[suggestionx(s)]", "Reported", "`#[suggestionx(...)]` is not a valid attribute @ `#[suggestionx(s)]`", 0},
      {"#[a::label(s)]", "Label slug=s", "", 0},
      {"#[suggestion]", "Reported", "suggestion without `code = \"...\"` @ `#[suggestion]`", 1},
      {R"(#[suggestion = "x"])", "Reported", "`#[suggestion = ...]` is not a valid attribute @ `#[suggestion = \"x\"]`",
       1},
      {"#[label(some_slug, other)]", "Reported",
       "`#[label(other)]` is not a valid attribute @ `other` | help: a diagnostic slug must be the first argument to "
       "the attribute",
       0},
      {"#[suggestion(s, code)]", "Reported",
       "`#[suggestion(code)]` is not a valid attribute @ `code` | help: a diagnostic slug must be the first argument "
       "to the attribute",
       1},
      {"#[label(s,,)]", "Syntax: expected identifier", "", 0},
      {"#[suggestion(s,,)]", "Syntax: expected identifier", "", 0},
      // Emitted problems; the kind is still read.
      {"#[suggestion(some_slug)]", "Suggestion slug=some_slug style=normal code=let CODE = std :: iter :: empty () ;",
       "suggestion without `code = \"...\"` @ `#[suggestion(some_slug)]`", 1},
      {R"(#[suggestion_short(some_slug, code = "x")])",
       R"(Suggestion slug=some_slug style=normal code=let CODE = [format ! ("x")] . into_iter () ;)",
       "`#[suggestion_short(...)]` is not a valid attribute @ `#[suggestion_short(some_slug, code = \"x\")]` | help: "
       "Use `#[suggestion(..., style = \"short\")]` instead",
       1},
      {"#[suggestion_hidden]", "Reported",
       "`#[suggestion_hidden]` is not a valid attribute @ `#[suggestion_hidden]` | help: Use `#[suggestion(..., style "
       "= \"hidden\")]` instead\n"
       "suggestion without `code = \"...\"` @ `#[suggestion_hidden]`",
       1},
      {"#[multipart_suggestion_verbose(s)]", "MultipartSuggestion slug=s style=normal",
       "`#[multipart_suggestion_verbose(...)]` is not a valid attribute @ `#[multipart_suggestion_verbose(s)]` | "
       "help: Use `#[multipart_suggestion(..., style = \"verbose\")]` instead",
       0},
      {R"(#[label(s, code = "x")])", "Label slug=s", "`#[label(code = ...)]` is not a valid attribute @ `code = \"x\"`",
       0},
      {R"(#[label(s, applicability = "unspecified")])", "Label slug=s",
       "`#[label(applicability = ...)]` is not a valid attribute @ `applicability = \"unspecified\"`", 0},
      {R"(#[multipart_suggestion(some_slug, code = "x")])", "MultipartSuggestion slug=some_slug style=normal",
       "`#[multipart_suggestion(code = ...)]` is not a valid attribute @ `code = \"x\"` | help: only `style` and "
       "`applicability` are valid nested attributes",
       0},
      {R"(#[suggestion(s, code = "x", "lit", other(1))])",
       R"(Suggestion slug=s style=normal code=let CODE = [format ! ("x")] . into_iter () ;)",
       "`#[suggestion(\"...\")]` is not a valid attribute @ `\"lit\"`\n"
       "`#[suggestion(other(...))]` is not a valid attribute @ `other(1)` | help: only `style`, `code` and "
       "`applicability` are valid nested attributes",
       1},
      // Without a slug in front, the first item is read like any other.
      {R"(#[note("text")])", "Note", "`#[note(\"...\")]` is not a valid attribute @ `\"text\"`", 0},
      {R"(#[suggestion(style = "short", code = "x")])",
       R"(Suggestion style=short code=let CODE = [format ! ("x")] . into_iter () ;)", "", 1},
      // Values that are no keyword still fill their slot.
      {R"(#[suggestion(s, code = "x", style = "Short", style = "verbose")])",
       R"(Suggestion slug=s style=normal code=let CODE = [format ! ("x")] . into_iter () ;)",
       "invalid suggestion style @ `\"Short\"` | help: valid styles are `normal`, `short`, `hidden`, `verbose` and "
       "`tool-only`\n"
       "specified multiple times @ `style = \"verbose\"` | note: previously specified here @ `style = \"Short\"`",
       1},
      {R"(#[multipart_suggestion(s, applicability = "sure")])",
       "MultipartSuggestion slug=s style=normal applicability=Unspecified",
       "invalid applicability @ `applicability = \"sure\"`", 0},
      {"#[multipart_suggestion(s, applicability = 1, style)]", "Reported",
       "`#[multipart_suggestion(applicability = ...)]` is not a valid attribute @ `applicability = 1`\n"
       "`#[multipart_suggestion(style)]` is not a valid attribute @ `style` | help: a diagnostic slug must be the "
       "first argument to the attribute",
       0},
      {R"(#[suggestion(s, code = "x", style(short))])",
       R"(Suggestion slug=s style=normal code=let CODE = [format ! ("x")] . into_iter () ;)",
       "`#[suggestion(style(...))]` is not a valid attribute @ `style(short)`", 1},
      // Repeated items: the first values stay.
      {R"(#[suggestion(s, code = "a", style = "verbose", applicability = "maybe-incorrect", style = "short",)"
       R"( applicability = "machine-applicable", code = "{nope}")])",
       R"(Suggestion slug=s style=verbose applicability=MaybeIncorrect code=let CODE = [format ! ("a")] . into_iter () ;)",
       "specified multiple times @ `style = \"short\"` | note: previously specified here @ `style = \"verbose\"`\n"
       "specified multiple times @ `applicability = \"machine-applicable\"` | note: previously specified here @ "
       "`applicability = \"maybe-incorrect\"`\n"
       "`nope` doesn't refer to a field on this type @ `\"{nope}\"`\n"
       "specified multiple times @ `code = \"{nope}\"` | note: previously specified here @ `code = \"a\"`",
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.attribute);
    DeriveTestHost t(c.attribute);
    // Taking an identifier is the way to read the shared counter, so this call uses up a number
    // itself. Only differences are compared, which keeps the test independent of the tests that
    // ran before it.
    const uint32_t before = code_number(fresh_code_ident());
    // With no fields to refer to, a placeholder in any row's template is unknown, which the
    // `{nope}` row depends on.
    const auto result = read_kind_attribute(t.attribute(), FieldBindingMap{});
    EXPECT_EQ(summary(result), c.result);
    // An attribute can give both a usable kind and diagnostics, so the summary alone would not
    // show that a problem was reported.
    EXPECT_EQ(t.diagnostics(), c.diagnostics);
    // The one subtracted is the closing call's own identifier. If `before` is 4 and the read takes
    // 5, the closing call gets 6, and 6 - 4 - 1 = 1.
    EXPECT_EQ(code_number(fresh_code_ident()) - before - 1, c.code_idents);
  }
}

TEST(ReadKindAttribute, CodeTemplatesResolveAgainstTheGivenFields) {
  DeriveTestHost t(R"(#[suggestion(s, code = "{name}: {ty}")])");
  FieldBindingMap fields;
  // The number 3 shows that the binding is taken from the map as it stands and not numbered by its
  // place in the template.
  fields.insert("name", TokenStream{Ident("__binding_3", t.host.call_site())});
  const auto result = read_kind_attribute(t.attribute(), fields);
  EXPECT_EQ(
      summary(result),
      R"(Suggestion slug=s style=normal code=let CODE = [format ! ("{name}: {ty}" , name = __binding_3 , ty = "{#field}")] . into_iter () ;)");
  // `ty` has no entry, so it gets the literal `"{#field}"` as its argument. The `format!` call
  // stays complete and the one diagnostic describes the problem.
  EXPECT_EQ(t.diagnostics(), "`ty` doesn't refer to a field on this type @ `\"{name}: {ty}\"`");
}

// The fragments are method names that end up in the generated code, so they do not simply follow
// the tags: `Warning` becomes `warn`, and `Suggestion` uses the plural method because its code can
// hold several alternatives.
TEST(KindMethodFragment, NamesTheMethodOfEachKind) {
  const std::pair<SubdiagnosticKind::Tag, const char*> cases[] = {
      {SubdiagnosticKind::Label, "label"},
      {SubdiagnosticKind::Note, "note"},
      {SubdiagnosticKind::Help, "help"},
      {SubdiagnosticKind::Warning, "warn"},
      {SubdiagnosticKind::Suggestion, "suggestions_with_style"},
      {SubdiagnosticKind::MultipartSuggestion, "multipart_suggestion_with_style"},
  };
  for (const auto& [tag, fragment] : cases) {
    SubdiagnosticKind kind;
    // Only the tag is set. The fragment must not depend on the style, the code or the
    // applicability.
    kind.tag = tag;
    EXPECT_EQ(kind_method_fragment(kind), fragment);
  }
}

}  // namespace
}  // namespace vakto::diagnostics
