#include "platform/host/serve.h"

#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/connection.h"
#include "platform/host/panic.h"
#include "platform/host/token_codec.h"
#include "platform/tokens/arena.h"

namespace vakto {

namespace {

constexpr std::string_view kOutOfMemory = "out of memory";

// Borrows the string's bytes, so `s` must outlive the result.
vakto_text as_text(const std::string& s) { return {s.data(), s.size()}; }

// A connection that asks the host through the callbacks of its configuration.
class CallbackConnection final : public HostConnection {
 public:
  explicit CallbackConnection(const vakto_run_config& config) : config_(config) {}

  Span call_site() override {
    // Every generated token asks for it; it does not change during a run.
    if (!call_site_) call_site_ = Span{config_.call_site(config_.host)};
    return *call_site_;
  }

  std::optional<Span> join(Span a, Span b) override {
    vakto_span joined = config_.join(config_.host, a.handle, b.handle);
    // Zero is never a span handle, so here it means no join.
    if (joined == 0) return std::nullopt;
    return Span{joined};
  }

  std::string source_path(Span span) override {
    vakto_text path = config_.source_path(config_.host, span.handle);
    return std::string(path.ptr ? path.ptr : "", path.ptr ? path.len : 0);
  }

  void emit(const HostDiagnostic& diagnostic) override {
    // The C records point into `diagnostic`, which outlives the call.
    std::vector<vakto_span> spans;
    // Offsets, not pointers, because `spans` may reallocate while it grows. With 2 spans on top
    // and children of 1 and 3, the starts are 0, 2 and 3.
    std::vector<size_t> span_starts;
    auto add_spans = [&](const HostDiagnostic& d) {
      span_starts.push_back(spans.size());
      for (Span s : d.spans) spans.push_back(s.handle);
    };
    add_spans(diagnostic);
    for (const HostDiagnostic& child : diagnostic.children) add_spans(child);
    auto record = [&](const HostDiagnostic& d, size_t index) {
      size_t start = span_starts[index];
      return vakto_diagnostic{
          static_cast<uint8_t>(d.level), as_text(d.message), spans.data() + start, d.spans.size(), nullptr, 0};
    };
    std::vector<vakto_diagnostic> children;
    children.reserve(diagnostic.children.size());
    for (size_t i = 0; i < diagnostic.children.size(); ++i) children.push_back(record(diagnostic.children[i], i + 1));
    vakto_diagnostic top = record(diagnostic, 0);
    top.children = children.data();
    top.child_count = children.size();
    // The records point into local vectors, so they are valid only during this call.
    config_.emit(config_.host, &top);
  }

 private:
  const vakto_run_config& config_;
  std::optional<Span> call_site_;
};

}  // namespace

void serve(const vakto_run_config* config, EntryFunction entry) noexcept {
  if (!config || config->abi_version != VAKTO_ABI_VERSION || !config->deliver) return;
  ByteBuffer output;
  bool finished = false;
  std::optional<std::string> panic_text;
  bool out_of_memory = false;
  try {
    if (!config->call_site || !config->join || !config->source_path || !config->emit)
      panic("the host left out a callback");
    CallbackConnection connection(*config);
    HostScope scope(connection);
    // Everything the expansion makes lives until its output is written.
    TokenArena arena;
    ArenaScope arena_scope(arena);
    // The input buffer stays the host's until the run returns.
    std::optional<TokenStream> input =
        decode_tokens_borrowing({reinterpret_cast<const char*>(config->input), config->input_len});
    if (!input) panic("the host sent a malformed token buffer");
    TokenStream expansion = entry(*input);
    encode_tokens(expansion, output);
    finished = true;
  } catch (Panic& p) {
    // Moved, not copied: a copy could fail for want of memory here.
    panic_text = std::move(p.message);
  } catch (const std::bad_alloc&) {
    out_of_memory = true;
  } catch (...) {}
  vakto_outcome outcome{};
  if (finished) {
    outcome = {VAKTO_OUTCOME_TOKENS, 0, reinterpret_cast<const uint8_t*>(output.data()), output.size()};
  } else if (out_of_memory) {
    // The text is a constant, so that delivering it needs no memory.
    outcome = {VAKTO_OUTCOME_PANIC, 1, reinterpret_cast<const uint8_t*>(kOutOfMemory.data()), kOutOfMemory.size()};
  } else if (panic_text) {
    outcome = {VAKTO_OUTCOME_PANIC, 1, reinterpret_cast<const uint8_t*>(panic_text->data()), panic_text->size()};
  } else {
    outcome = {VAKTO_OUTCOME_PANIC, 0, nullptr, 0};
  }
  config->deliver(config->host, &outcome);
}

}  // namespace vakto
