/*
 * Serves macro code inside the process, with one span table for the call site and the lexed files.
 */
#include "platform/host/local_host.h"

#include "platform/host/panic.h"

namespace vakto {

LocalHost::LocalHost(std::string call_site_file) {
  call_site_ = spans.add(spans.add_file(std::move(call_site_file)), 0, 0);
}

std::string LocalHost::source_path(Span span) {
  if (!spans.contains(span)) return {};
  return spans.file_path(spans.at(span).file);
}

TokenStream LocalHost::lex_file(std::string_view source, std::string path) {
  // The caller's source may go away after the call: the tokens point into this copy, which is what
  // source_outlives_tokens relies on.
  const std::string& text = texts_.emplace_back(source);
  TableSpanSource source_spans(spans, spans.add_file(std::move(path), text));
  LexOptions options;
  options.source_outlives_tokens = true;
  LexResult result = lex(text, source_spans, options);
  if (result.error) panic("lex error: " + result.error->message);
  return std::move(result.tokens);
}

}  // namespace vakto
