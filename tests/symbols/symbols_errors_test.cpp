// The errors that follow a symbol table's output: their messages, their
// order and where each points.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/host/local_host.h"
#include "platform/print/printer.h"
#include "src/symbols/symbols.h"

namespace vakto {
namespace {

struct Expansion {
  std::string tables;               // the printed output before the errors
  std::vector<std::string> errors;  // "message @ line:column", "@ site" for the call site
};

std::string where(const LocalHost& host, Span span) {
  if (span == Span::call_site()) return "site";
  const SourceRange& range = host.spans.at(span).range;
  return std::to_string(range.line) + ":" + std::to_string(range.column);
}

// Splits the expansion at the first `compile_error`; each error is
// `compile_error ! { "message" }` with the message's span on the brace group.
Expansion expand(LocalHost& host, std::string_view source) {
  const TokenStream output = symbols::expand_symbols(host.lex_file(source));
  Expansion result;
  size_t i = 0;
  TokenStream tables;
  for (; i < output.size(); ++i) {
    const Ident* id = std::get_if<Ident>(&output[i]);
    if (id && id->text == "compile_error") break;
    tables.push(output[i]);
  }
  result.tables = print(tables);
  for (; i + 2 < output.size(); i += 3) {
    const Ident& name = std::get<Ident>(output[i]);
    const Group& body = std::get<Group>(output[i + 2]);
    EXPECT_EQ(name.text, "compile_error");
    EXPECT_EQ(name.span, body.span) << "an error made from one span starts and ends there";
    const std::string literal = std::get<Literal>(body.inner()[0]).text;
    result.errors.push_back(literal.substr(1, literal.size() - 2) + " @ " + where(host, body.span));
  }
  EXPECT_EQ(i, output.size()) << "a partial compile_error at the end";
  return result;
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
  EXPECT_EQ(expand(host, GetParam().source).errors, GetParam().errors);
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
    ::testing::Values(
        ErrorCase{"Keywords {} Symbols { b, a }",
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
        ErrorCase{"Keywords { Underscore: \"_\", } Symbols { underscore: \"_\", }",
                  {"Symbol `_` is duplicated @ 1:41", "location of previous definition @ 1:12"}},
        // A digit is checked last, at the call site.
        ErrorCase{"Keywords {} Symbols { seven: \"7\" }",
                  {"Symbol `7` is duplicated @ site", "location of previous definition @ 1:23"}},
        // For one symbol the duplicate pair comes before the order pair.
        ErrorCase{"Keywords {} Symbols { b, a: \"b\" }",
                  {"Symbol `b` is duplicated @ 1:26", "location of previous definition @ 1:23",
                   "Symbol `a` must precede `b` @ 1:26", "location of previous symbol `b` @ 1:23"}},
        // Bytes decide: digits, then upper case, then `_`, then lower case.
        ErrorCase{"Keywords {} Symbols { a, _a, A, Z9, Z0, r#a }",
                  {"Symbol `_a` must precede `a` @ 1:26", "location of previous symbol `a` @ 1:23",
                   "Symbol `A` must precede `_a` @ 1:30", "location of previous symbol `_a` @ 1:26",
                   "Symbol `Z0` must precede `Z9` @ 1:37", "location of previous symbol `Z9` @ 1:33"}},
        ErrorCase{"Keywords {} Symbols { ab, a }",
                  {"Symbol `a` must precede `ab` @ 1:27", "location of previous symbol `ab` @ 1:23"}},
        // Keyword names are not ordered.
        ErrorCase{"Keywords { B: \"b\", A: \"a\", } Symbols { C, D }", {}}));

TEST(SymbolTables, AfterAGrammarErrorAreThoseOfEmptyLists) {
  LocalHost host;
  HostScope scope(host);
  const std::string empty = expand(host, "Keywords {} Symbols {}").tables;
  EXPECT_EQ(expand(host, "Keywords { As: \"as\", Fn: \"fn\" } Symbols { a, b c }").tables, empty);
}

}  // namespace
}  // namespace vakto
