#pragma once
// Shared by the syntax tests: lexing text with real spans, comparing token
// streams tree by tree (text, spacing, delimiters and spans), and reading
// the place of an error as source text.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "platform/host/local_host.h"
#include "platform/print/printer.h"
#include "platform/syntax/cursor.h"

namespace vakto::syntax_test {

// Empty when equal, else where and how they differ.
std::string token_difference(TokenView a, TokenView b);

// The source text that a span covers in `host`'s table (one lexed file).
std::string span_text(const LocalHost& host, std::string_view source, Span span);

// The stack of a thread that a host compiler may run macros on (a common
// default), for checking that work fits it whatever the test's own stack.
inline constexpr size_t kHostThreadStack = size_t{2} << 20;

// Runs `body` on a new thread with a stack of `stack_bytes` and waits for it.
void run_on_thread_with_stack(size_t stack_bytes, std::function<void()> body);

}  // namespace vakto::syntax_test
