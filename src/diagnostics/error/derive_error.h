#pragma once
// How the diagnostic derives fail one piece of their output (one attribute,
// one field attribute, one variant arm) and go on with the next, so that one
// expansion reports every problem it finds.
//
// A problem is either reported softly (the caller emits the diagnostic and the
// piece still produces its code) or hard: `report_and_fail` emits it and gives
// `Reported`, and the owner of the piece puts `error_tokens` in its place. A
// SyntaxError met in an attribute's content is not emitted; it travels as
// `Syntax` and becomes compile-error tokens where the piece would have stood.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "platform/host/diagnostic.h"
#include "platform/syntax/parse_result.h"
#include "platform/tokens/token.h"

namespace vakto::diagnostics {

class DeriveError {
 public:
  // The problem has been sent to the host already.
  static DeriveError reported() { return DeriveError(std::nullopt); }
  // Holds the SyntaxError of a failed parse (see `error_from_syntax`).
  static DeriveError syntax(SyntaxError error) { return DeriveError(std::move(error)); }

  bool is_reported() const { return !syntax_; }
  // The held SyntaxError; null for `Reported`.
  const SyntaxError* syntax_error() const { return syntax_ ? &*syntax_ : nullptr; }

 private:
  explicit DeriveError(std::optional<SyntaxError> syntax) : syntax_(std::move(syntax)) {}
  std::optional<SyntaxError> syntax_;
};

inline DeriveError error_from_syntax(SyntaxError error) { return DeriveError::syntax(std::move(error)); }

// The tokens that replace a failed piece: the compile-error tokens of a
// SyntaxError, or exactly `{ unreachable!(); }` for a reported problem.
TokenStream error_tokens(const DeriveError& error);
void error_tokens_into(TokenStream& out, const DeriveError& error);
// `unreachable!();` at the call site: the statement inside those braces, also
// written alone where one call of a piece fails but the piece goes on.
void push_unreachable_statement(TokenStream& out);

// What `report_and_fail` adds before it emits: nothing, or one Help child
// without a span.
struct Decoration {
  std::string help;  // empty: the diagnostic goes out unchanged
};

Decoration keep_diagnostic();
Decoration help_slug_first();
Decoration help_slug_required();
Decoration help_use_subdiagnostic();
Decoration help_fields_only();
Decoration help_primary_span_not_for_lints();
Decoration help_no_eager_on_lints();
Decoration help_only_eager();
Decoration help_suggestion_field_types();
Decoration help_suggestion_part_multipart_only();
Decoration help_code_only_nested();
// "only `NAMES`, `applicability` and `skip_arg` are valid field attributes".
Decoration help_valid_field_attributes(std::string_view names);

// Decorates the diagnostic, emits it, and fails the current piece.
DeriveError report_and_fail(HostDiagnostic diagnostic, const Decoration& decoration = keep_diagnostic());

// An error-level diagnostic with `message` at `span`; nothing is sent yet.
inline HostDiagnostic error_at(Span span, std::string message) {
  return HostDiagnostic::error(span, std::move(message));
}

// The value of a step that can fail its piece.
template <class T>
class [[nodiscard]] DeriveResult {
 public:
  DeriveResult(T value) : state_(std::in_place_index<0>, std::move(value)) {}
  DeriveResult(DeriveError error) : state_(std::in_place_index<1>, std::move(error)) {}

  bool ok() const { return state_.index() == 0; }
  explicit operator bool() const { return ok(); }

  T& value() & { return std::get<0>(state_); }
  const T& value() const& { return std::get<0>(state_); }
  T&& value() && { return std::get<0>(std::move(state_)); }
  T& operator*() & { return value(); }
  const T& operator*() const& { return value(); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }

  const DeriveError& error() const& { return std::get<1>(state_); }
  DeriveError&& error() && { return std::get<1>(std::move(state_)); }

 private:
  std::variant<T, DeriveError> state_;
};

// A step that gives no value.
struct Done {};
using DeriveStatus = DeriveResult<Done>;
inline DeriveStatus derive_ok() { return Done{}; }

#define VAKTO_DERIVE_CAT2(a, b) a##b
#define VAKTO_DERIVE_CAT(a, b) VAKTO_DERIVE_CAT2(a, b)
#define VAKTO_DERIVE_TMP VAKTO_DERIVE_CAT(derive_try_result_, __LINE__)

// `DERIVE_TRY(auto x, step())`: declares or assigns the value, or returns the
// DeriveError from the enclosing function.
#define DERIVE_TRY(target, expr)                                     \
  auto VAKTO_DERIVE_TMP = (expr);                                    \
  if (!VAKTO_DERIVE_TMP) return std::move(VAKTO_DERIVE_TMP).error(); \
  target = std::move(VAKTO_DERIVE_TMP).value()

#define DERIVE_CHECK(expr)                                                   \
  do {                                                                       \
    auto derive_check_result = (expr);                                       \
    if (!derive_check_result) return std::move(derive_check_result).error(); \
  } while (false)

// The same for a parse step: its SyntaxError returns as `Syntax`.
#define DERIVE_TRY_PARSE(target, expr)                                                                        \
  auto VAKTO_DERIVE_TMP = (expr);                                                                             \
  if (!VAKTO_DERIVE_TMP) return ::vakto::diagnostics::error_from_syntax(std::move(VAKTO_DERIVE_TMP).error()); \
  target = std::move(VAKTO_DERIVE_TMP).value()

}  // namespace vakto::diagnostics
