#pragma once
// The value of a parse step: the node, or the SyntaxError that stopped it.
// Errors are plain values; the TRY macros pass them up to the caller.
//
//   PARSE_TRY(auto name, cursor.parse_name());   // declares `name` or returns the error
//   PARSE_TRY(node.body, parse_block(cursor));   // assigns, or returns the error
//   PARSE_CHECK(cursor.expect_op(";"));          // only checks
#include <cassert>
#include <utility>
#include <variant>

#include "platform/syntax/syntax_error.h"

namespace vakto {

template <class T>
class [[nodiscard]] ParseResult {
 public:
  ParseResult(T value) : state_(std::in_place_index<0>, std::move(value)) {}
  ParseResult(SyntaxError error) : state_(std::in_place_index<1>, std::move(error)) {}

  bool ok() const { return state_.index() == 0; }
  explicit operator bool() const { return ok(); }

  T& value() & {
    assert(ok());
    return std::get<0>(state_);
  }
  const T& value() const& {
    assert(ok());
    return std::get<0>(state_);
  }
  T&& value() && {
    assert(ok());
    return std::get<0>(std::move(state_));
  }
  T& operator*() & { return value(); }
  const T& operator*() const& { return value(); }
  T&& operator*() && { return std::move(*this).value(); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }

  const SyntaxError& error() const& {
    assert(!ok());
    return std::get<1>(state_);
  }
  SyntaxError&& error() && {
    assert(!ok());
    return std::get<1>(std::move(state_));
  }

 private:
  std::variant<T, SyntaxError> state_;
};

// A parse step that gives no value.
struct Parsed {};
using ParseStatus = ParseResult<Parsed>;
inline ParseStatus parse_ok() { return Parsed{}; }

#define VAKTO_PARSE_CAT2(a, b) a##b
#define VAKTO_PARSE_CAT(a, b) VAKTO_PARSE_CAT2(a, b)
#define VAKTO_PARSE_TMP VAKTO_PARSE_CAT(parse_try_result_, __LINE__)

#define PARSE_TRY(target, expr)                                    \
  auto VAKTO_PARSE_TMP = (expr);                                   \
  if (!VAKTO_PARSE_TMP) return std::move(VAKTO_PARSE_TMP).error(); \
  target = std::move(VAKTO_PARSE_TMP).value()

#define PARSE_CHECK(expr)                                                  \
  do {                                                                     \
    auto parse_check_result = (expr);                                      \
    if (!parse_check_result) return std::move(parse_check_result).error(); \
  } while (false)

}  // namespace vakto
