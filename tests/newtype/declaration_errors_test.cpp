// A declaration that does not parse expands to nothing but the compile error
// of its first problem, at the place the problem is.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/host/local_host.h"
#include "platform/print/printer.h"
#include "src/newtype/newtype_index.h"

namespace vakto {
namespace {

struct ErrorCase {
  const char* input;
  const char* message;
  const char* at;  // LINE:COL of the error's start, or "call_site"
};

const ErrorCase kCases[] = {
    // The header.
    {"", "unexpected end of input, expected `struct`", "call_site"},
    {"#[derive(Debug)] pub", "unexpected end of input, expected `struct`", "call_site"},
    {"pub enum Slot {}", "expected `struct`", "1:5"},
    {"#![max = 1] struct Slot {}", "expected square brackets", "1:2"},
    {"struct", "unexpected end of input, expected identifier", "call_site"},
    {"struct { }", "expected identifier", "1:8"},
    {"struct fn {}", "expected identifier", "1:8"},
    {"struct _ {}", "expected identifier", "1:8"},
    {"struct Slot", "unexpected end of input, expected curly braces", "call_site"},
    {"struct Slot<T> {}", "expected curly braces", "1:12"},
    {"struct Slot(u32);", "expected curly braces", "1:12"},
    {"struct Slot where Slot: Copy {}", "expected curly braces", "1:13"},
    {"struct Slot;", "expected curly braces", "1:12"},
    // Nothing after the group.
    {"struct Slot {} ;", "unexpected token", "1:16"},
    {"struct Slot {} struct Other {}", "unexpected token", "1:16"},
    // The entries; at the end of the group an error points at the group.
    {"struct Slot { A = 0; }", "expected `const`", "1:15"},
    {"struct Slot { pub const A = 0; }", "expected `const`", "1:15"},
    {"struct Slot { #[doc = \"x\"] }", "unexpected end of input, expected `const`", "1:13"},
    {"struct Slot { const }", "unexpected end of input, expected identifier", "1:13"},
    {"struct Slot { const self = 0; }", "expected identifier", "1:21"},
    {"struct Slot { const A: u32 = 0; }", "expected `=`", "1:22"},
    {"struct Slot { const A }", "expected `=`", "1:13"},
    // `==` and `=>` are tokens of their own, not an `=` with more after it.
    {"struct Slot { const A == 0; }", "expected `=`", "1:23"},
    {"struct Slot { const A => 0; }", "expected `=`", "1:23"},
    {"struct Slot { const A = }", "unexpected end of input, expected expression", "1:13"},
    {"struct Slot { const A = ; }", "expected expression", "1:25"},
    {"struct Slot { const A = 0 }", "expected `;`", "1:13"},
    {"struct Slot { const A = 0; const B = 1 const C = 2; }", "expected `;`", "1:40"},
    // An entry error is found before the tokens after the group are looked at.
    {"struct Slot { const A } ;", "expected `=`", "1:13"},
};

std::string position(LocalHost& host, Span span) {
  if (span == host.call_site()) return "call_site";
  const SourceRange& range = host.spans.at(span).range;
  return std::to_string(range.line) + ":" + std::to_string(range.column);
}

TEST(NewtypeDeclarationErrors, BecomeOneCompileErrorAtTheProblem) {
  for (const ErrorCase& c : kCases) {
    SCOPED_TRACE(c.input);
    LocalHost host;
    HostScope scope(host);
    const TokenStream output = newtype::expand_newtype_index(host.lex_file(c.input));
    EXPECT_EQ(print(output), std::string("compile_error ! { \"") + c.message + "\" }");
    ASSERT_EQ(output.size(), 3u);
    EXPECT_EQ(position(host, span_of(output[0])), c.at);
    const Group& braces = get<Group>(output[2]);
    EXPECT_EQ(position(host, span_of(braces.inner()[0])), c.at);
  }
}

}  // namespace
}  // namespace vakto
