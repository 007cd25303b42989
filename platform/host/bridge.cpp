/*
 * Runs macro expansions for the host across the C interface. A run encodes the input tokens, calls
 * the library with a config whose host pointer leads to a state on the stack, and returns what was
 * delivered; in between, the callbacks find the bridge and the result through that pointer. Spans,
 * files, expansions and diagnostics take their numbers from one array of four counters, which may
 * belong to the library. Lexed texts stay in the bridge, since tokens point into them.
 */
#include "platform/host/bridge.h"

#include "platform/host/token_codec.h"

namespace vakto {

namespace {

// Lives on the stack of HostBridge::run and is reached through the config's host pointer, so a
// callback may use it only until the run function returns.
struct RunState {
  HostBridge& bridge;
  Span call_site;
  Expansion& expansion;
};

std::string text_of(const vakto_text& t) { return t.ptr ? std::string(t.ptr, t.len) : std::string(); }

HostDiagnostic diagnostic_of(const vakto_diagnostic& d) {
  HostDiagnostic out;
  out.level = static_cast<DiagnosticLevel>(d.level);
  out.message = text_of(d.message);
  for (size_t i = 0; i < d.span_count; ++i) out.spans.push_back(Span{d.spans[i]});
  for (size_t i = 0; i < d.child_count; ++i) out.children.push_back(diagnostic_of(d.children[i]));
  return out;
}

}  // namespace

// The callbacks never let an exception reach the library: C frames sit between.
struct BridgeCallbacks {
  static RunState& state(void* host) { return *static_cast<RunState*>(host); }

  static vakto_span call_site(void* host) { return state(host).call_site.handle; }

  static vakto_span join(void* host, vakto_span a, vakto_span b) {
    try {
      std::optional<Span> joined = state(host).bridge.spans_.join(Span{a}, Span{b});
      return joined ? joined->handle : 0;
    } catch (...) {
      return 0;
    }
  }

  static vakto_text source_path(void* host, vakto_span span) {
    const SpanTable& spans = state(host).bridge.spans_;
    if (!spans.contains(Span{span})) return {nullptr, 0};
    const std::string& path = spans.file_path(spans.at(Span{span}).file);
    return {path.data(), path.size()};
  }

  static void emit(void* host, const vakto_diagnostic* diagnostic) {
    HostBridge& bridge = state(host).bridge;
    try {
      // The handle is used up even when on_diagnostic is unset, so the numbering does not depend
      // on a listener; with counters that start at 1, the first diagnostic gets 1.
      uint64_t id = bridge.counters_[kDiagnosticCounter]++;
      if (bridge.on_diagnostic) bridge.on_diagnostic(diagnostic_of(*diagnostic), id);
    } catch (...) {}
  }

  static void deliver(void* host, const vakto_outcome* outcome) {
    Expansion& expansion = state(host).expansion;
    try {
      std::string_view data(reinterpret_cast<const char*>(outcome->data), outcome->data ? outcome->len : 0);
      if (outcome->kind == VAKTO_OUTCOME_TOKENS) {
        // Output that does not decode leaves the result at NoOutcome, the value it starts with.
        if (std::optional<TokenStream> tokens = decode_tokens(data)) {
          expansion.tokens = std::move(*tokens);
          expansion.result = Expansion::Result::Tokens;
        }
      } else if (outcome->kind == VAKTO_OUTCOME_PANIC) {
        expansion.result = Expansion::Result::Panic;
        if (outcome->has_message) expansion.panic_message = std::string(data);
      }
    } catch (...) {
      // An exception can come after the result is set, for example while the panic text is copied,
      // so the whole outcome is put back.
      expansion.result = Expansion::Result::NoOutcome;
      expansion.tokens = TokenStream();
      expansion.panic_message.reset();
    }
  }
};

// Member order matters: counters_ is declared before spans_, whose initialiser already takes
// addresses from it.
HostBridge::HostBridge(uint64_t* counters)
    : counters_(counters ? counters : own_counters_),
      spans_(&counters_[kSpanCounter], &counters_[kSourceFileCounter]) {}

uint32_t HostBridge::add_file(std::string path, std::string text) {
  // A deque does not move its elements when it grows at the end, so views into earlier texts stay
  // valid.
  const std::string& kept = texts_.emplace_back(std::move(text));
  return spans_.add_file(std::move(path), kept);
}

LexedFile HostBridge::lex_file(std::string path, std::string text) {
  LexedFile result;
  result.file = add_file(std::move(path), std::move(text));
  std::string_view kept = file_text(result.file);
  // Most tokens take two bytes of text or more.
  spans_.reserve(kept.size() / 2 + 16);
  TableSpanSource source(spans_, result.file);
  LexOptions options;
  options.source_outlives_tokens = true;
  result.lexed = lex(kept, source, options);
  return result;
}

Span HostBridge::whole_file_span(uint32_t file, size_t size) {
  return spans_.add(file, 0, static_cast<uint32_t>(size));
}

Expansion HostBridge::run(vakto_run_fn run, TokenView input, Span call_site) {
  Expansion expansion;
  expansion.id = counters_[kExpansionCounter]++;
  ByteBuffer buffer;
  encode_tokens(input, buffer);
  RunState state{*this, call_site, expansion};
  vakto_run_config config{};
  config.abi_version = VAKTO_ABI_VERSION;
  config.host = &state;
  config.input = reinterpret_cast<const uint8_t*>(buffer.data());
  config.input_len = buffer.size();
  config.call_site = &BridgeCallbacks::call_site;
  config.join = &BridgeCallbacks::join;
  config.source_path = &BridgeCallbacks::source_path;
  config.emit = &BridgeCallbacks::emit;
  config.deliver = &BridgeCallbacks::deliver;
  run(&config);
  return expansion;
}

}  // namespace vakto
