#pragma once
// The state of one `Diagnostic` or `LintDiagnostic` expansion, made once and
// read by every arm of every generated method.
#include <optional>

#include "platform/derive/shape.h"
#include "platform/tokens/token.h"

namespace vakto::diagnostics {

// Which impl the derive writes: `IntoDiagnostic` (with the name of its handler
// parameter) or `DecorateLint`.
class DiagnosticTarget {
 public:
  static DiagnosticTarget diagnostic(Ident handler) { return DiagnosticTarget(std::move(handler)); }
  static DiagnosticTarget lint() { return DiagnosticTarget(std::nullopt); }

  bool is_lint() const { return !handler_; }
  // The handler parameter; only for `Diagnostic`.
  const Ident& handler() const { return *handler_; }

 private:
  explicit DiagnosticTarget(std::optional<Ident> handler) : handler_(std::move(handler)) {}
  std::optional<Ident> handler_;
};

struct DiagnosticDeriveContext {
  DiagnosticTarget target;
  Ident diag;  // the builder variable of the generated code
  DeriveShape shape;
};

inline DiagnosticDeriveContext make_diagnostic_context(Ident diag, Ident handler, DeriveShape shape) {
  return {DiagnosticTarget::diagnostic(std::move(handler)), std::move(diag), std::move(shape)};
}

inline DiagnosticDeriveContext make_lint_context(Ident diag, DeriveShape shape) {
  return {DiagnosticTarget::lint(), std::move(diag), std::move(shape)};
}

}  // namespace vakto::diagnostics
