/*
 * Checks the error handling shared by the derive entry points: given a union or input that does
 * not parse, each listed entry must return one compile_error and nothing else. Both tests call the
 * entries through a common function pointer type.
 */
#include "platform/host/panic.h"
#include "src/lib/entries.h"
#include "tests/derive/derive_fixture.h"

namespace vakto::testing {
namespace {

class FrameTest : public DeriveTest {};

using Entry = TokenStream (*)(const TokenStream&);

// Both tests loop over this table, so a new derive is covered by them once it is listed here.
const Entry kDeriveEntries[] = {
    entries::HashStable,
    entries::HashStable_Generic,
    entries::Decodable,
    entries::Encodable,
    entries::TyDecodable,
    entries::TyEncodable,
    entries::MetadataDecodable,
    entries::MetadataEncodable,
    entries::TypeFoldable,
    entries::TypeVisitable,
    entries::Lift,
    entries::Diagnostic,
    entries::LintDiagnostic,
    entries::Subdiagnostic,
};

TEST_F(FrameTest, UnionsAreRefusedOverTheWholeDefinition) {
  TokenStream input = lex("#[repr(C)] pub union U<T> { a: T, b: u32 }");
  for (Entry entry : kDeriveEntries) {
    TokenStream out = entry(input);
    // The three tokens are `compile_error`, `!` and the message group. The first two take the span
    // of the input's first token and the group that of its last, so together they cover the
    // definition.
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(flat(out), "compile_error ! { \"unexpected unsupported untagged union\" }");
    EXPECT_EQ(span_of(out[0]), span_of(input[0]));  // the `#` of the first attribute
    EXPECT_EQ(span_of(out[1]), span_of(input[0]));
    const Group& message = get<Group>(out[2]);
    EXPECT_EQ(message.span, span_of(input[input.size() - 1]));  // the body's braces
    EXPECT_EQ(span_of(message.inner()[0]), message.span);
  }
}

TEST_F(FrameTest, ParseErrorsAreTheWholeExpansion) {
  struct Case {
    const char* input;
    const char* message;
  };
  const Case cases[] = {
      {"struct Foo { a: u8 } extra", "unexpected token"}, {"fn foo() {}", nullptr},  // the parser's own message
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    TokenStream input = lex(c.input);
    ParseResult<ItemNode> parsed = parse_all<ItemNode>(input);
    ASSERT_FALSE(parsed);
    if (c.message) {
      EXPECT_EQ(parsed.error().message(), c.message);
    }
    for (Entry entry : kDeriveEntries) {
      // The expectation is built from the error of a direct parse of the same tokens. Only text is
      // compared here, not spans.
      EXPECT_EQ(flat(entry(input)), flat(parsed.error().to_compile_error()));
    }
  }
}

}  // namespace
}  // namespace vakto::testing
