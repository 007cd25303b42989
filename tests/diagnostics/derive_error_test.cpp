// The failure of one piece of derive output: its replacement tokens, the
// "is not a valid attribute" messages by the form of the content, and the
// decorations of a hard report.
#include <gtest/gtest.h>

#include "derive_test_host.h"
#include "src/diagnostics/error/attribute_errors.h"
#include "src/diagnostics/error/derive_error.h"

namespace vakto::diagnostics {
namespace {

using testing::DeriveTestHost;

// A reported error already has its diagnostic, so its tokens only need to fill the place where an
// expression or statement was expected. The exact text and the spans are both fixed here, since
// the printed form alone would not show a token that points somewhere other than the call site.
TEST(DeriveErrorTokens, ReportedIsUnreachableBlockAtCallSite) {
  DeriveTestHost t("");
  const TokenStream tokens = error_tokens(DeriveError::reported());
  EXPECT_EQ(print(tokens), "{ unreachable ! () ; }");
  ASSERT_EQ(tokens.size(), 1u);
  const Group& block = get<Group>(tokens[0]);
  EXPECT_EQ(block.span, t.host.call_site());
  // Looks at the direct children of the block. The `()` after the `!` counts as one tree, so it is
  // checked through the span of its group.
  for (const TokenTree& tree : block.inner()) EXPECT_EQ(span_of(tree), t.host.call_site());
}

TEST(DeriveErrorTokens, SyntaxGivesOneCompileErrorPerMessageInOrder) {
  DeriveTestHost t("first second");
  const Span first = span_of(t.tokens()[0]);
  const Span second = span_of(t.tokens()[1]);
  SyntaxError error(first, "one");
  // Combining keeps both messages and their own spans in one error, in the order they were added.
  error.combine(SyntaxError(second, "two"));
  const TokenStream tokens = error_tokens(error_from_syntax(error));
  EXPECT_EQ(print(tokens), "compile_error ! { \"one\" } compile_error ! { \"two\" }");
  EXPECT_EQ(span_of(tokens[0]), first);
  // Each message gives three trees, `compile_error`, `!` and the braced group, so the second
  // message starts at index 3.
  EXPECT_EQ(span_of(tokens[3]), second);
  // A syntax error travels inside the tokens and leaves the host's list empty. Emitting it as well
  // would report the same problem twice.
  EXPECT_TRUE(t.host.diagnostics.empty());
}

TEST(PathText, WritesSegmentsAndLeadingSeparator) {
  const struct {
    const char* path;
    const char* text;
  } cases[] = {
      {"#[a]", "a"},
      {"#[a::b::c]", "a::b::c"},
      {"#[::a::b]", "::a::b"},
      {"#[r#type::x]", "r#type::x"},
  };
  for (const auto& c : cases) {
    DeriveTestHost t(c.path);
    // The text carries no spaces around `::`, unlike printed tokens, and a raw segment keeps its
    // `r#`. Messages that quote a path rely on this form.
    EXPECT_EQ(path_text(t.attribute().path), c.text) << c.path;
  }
}

// Each attribute with the message of `invalid_attribute_error` and, for its
// first list element when it has one, of `invalid_nested_attribute_error`.
TEST(InvalidAttributeErrors, PhrasedByTheFormOfTheContent) {
  const struct {
    const char* attribute;
    const char* whole;
    const char* element;  // null when the content has no list
  } cases[] = {
      {"#[label]", "`#[label]` is not a valid attribute @ `#[label]`", nullptr},
      {"#[note = \"x\"]", "`#[note = ...]` is not a valid attribute @ `#[note = \"x\"]`", nullptr},
      {"#[diag::help(x)]", "`#[diag::help(...)]` is not a valid attribute @ `#[diag::help(x)]`",
       "`#[help(x)]` is not a valid attribute @ `x`"},
      {"#[::a::help(b::c(d))]", "`#[::a::help(...)]` is not a valid attribute @ `#[::a::help(b::c(d))]`",
       "`#[help(b::c(...))]` is not a valid attribute @ `b::c(d)`"},
      {"#[help(code = 5)]", "`#[help(...)]` is not a valid attribute @ `#[help(code = 5)]`",
       "`#[help(code = ...)]` is not a valid attribute @ `code = 5`"},
      {"#[help(\"text\")]", "`#[help(...)]` is not a valid attribute @ `#[help(\"text\")]`",
       "`#[help(\"...\")]` is not a valid attribute @ `\"text\"`"},
      {"#[help(12)]", "`#[help(...)]` is not a valid attribute @ `#[help(12)]`",
       "`#[help(\"...\")]` is not a valid attribute @ `12`"},
      {"#[help(true)]", "`#[help(...)]` is not a valid attribute @ `#[help(true)]`",
       "`#[help(\"...\")]` is not a valid attribute @ `true`"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.attribute);
    DeriveTestHost t(c.attribute);
    const AttributeNode attribute = t.attribute();
    // Each row must hold content that parses as a meta item, because the result is dereferenced
    // directly.
    const MetaNode content = *attribute.parse_meta();
    invalid_attribute_error(attribute, content).emit();
    std::string expected = c.whole;
    if (c.element) {
      // The nested message names the attribute by its last segment only: `#[diag::help(x)]` gives
      // `#[help(x)]`, while the message for the whole attribute keeps `diag::help`. The element
      // keeps its full path, as in `b::c(...)`. A row with an `element` needs a non-empty list for
      // `front()`.
      invalid_nested_attribute_error(attribute, content.nested.front()).emit();
      expected += std::string("\n") + c.element;
    }
    EXPECT_EQ(t.diagnostics(), expected);
  }
}

TEST(ReportAndFail, EmitsOnceWithTheDecorationsHelp) {
  const struct {
    Decoration decoration;
    const char* expected;
  } cases[] = {
      {keep_diagnostic(), "oops @ `x`"},
      {help_slug_first(), "oops @ `x` | help: a diagnostic slug must be the first argument to the attribute"},
      {help_valid_field_attributes("suggestion_part, primary_span"),
       "oops @ `x` | help: only `suggestion_part, primary_span`, `applicability` and `skip_arg` are valid field "
       "attributes"},
  };
  for (const auto& c : cases) {
    DeriveTestHost t("x");
    // The decoration is applied before the diagnostic is emitted, so its help arrives as a child
    // of `oops` and not as a second diagnostic. The returned error then says only that reporting
    // is done.
    const DeriveError error = report_and_fail(error_at(span_of(t.tokens()[0]), "oops"), c.decoration);
    EXPECT_TRUE(error.is_reported());
    EXPECT_EQ(t.diagnostics(), c.expected);
    ASSERT_EQ(t.host.diagnostics.size(), 1u);
    // Help from a decoration is general advice and carries no place of its own. For
    // `keep_diagnostic()` there are no children and the loop has nothing to check.
    for (const HostDiagnostic& child : t.host.diagnostics[0].children) EXPECT_TRUE(child.spans.empty());
  }
}

}  // namespace
}  // namespace vakto::diagnostics
