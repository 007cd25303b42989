#pragma once
// The driver's expansion path, in process: a file lexed through a HostBridge,
// then one macro over the whole file (as `--macro NAME` runs it) or every use
// of the library's macros in it (whole-file mode, through FileExpander and
// print_source). Whatever the library reports is kept in order. The
// whole-driver fuzz target and the tests share it.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/delimiter_depth.h"
#include "host/file_expander.h"
#include "host/source_printer.h"
#include "platform/host/bridge.h"
#include "platform/host/macro_library.h"
#include "platform/lex/lexer.h"
#include "platform/print/printer.h"

namespace vakto::driver_run {

struct Report {
  enum class Kind { Diagnostic, Panic, NoOutcome };
  Kind kind = Kind::Diagnostic;
  std::string macro;  // the macro that was running
  HostDiagnostic diagnostic;
  std::optional<std::string> panic_message;
};

struct Run {
  // Why nothing was expanded (an unknown macro, a file that does not lex):
  // the driver's bad-input exit.
  std::optional<std::string> refused;
  bool whole_file = false;
  size_t macro_calls = 0;
  std::vector<Report> reports;
  // The expansion (macro mode, when it gave tokens) or the expanded file.
  std::optional<TokenStream> output;
  std::string printed;  // `output` as the driver prints it

  // An error diagnostic, a panic or a run without an outcome.
  bool failed() const {
    for (const Report& r : reports)
      if (r.kind != Report::Kind::Diagnostic || r.diagnostic.level == DiagnosticLevel::Error) return true;
    return false;
  }
  // The driver's exit status for this run.
  int status() const { return refused ? 2 : failed() ? 1 : 0; }
};

// Expands `text` as the file `path` with `macro`, or in whole-file mode when
// `macro` is empty. The bridge's span table keeps every span for the caller.
inline Run run(const MacroLibrary& library, HostBridge& bridge, const std::optional<std::string>& macro,
               std::string path, std::string_view text) {
  Run result;
  result.whole_file = !macro;
  const MacroEntry* entry = nullptr;
  if (macro && !(entry = library.find(*macro))) {
    result.refused = "no macro named `" + *macro + "` in the library";
    return result;
  }
  LexedFile file = bridge.lex_file(std::move(path), std::string(text));
  if (file.lexed.error) {
    result.refused = file.lexed.error->message + " at " + std::to_string(file.lexed.error->line) + ":" +
                     std::to_string(file.lexed.error->column);
    return result;
  }
  std::string running;
  bridge.on_diagnostic = [&](const HostDiagnostic& d, uint64_t) {
    result.reports.push_back({Report::Kind::Diagnostic, running, d, std::nullopt});
  };
  auto run_macro = [&](const MacroEntry& e, TokenView input, Span call_site,
                       size_t depth) -> std::optional<TokenStream> {
    running = std::string(e.name);
    ++result.macro_calls;
    Expansion expansion = bridge.run(e.run, input, call_site);
    switch (expansion.result) {
      case Expansion::Result::Tokens:
        // As the driver does, an expansion that would nest too deeply where
        // it stands in the file is refused at its invocation.
        if (std::optional<std::string> refusal =
                result.whole_file ? driver::too_deep_expansion(e.name, expansion.tokens, depth) : std::nullopt) {
          result.reports.push_back(
              {Report::Kind::Diagnostic, running, HostDiagnostic::error(call_site, std::move(*refusal)), {}});
          return std::nullopt;
        }
        return std::move(expansion.tokens);
      case Expansion::Result::Panic:
        result.reports.push_back({Report::Kind::Panic, running, {}, std::move(expansion.panic_message)});
        break;
      case Expansion::Result::NoOutcome: result.reports.push_back({Report::Kind::NoOutcome, running, {}, {}}); break;
    }
    return std::nullopt;
  };
  if (entry) {
    Span call_site = bridge.whole_file_span(file.file, text.size());
    result.output = run_macro(*entry, file.lexed.tokens, call_site, 0);
    if (result.output) result.printed = print(*result.output) + "\n";
  } else {
    driver::FileExpander expander(library, bridge.spans(), run_macro);
    result.output = expander.expand(file.lexed.tokens);
    result.printed = driver::print_source(*result.output);
  }
  bridge.on_diagnostic = nullptr;
  return result;
}

}  // namespace vakto::driver_run
