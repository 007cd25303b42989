#pragma once
// The host's side of a run: it owns the span table, encodes the input, calls
// an entry's run function, answers the library's callbacks and decodes what
// comes back. The driver and the tests share it.
//
// The host numbers its handles with the library's four counters:
//   0 spans, 1 source files, 2 expansions (one per run), 3 diagnostics received.
// A bridge serves one thread at a time; bridges that run on several threads
// at once need counters of their own.
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "platform/host/abi.h"
#include "platform/host/diagnostic.h"
#include "platform/host/span_table.h"
#include "platform/lex/lexer.h"
#include "platform/tokens/token.h"

namespace vakto {

enum HandleCounter : size_t { kSpanCounter = 0, kSourceFileCounter = 1, kExpansionCounter = 2, kDiagnosticCounter = 3 };

struct LexedFile {
  uint32_t file = 0;  // the file's handle in the span table
  LexResult lexed;    // tokens with spans of that file, or the lex error
};

struct Expansion {
  enum class Result {
    Tokens,     // `tokens` holds the output
    Panic,      // the macro panicked; `panic_message` holds its text if it had one
    NoOutcome,  // the library delivered nothing, or something that does not decode
  };
  Result result = Result::NoOutcome;
  TokenStream tokens;
  std::optional<std::string> panic_message;
  uint64_t id = 0;  // the expansion's handle
};

class HostBridge {
 public:
  // Numbers handles with `counters` (four of them, e.g. the library's record),
  // or with counters of its own when null.
  explicit HostBridge(uint64_t* counters = nullptr);
  HostBridge(const HostBridge&) = delete;
  HostBridge& operator=(const HostBridge&) = delete;

  SpanTable& spans() { return spans_; }
  const SpanTable& spans() const { return spans_; }

  // Lexes `text` as the contents of the file `path` (kept as given), the way
  // the host lexes a source file. The bridge keeps the text, which the
  // tokens point into, for as long as it lives.
  LexedFile lex_file(std::string path, std::string text);
  // A file of the span table, its text kept by the bridge for as long as it
  // lives (tokens lexed from it point into it).
  uint32_t add_file(std::string path, std::string text);
  std::string_view file_text(uint32_t file) const { return spans_.file_text(file); }
  // A span of its own that covers the whole of a file of `size` bytes.
  Span whole_file_span(uint32_t file, size_t size);

  // Runs one expansion on the calling thread with `call_site` as its call site.
  Expansion run(vakto_run_fn run, TokenView input, Span call_site);

  // Called at once for each diagnostic the library emits, with its handle.
  std::function<void(const HostDiagnostic&, uint64_t id)> on_diagnostic;

 private:
  friend struct BridgeCallbacks;
  uint64_t own_counters_[4] = {1, 1, 1, 1};
  uint64_t* counters_;
  SpanTable spans_;
  std::deque<std::string> texts_;
};

}  // namespace vakto
