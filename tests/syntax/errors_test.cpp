// Malformed inputs: the exact message and the text of the span it points at.
// At the end of a group the span is the whole group; at the end of the input
// it is the call site.
#include <gtest/gtest.h>

#include <functional>

#include "platform/syntax/block.h"
#include "platform/syntax/expr.h"
#include "platform/syntax/item.h"
#include "syntax_test_support.h"

namespace vakto {
namespace {

using Parse = std::function<std::optional<SyntaxError>(TokenStream)>;

// Parses the whole input as one T and returns the error, or nullopt on success. Tokens left over
// after the node count as a failure too, which is how `struct S {} x` comes to report `x`.
template <class T>
std::optional<SyntaxError> error_of(TokenStream input) {
  auto result = parse_all<T>(std::move(input));
  if (result) return std::nullopt;
  return std::move(result).error();
}

// Works in two steps: the outer attribute is parsed first, then its contents are read as a meta
// item. An error from either step is returned, so a case need not say which one refuses the input.
std::optional<SyntaxError> meta_error(const TokenStream& input) {
  auto attr = parse_all_with(input, [](ParseCursor& c) { return AttributeNode::parse_outer(c); });
  if (!attr) return std::move(attr).error();
  auto meta = attr->parse_meta();
  if (meta) return std::nullopt;
  return std::move(meta).error();
}

// One malformed input with the parser to run on it. Message and position are checked separately,
// because the same message can belong to different places.
struct Case {
  const char* source;
  Parse parse;
  const char* message;
  const char* at;  // source text of the span, or "<call site>"
};

TEST(Errors, MessagesAndSpans) {
  const Parse item = error_of<ItemNode>, expr = error_of<ExprNode>, block = error_of<BlockNode>;
  // A missing operator is worded alike at the end of input and before a wrong token: `struct
  // S(u8)` and `struct S(u8) x` both say that `;` is expected, and only `at` tells them apart.
  // Missing names, types and expressions do get the end-of-input prefix. When `::` stands where
  // `:` is wanted, the span is that of its first colon alone.
  const Case cases[] = {
      {"", item, "unexpected end of input, expected one of: `struct`, `enum`, `union`", "<call site>"},
      {"fn f() {}", item, "expected one of: `struct`, `enum`, `union`", "fn"},
      {"pub", item, "unexpected end of input, expected one of: `struct`, `enum`, `union`", "<call site>"},
      {"struct", item, "unexpected end of input, expected identifier", "<call site>"},
      {"struct mod {}", item, "expected identifier", "mod"},
      {"struct _ {}", item, "expected identifier", "_"},
      {"struct S { a: u8 b: u8 }", item, "expected `,`", "b"},
      {"struct S { a u8 }", item, "expected `:`", "u8"},
      {"struct S { a::b }", item, "expected `:`", ":"},
      {"struct S { a: }", item, "unexpected end of input, expected type", "{ a: }"},
      {"struct S { #[doc = \"x\"] }", item, "unexpected end of input, expected identifier", "{ #[doc = \"x\"] }"},
      {"struct S(u8)", item, "expected `;`", "<call site>"},
      {"struct S(u8) x", item, "expected `;`", "x"},
      {"struct S {} x", item, "unexpected token", "x"},
      {"struct S {};", item, "unexpected token", ";"},
      {"struct S<T { }", item, "expected `>`", "{ }"},
      {"struct S { a: Vec<u8 }", item, "expected `>`", "{ a: Vec<u8 }"},
      {"struct S { a: [u8; ] }", item, "unexpected end of input, expected expression", "[u8; ]"},
      {"struct S x", item, "expected one of: `where`, parentheses, curly braces, `;`", "x"},
      {"enum E", item, "unexpected end of input, expected curly braces", "<call site>"},
      {"enum E ( )", item, "expected curly braces", "( )"},
      {"enum E { A = }", item, "unexpected end of input, expected expression", "{ A = }"},
      {"enum E { A B }", item, "expected `,`", "B"},
      {"#![doc = \"x\"] struct S;", item, "expected square brackets", "!"},
      {"#[max = u32::MAX]", meta_error, "expected literal", "u32"},
      {"#[max =]", meta_error, "unexpected end of input, expected literal", "[max =]"},
      {"#[a(b c)]", meta_error, "expected `,`", "c"},
      {"#[a => 1]", meta_error, "unexpected token", "="},
      {"#[a(b,,)]", meta_error, "expected identifier", ","},
      {"a +", expr, "unexpected end of input, expected expression", "<call site>"},
      {"(a b)", expr, "expected `,`", "b"},
      {"f(a,,)", expr, "expected expression", ","},
      {"a.", expr, "unexpected end of input, expected identifier", "<call site>"},
      {"S { a: 1 b: 2 }", expr, "expected `,`", "b"},
      {"if a {} else", expr, "unexpected end of input, expected curly braces", "<call site>"},
      {"match x { A => 1 B => 2 }", expr, "expected `,`", "B"},
      {"{ a b }", block, "expected `;`", "b"},
      {"{ let x = 1 }", block, "expected `;`", "{ let x = 1 }"},
      {"{ let = 1; }", block, "expected pattern", "="},
      {"{ let x == 1; }", block, "expected `;`", "="},
      {"{ fn f() }", block, "expected `;`", "{ fn f() }"},
      {"x", block, "expected curly braces", "x"},
  };
  for (const Case& c : cases) {
    LocalHost host;
    HostScope scope(host);
    // Lexing needs the host of this case, and the spans it yields are looked up in that same host
    // below.
    auto error = c.parse(host.lex_file(c.source));
    ASSERT_TRUE(error) << c.source;
    EXPECT_EQ(error->message(), c.message) << c.source;
    // Only the start of the first message is compared; the end of its range is not checked here.
    Span span = error->messages().front().start;
    // The call site is tested for first because it stands for no piece of the source, so it gets a
    // fixed name instead of a text lookup.
    std::string at = span == host.call_site() ? "<call site>" : syntax_test::span_text(host, c.source, span);
    EXPECT_EQ(at, c.at) << c.source;
  }
}

TEST(Errors, CompileErrorTokens) {
  LocalHost host;
  HostScope scope(host);
  TokenStream input = host.lex_file("a b");
  Span a = span_of(input[0]), b = span_of(input[1]);
  // The range runs from `a` to `b`, so that the two ends can be told apart in the output. The
  // quotes in the message must come out escaped for the result to be one string literal.
  SyntaxError error(a, b, "first \"quoted\"");
  error.combine(SyntaxError(b, "second"));
  TokenStream out = error.to_compile_error();
  EXPECT_EQ(print(out), "compile_error ! { \"first \\\"quoted\\\"\" } compile_error ! { \"second\" }");
  // Each message becomes three top-level tokens: the name, the `!` and the braced group.
  ASSERT_EQ(out.size(), 6u);
  // The name and the `!` carry the start of the range and the group carries its end, giving a, a,
  // b for the first message. The second has `b` at both ends.
  const Span expected[] = {a, a, b, b, b, b};
  for (size_t i = 0; i < out.size(); ++i) EXPECT_EQ(span_of(out[i]), expected[i]) << i;
  // The string inside the group carries the end span as well, not only the group around it.
  EXPECT_EQ(span_of(get<Group>(out[2]).inner()[0]), b);
}

}  // namespace
}  // namespace vakto
