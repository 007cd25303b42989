#pragma once
// Diagnostics that a macro sends to the host. Each is sent once, at the moment
// it is emitted; nothing comes back.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/tokens/span.h"

namespace vakto {

enum class DiagnosticLevel : uint8_t { Error = 0, Warning = 1, Note = 2, Help = 3 };

struct HostDiagnostic {
  DiagnosticLevel level = DiagnosticLevel::Error;
  std::string message;
  std::vector<Span> spans;  // empty for a child without a span
  std::vector<HostDiagnostic> children;

  static HostDiagnostic error(Span span, std::string message) {
    return {DiagnosticLevel::Error, std::move(message), {span}, {}};
  }
  HostDiagnostic& note(std::string message) { return child(DiagnosticLevel::Note, std::move(message), {}); }
  HostDiagnostic& note(Span span, std::string message) {
    return child(DiagnosticLevel::Note, std::move(message), {span});
  }
  HostDiagnostic& help(std::string message) { return child(DiagnosticLevel::Help, std::move(message), {}); }
  HostDiagnostic& help(Span span, std::string message) {
    return child(DiagnosticLevel::Help, std::move(message), {span});
  }

  // Sends the diagnostic to the host of the current thread.
  void emit() const;

 private:
  HostDiagnostic& child(DiagnosticLevel level, std::string message, std::vector<Span> spans) {
    children.push_back({level, std::move(message), std::move(spans), {}});
    return *this;
  }
};

}  // namespace vakto
