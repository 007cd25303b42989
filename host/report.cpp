/*
 * Turns diagnostics, panics and plain errors into text, and writes text to standard error. Each
 * formatter returns a complete string that ends in a newline and writes nothing itself, so a
 * caller can pass the result on in one piece.
 */
#include "host/report.h"

#include <unistd.h>

namespace vakto::driver {

namespace {

const char* level_name(DiagnosticLevel level) {
  switch (level) {
    case DiagnosticLevel::Error: return "error";
    case DiagnosticLevel::Warning: return "warning";
    case DiagnosticLevel::Note: return "note";
    case DiagnosticLevel::Help: return "help";
  }
  // Reached only by a value that is none of the enumerators; the switch has no default.
  return "error";
}

void location(std::string& out, std::string_view file, uint32_t line, uint32_t column) {
  out += " --> ";
  out += file;
  out += ':' + std::to_string(line) + ':' + std::to_string(column) + '\n';
}

// Adds one line per span, in order. A span that the table does not contain is skipped before the
// lookup, so a diagnostic may end up with its message alone.
void locations(std::string& out, const HostDiagnostic& d, const SpanTable& spans) {
  for (Span span : d.spans) {
    if (!spans.contains(span)) continue;
    SpanData data = spans.at(span);
    location(out, spans.file_path(data.file), data.range.line, data.range.column);
  }
}

}  // namespace

// Goes one level deep: the children of a child are not printed.
std::string format_diagnostic(const HostDiagnostic& diagnostic, const SpanTable& spans) {
  std::string out = std::string(level_name(diagnostic.level)) + ": " + diagnostic.message + '\n';
  locations(out, diagnostic, spans);
  for (const HostDiagnostic& child : diagnostic.children) {
    out += std::string("  = ") + level_name(child.level) + ": " + child.message + '\n';
    locations(out, child, spans);
  }
  return out;
}

std::string format_panic(std::string_view macro, const std::optional<std::string>& text) {
  std::string out = "error: macro `" + std::string(macro) + "` panicked\n";
  if (text) out += "  = help: message: " + *text + '\n';
  return out;
}

std::string format_error(std::string_view message, std::string_view file, uint32_t line, uint32_t column) {
  std::string out = "error: " + std::string(message) + '\n';
  // Without a file name, the line and column are dropped as well.
  if (!file.empty()) location(out, file, line, column);
  return out;
}

void write_stderr(std::string_view text) {
  // write(2) bypasses every buffer; stderr's own writes are unbuffered too.
  while (!text.empty()) {
    ssize_t n = ::write(STDERR_FILENO, text.data(), text.size());
    if (n <= 0) return;
    // One write may take only part of the text; the loop goes on with the remainder.
    text.remove_prefix(static_cast<size_t>(n));
  }
}

}  // namespace vakto::driver
