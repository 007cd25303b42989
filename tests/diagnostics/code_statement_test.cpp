// Suggestion code: the `format!` call made from one template, and the
// statement that binds a code identifier from a `code` item.
#include <gtest/gtest.h>

#include "derive_test_host.h"
#include "src/diagnostics/utils/code_statement.h"
#include "src/diagnostics/utils/format_call.h"

namespace vakto::diagnostics {
namespace {

using testing::DeriveTestHost;

// `ident`, `ty` and `r#type` bound in that order.
FieldBindingMap sample_fields() {
  FieldBindingMap fields;
  const char* names[] = {"ident", "ty", "r#type"};
  for (int i = 0; i < 3; ++i)
    fields.insert(names[i], TokenStream{Ident("__binding_" + std::to_string(i), Span::call_site())});
  return fields;
}

TEST(FormatCall, OneArgumentPerDistinctPlaceholderInByteOrder) {
  const struct {
    const char* literal;  // the template as a string literal in the input
    const char* call;
    const char* diagnostics;
  } cases[] = {
      {R"("foo")", R"(format ! ("foo"))", ""},
      {R"("let {ident}: {ty} = {ident};")",
       R"(format ! ("let {ident}: {ty} = {ident};" , ident = __binding_0 , ty = __binding_1))", ""},
      {R"("{ty}{ident}{ty}")", R"(format ! ("{ty}{ident}{ty}" , ident = __binding_0 , ty = __binding_1))", ""},
      // Escaped braces name nothing; inside three of them a name is named.
      {R"("{{ident}}")", R"(format ! ("{{ident}}"))", ""},
      {R"("{{{ident}}}")", R"(format ! ("{{{ident}}}" , ident = __binding_0))", ""},
      // A format spec stays in the text; a lone closing brace is passed over.
      {R"("{ident:>8} {ty:?}")", R"(format ! ("{ident:>8} {ty:?}" , ident = __binding_0 , ty = __binding_1))", ""},
      {R"("a } {ty}")", R"(format ! ("a } {ty}" , ty = __binding_1))", ""},
      // An unclosed placeholder, in its name or its spec, gives no argument.
      {R"("{ty} {ident")", R"(format ! ("{ty} {ident" , ty = __binding_1))", ""},
      {R"("{ty} {ident:?")", R"(format ! ("{ty} {ident:?" , ty = __binding_1))", ""},
      // Raw names match the raw key only.
      {R"("{r#type}")", R"(format ! ("{r#type}" , r#type = __binding_2))", ""},
      {R"("{type}")", R"(format ! ("{type}" , type = "{#field}"))",
       "`type` doesn't refer to a field on this type @ `\"{type}\"`"},
      {R"("{b} {a} {b}")", R"(format ! ("{b} {a} {b}" , a = "{#field}" , b = "{#field}"))",
       "`a` doesn't refer to a field on this type @ `\"{b} {a} {b}\"`\n"
       "`b` doesn't refer to a field on this type @ `\"{b} {a} {b}\"`"},
      // Placeholders that cannot name a field get no argument.
      {R"("{} {0} {:?} {a b} {ty}")", R"(format ! ("{} {0} {:?} {a b} {ty}" , ty = __binding_1))",
       "invalid format string: `{}` must name a field of this type @ `\"{} {0} {:?} {a b} {ty}\"`\n"
       "invalid format string: `{0}` must name a field of this type @ `\"{} {0} {:?} {a b} {ty}\"`\n"
       "invalid format string: `{a b}` must name a field of this type @ `\"{} {0} {:?} {a b} {ty}\"`"},
      // A raw name must still lex as a raw identifier.
      {R"("{r#self} {r#_} {r#}")", R"(format ! ("{r#self} {r#_} {r#}"))",
       "invalid format string: `{r#}` must name a field of this type @ `\"{r#self} {r#_} {r#}\"`\n"
       "invalid format string: `{r#_}` must name a field of this type @ `\"{r#self} {r#_} {r#}\"`\n"
       "invalid format string: `{r#self}` must name a field of this type @ `\"{r#self} {r#_} {r#}\"`"},
      // The text is kept exactly, escapes and all.
      {R"("\"{ty}\"\n")", R"(format ! ("\"{ty}\"\n" , ty = __binding_1))", ""},
      {R"(r#"é{ty}"#)", R"(format ! ("é{ty}" , ty = __binding_1))", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.literal);
    DeriveTestHost t(c.literal);
    const Literal& literal = get<Literal>(t.tokens()[0]);
    const std::optional<StrLiteralNode> text = StrLiteralNode::from_literal(literal);
    ASSERT_TRUE(text);
    const TokenStream call = build_format_call(sample_fields(), text->value, literal.span);
    EXPECT_EQ(print(call), c.call);
    EXPECT_EQ(t.diagnostics(), c.diagnostics);
  }
}

TEST(CodeStatement, ByTheFormOfTheCodeItem) {
  const struct {
    const char* item;
    bool list_allowed;
    const char* statement;
    const char* diagnostics;
  } cases[] = {
      {R"(code = "foo")", false, R"(let __code_7 = format ! ("foo") ;)", ""},
      {R"(code = "foo")", true, R"(let __code_7 = [format ! ("foo")] . into_iter () ;)", ""},
      {R"(code("{ty}", "{{ident}}"))", true,
       R"(let __code_7 = [format ! ("{ty}" , ty = __binding_1) , format ! ("{{ident}}")] . into_iter () ;)", ""},
      {R"(code("a", 1, "b"))", true, R"(let __code_7 = [format ! ("a") , format ! ("b")] . into_iter () ;)",
       "`code(...)` must contain only string literals @ `1`"},
      {R"(code(x, y = "a", z("b"), b"c"))", true, "let __code_7 = [] . into_iter () ;",
       "`code(...)` must contain only string literals @ `x`\n"
       "`code(...)` must contain only string literals @ `y = \"a\"`\n"
       "`code(...)` must contain only string literals @ `z(\"b\")`\n"
       "`code(...)` must contain only string literals @ `b\"c\"`"},
      {"code()", true, "let __code_7 = [] . into_iter () ;",
       "expected at least one string literal for `code(...)` @ `code()`"},
      {R"(code("a"))", false, "let __code_7 = String :: new () ;",
       "expected exactly one string literal for `code = ...` @ `code(\"a\")`"},
      {"code()", false, "let __code_7 = String :: new () ;",
       "expected exactly one string literal for `code = ...` @ `code()`"},
      {"code", false, "let __code_7 = String :: new () ;",
       "`code = \"...\"`/`code(...)` must contain only string literals @ `code`"},
      {"code = 5", true, "let __code_7 = [] . into_iter () ;",
       "`code = \"...\"`/`code(...)` must contain only string literals @ `code = 5`"},
      {R"(code = b"x")", false, "let __code_7 = String :: new () ;",
       "`code = \"...\"`/`code(...)` must contain only string literals @ `code = b\"x\"`"},
      // Form problems come first, then each string's unknown fields.
      {R"(code("{b}", 2, "{a}"))", true,
       R"(let __code_7 = [format ! ("{b}" , b = "{#field}") , format ! ("{a}" , a = "{#field}")] . into_iter () ;)",
       "`code(...)` must contain only string literals @ `2`\n"
       "`b` doesn't refer to a field on this type @ `\"{b}\"`\n"
       "`a` doesn't refer to a field on this type @ `\"{a}\"`"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    DeriveTestHost t(c.item);
    const Ident code_ident("__code_7", t.host.call_site());
    const TokenStream statement = build_code_statement(code_ident, t.meta(), sample_fields(), c.list_allowed);
    EXPECT_EQ(print(statement), c.statement);
    EXPECT_EQ(t.diagnostics(), c.diagnostics);
  }
}

}  // namespace
}  // namespace vakto::diagnostics
