#pragma once
// An in-process host: spans live in a table, diagnostics are collected. Used
// by tests and by anything that runs macro code without loading the library.
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/connection.h"
#include "platform/host/span_table.h"

namespace vakto {

class LocalHost final : public HostConnection {
 public:
  // `call_site_file` names the file that the call-site span belongs to.
  explicit LocalHost(std::string call_site_file = "<call_site>");

  Span call_site() override { return call_site_; }
  std::optional<Span> join(Span a, Span b) override { return spans.join(a, b); }
  std::string source_path(Span span) override;
  void emit(const HostDiagnostic& diagnostic) override { diagnostics.push_back(diagnostic); }

  // Lexes `source` as the contents of file `path`; panics on a lex error.
  TokenStream lex_file(std::string_view source, std::string path = "input.rs");

  SpanTable spans;
  std::vector<HostDiagnostic> diagnostics;

 private:
  Span call_site_;
  std::deque<std::string> texts_;  // of the lexed files, which their tokens point into
};

}  // namespace vakto
