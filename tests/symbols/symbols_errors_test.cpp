// The errors that follow a symbol table's output: their messages, their
// order and where each points.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/host/local_host.h"
#include "src/symbols/symbols.h"

namespace vakto {
namespace {

// A span as "line:column" of its start, or "site" for the call site.
std::string where(const LocalHost& host, Span span) {
  if (span == Span::call_site()) return "site";
  const SourceRange& range = host.spans.at(span).range;
  return std::to_string(range.line) + ":" + std::to_string(range.column);
}

// The errors after the tables, as "message @ line:column" ("@ site" for the
// call site). Each is `compile_error ! { "message" }`, the message's span on
// the brace group.
std::vector<std::string> errors_of(LocalHost& host, std::string_view source) {
  const TokenStream output = symbols::expand_symbols(host.lex_file(source));
  std::vector<std::string> errors;
  size_t i = 0;
  while (i < output.size()) {
    const Ident* id = get_if<Ident>(&output[i]);
    if (id && id->text() == "compile_error") break;
    ++i;
  }
  for (; i + 2 < output.size(); i += 3) {
    const Ident& name = get<Ident>(output[i]);
    const Group& body = get<Group>(output[i + 2]);
    EXPECT_EQ(name.text(), "compile_error");
    EXPECT_EQ(name.span, body.span) << "an error made from one span starts and ends there";
    const std::string literal(get<Literal>(body.inner()[0]).text());
    errors.push_back(literal.substr(1, literal.size() - 2) + " @ " + where(host, body.span));
  }
  EXPECT_EQ(i, output.size()) << "a partial compile_error at the end";
  return errors;
}

struct ErrorCase {
  const char* source;
  std::vector<std::string> errors;
};

void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.source; }

class SymbolErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(SymbolErrors, AreRecordedInOrderAtTheirSpans) {
  LocalHost host;
  HostScope scope(host);
  EXPECT_EQ(errors_of(host, GetParam().source), GetParam().errors);
}

// Columns count from 1; "site" is the call site.
INSTANTIATE_TEST_SUITE_P(
    Grammar, SymbolErrors,
    ::testing::Values(
        ErrorCase{"", {"unexpected end of input, expected `Keywords` @ site"}},
        ErrorCase{"r#Keywords {} Symbols {}", {"expected `Keywords` @ 1:1"}},
        ErrorCase{"Keywords Symbols {}", {"expected curly braces @ 1:10"}},
        ErrorCase{"Keywords", {"unexpected end of input, expected curly braces @ site"}},
        ErrorCase{"Keywords {} Symbols", {"unexpected end of input, expected curly braces @ site"}},
        ErrorCase{"Keywords {}", {"unexpected end of input, expected `Symbols` @ site"}},
        ErrorCase{"Keywords {} Symbol {}", {"expected `Symbols` @ 1:13"}},
        ErrorCase{"Keywords { As \"as\" } Symbols {}", {"expected `:` @ 1:15"}},
        ErrorCase{"Keywords { As:: \"as\" } Symbols {}", {"expected `:` @ 1:14"}},
        // A missing `:` or `,` reads the same at the end of a block.
        ErrorCase{"Keywords { As } Symbols {}", {"expected `:` @ 1:10"}},
        ErrorCase{"Keywords { As: } Symbols {}", {"unexpected end of input, expected string literal @ 1:10"}},
        ErrorCase{"Keywords { As: as } Symbols {}", {"expected string literal @ 1:16"}},
        ErrorCase{"Keywords { As: b\"as\" } Symbols {}", {"expected string literal @ 1:16"}},
        ErrorCase{"Keywords { As: \"as\" Fn: \"fn\" } Symbols {}", {"expected `,` @ 1:21"}},
        ErrorCase{"Keywords { As: \"as\",, } Symbols {}", {"expected identifier @ 1:21"}},
        ErrorCase{"Keywords { fn: \"fn\" } Symbols {}", {"expected identifier @ 1:12"}},
        ErrorCase{"Keywords {} Symbols { _ }", {"expected identifier @ 1:23"}},
        ErrorCase{"Keywords {} Symbols { a b }", {"expected `,` @ 1:25"}},
        ErrorCase{"Keywords {} Symbols { a::b }", {"expected `,` @ 1:24"}},
        ErrorCase{"Keywords {} Symbols { a: }", {"unexpected end of input, expected string literal @ 1:21"}},
        ErrorCase{"Keywords {} Symbols { a: 1 }", {"expected string literal @ 1:26"}},
        ErrorCase{"Keywords {} Symbols {} extra", {"unexpected token @ 1:24"}},
        ErrorCase{"Keywords {} Symbols {} {}", {"unexpected token @ 1:24"}},
        // Only the first grammar error counts: the duplicate after it is never seen.
        ErrorCase{"Keywords { A: \"a\", B \"a\" } Symbols {}", {"expected `:` @ 1:22"}}));

INSTANTIATE_TEST_SUITE_P(
    Checks, SymbolErrors,
    ::testing::Values(ErrorCase{"Keywords {} Symbols { b, a }",
                                {"Symbol `a` must precede `b` @ 1:26", "location of previous symbol `b` @ 1:23"}},
                      // The previous name moves on after an error, so `b` follows `a` in order.
                      ErrorCase{"Keywords {} Symbols { c, a, b }",
                                {"Symbol `a` must precede `c` @ 1:26", "location of previous symbol `c` @ 1:23"}},
                      // Equal names are in order; the text is what is duplicated.
                      ErrorCase{"Keywords {} Symbols { a, a }",
                                {"Symbol `a` is duplicated @ 1:26", "location of previous definition @ 1:23"}},
                      // Every later duplicate points at the first entry.
                      ErrorCase{"Keywords { X: \"x\", } Symbols { x, y: \"x\" }",
                                {"Symbol `x` is duplicated @ 1:32", "location of previous definition @ 1:12",
                                 "Symbol `x` is duplicated @ 1:35", "location of previous definition @ 1:12"}},
                      // A value is compared by its resolved text.
                      ErrorCase{"Keywords { Upper: \"A\", } Symbols { upper: \"\\x41\" }",
                                {"Symbol `A` is duplicated @ 1:36", "location of previous definition @ 1:12"}},
                      // Bytes decide: digits, then upper case, then `_`, then lower case.
                      ErrorCase{"Keywords {} Symbols { a, _a, A, Z9, Z0, r#a }",
                                {"Symbol `_a` must precede `a` @ 1:26", "location of previous symbol `a` @ 1:23",
                                 "Symbol `A` must precede `_a` @ 1:30", "location of previous symbol `_a` @ 1:26",
                                 "Symbol `Z0` must precede `Z9` @ 1:37", "location of previous symbol `Z9` @ 1:33"}},
                      // Bytes compare unsigned: every byte of a non-ASCII name sorts after ASCII.
                      ErrorCase{
                          "Keywords {} Symbols { z, \u00e9, \u00e9a, a }",
                          {"Symbol `a` must precede `\u00e9a` @ 1:33", "location of previous symbol `\u00e9a` @ 1:29"}},
                      ErrorCase{"Keywords {} Symbols { ab, a }",
                                {"Symbol `a` must precede `ab` @ 1:27", "location of previous symbol `ab` @ 1:23"}},
                      // Keyword names are not ordered.
                      ErrorCase{"Keywords { B: \"b\", A: \"a\", } Symbols { C, D }", {}}));

}  // namespace
}  // namespace vakto
