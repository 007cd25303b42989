// The sentence a user reads for each kind of syntax error, with its argument
// where the kind has one. The kinds are numbered in this order.
#include <gtest/gtest.h>

#include "platform/fluent/resource.h"

namespace vakto::fluent {
namespace {

TEST(FluentDescribe, GivesEachKindItsSentence) {
  // The position of a row gives its kind: index i is checked as ErrorKind(i + 1), so rows must
  // stay in the order of the enum. An empty argument marks a sentence that is expected to quote
  // none.
  const std::pair<const char*, const char*> sentences[] = {
      {"=", "Expected a token starting with \"=\""},
      {"a-zA-Z", "Expected one of \"a-zA-Z\""},
      {"key", "Expected a message field for \"key\""},
      {"brand", "Expected a term field for \"brand\""},
      {"", "Callee is not allowed here"},
      {"", "The select expression must have a default variant"},
      {"", "Expected a value"},
      {"", "A select expression can only have one default variant"},
      {"", "Message references can't be used as a selector"},
      {"", "Term references can't be used as a selector"},
      {"", "Message attributes can't be used as a selector"},
      {"", "Term attributes can't be used as a selector"},
      {"", "Unterminated string literal"},
      {"", "Positional arguments must come before named arguments"},
      {"count", "The \"count\" argument appears twice"},
      {"x", "Unknown escape sequence"},
      {"\\u00z", "Invalid unicode escape sequence, \"\\u00z\""},
      {"", "Unbalanced closing brace"},
      {"", "Expected an inline expression"},
      {"", "Expected a simple expression as selector"},
      {"", "Expected a string or number literal"},
      {"", "Expressions nested too deeply (more than 200 levels)"},
  };
  int kind = 1;
  for (const auto& [argument, sentence] : sentences) {
    // The range is left empty, since no expected sentence mentions a position.
    EXPECT_EQ(describe({ErrorKind(kind), argument, {}}), sentence) << "kind " << kind;
    ++kind;
  }
  // Ties the length of the table to the enum: 22 rows leave `kind` at 23, and 22 must be the
  // number of NestedTooDeeply. A kind inserted before it without a row fails here; a row added
  // after it needs this line changed.
  EXPECT_EQ(kind - 1, int(ErrorKind::NestedTooDeeply));
}

}  // namespace
}  // namespace vakto::fluent
