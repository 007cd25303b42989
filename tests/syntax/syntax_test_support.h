#pragma once
// Shared by the syntax tests: lexing text with real spans, comparing token
// streams tree by tree (text, spacing, delimiters and spans), and reading
// the place of an error as source text.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/host/local_host.h"
#include "platform/print/printer.h"
#include "platform/syntax/cursor.h"

namespace vakto::syntax_test {

// Empty when equal, else where and how they differ.
std::string token_difference(const TokenStream& a, const TokenStream& b);

// The source text that a span covers in `host`'s table (one lexed file).
std::string span_text(const LocalHost& host, std::string_view source, Span span);

}  // namespace vakto::syntax_test
