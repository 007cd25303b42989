// Tokens crossing the host interface, on a generated source file of about
// 10 MB lexed the way the host lexes it: serialising and reading back alone,
// and a whole expansion through a run function whose macro returns its
// input (the tokens cross twice). Throughput counts bytes of source text.
#include <benchmark/benchmark.h>

#include "bench/expansion_arena.h"
#include "bench/keep_heap.h"

#include <string>

#include "platform/host/bridge.h"
#include "platform/host/serve.h"
#include "platform/host/token_codec.h"

namespace vakto {
namespace {

// One item of code in the shape of the host compiler's own crates.
void append_item(std::string& out, int n) {
  std::string name = "Item" + std::to_string(n);
  out += "/// Documentation of item " + std::to_string(n) + ", describing what it holds.\n";
  out += "#[derive(Clone, Debug, HashStable)]\n";
  out += "pub struct " + name + "<'tcx> {\n";
  out += "    /// The first field.\n";
  out += "    pub first: Ty<'tcx>,\n";
  out += "    pub(crate) second: Vec<(u32, &'tcx str)>,\n";
  out += "    count: usize,\n";
  out += "}\n\n";
  out += "impl<'tcx> " + name + "<'tcx> {\n";
  out += "    // Computes the total of the item.\n";
  out += "    pub fn total(&self, tcx: TyCtxt<'tcx>) -> Option<u64> {\n";
  out += "        let base = self.count as u64 * 0x1F_u64;\n";
  out += "        if self.second.is_empty() {\n";
  out += "            return None;\n";
  out += "        }\n";
  out += "        match tcx.lookup(self.first, \"text literal\") {\n";
  out += "            Some(v) => Some(base + v),\n";
  out += "            None => Some(base),\n";
  out += "        }\n";
  out += "    }\n";
  out += "}\n\n";
}

struct Input {
  std::string source;
  HostBridge bridge;
  TokenStream tokens;
};

const Input& input() {
  static Input* generated = [] {
    auto* in = new Input;
    for (int n = 0; in->source.size() < 10'500'000; ++n) append_item(in->source, n);
    LexedFile file = in->bridge.lex_file("generated.rs", in->source);
    if (file.lexed.error) std::abort();
    in->tokens = std::move(file.lexed.tokens);
    return in;
  }();
  return *generated;
}

void report(benchmark::State& state, const Input& in) {
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * in.source.size()));
}

void BM_SerialiseAndReadBack(benchmark::State& state) {
  const Input& in = input();
  std::string buffer;
  for (auto _ : state) {
    auto arena = std::make_unique<bench::ExpansionArena>();
    buffer.clear();
    encode_tokens(in.tokens, buffer);
    std::optional<TokenStream> back = decode_tokens(buffer);
    benchmark::DoNotOptimize(back);
    state.PauseTiming();  // freeing the copy is not part of the crossing
    back.reset();
    arena.reset();
    state.ResumeTiming();
  }
  report(state, in);
}
BENCHMARK(BM_SerialiseAndReadBack)->Unit(benchmark::kMillisecond);

void BM_Serialise(benchmark::State& state) {
  const Input& in = input();
  std::string buffer;
  for (auto _ : state) {
    buffer.clear();
    encode_tokens(in.tokens, buffer);
    benchmark::DoNotOptimize(buffer.data());
  }
  report(state, in);
  state.counters["wire_MB"] = static_cast<double>(buffer.size()) / 1e6;
}
BENCHMARK(BM_Serialise)->Unit(benchmark::kMillisecond);

void BM_ReadBack(benchmark::State& state) {
  const Input& in = input();
  std::string buffer = encode_tokens(in.tokens);
  for (auto _ : state) {
    auto arena = std::make_unique<bench::ExpansionArena>();
    std::optional<TokenStream> back = decode_tokens(buffer);
    benchmark::DoNotOptimize(back);
    state.PauseTiming();
    back.reset();
    arena.reset();
    state.ResumeTiming();
  }
  report(state, in);
}
BENCHMARK(BM_ReadBack)->Unit(benchmark::kMillisecond);

// For reference: building a deep copy of the same stream, the least that
// reading it back can cost with this token model.
TokenStream deep_copy(TokenView s) {
  TokenStream out;
  out.reserve(s.size());
  for (const TokenTree& tree : s) {
    if (const Group* g = get_if<Group>(&tree)) {
      out.push(Group(g->delimiter, deep_copy(g->inner()), g->span));
    } else {
      out.trees().push_back(tree);
    }
  }
  return out;
}

void BM_DeepCopyReference(benchmark::State& state) {
  const Input& in = input();
  for (auto _ : state) {
    auto arena = std::make_unique<bench::ExpansionArena>();
    std::optional<TokenStream> copy = deep_copy(in.tokens);
    benchmark::DoNotOptimize(copy);
    state.PauseTiming();
    copy.reset();
    arena.reset();
    state.ResumeTiming();
  }
  report(state, in);
}
BENCHMARK(BM_DeepCopyReference)->Unit(benchmark::kMillisecond);

TokenStream echo(const TokenStream& input) { return input; }
void run_echo(const vakto_run_config* config) { serve(config, &echo); }

void BM_EchoExpansion(benchmark::State& state) {
  const Input& in = input();
  HostBridge bridge;
  for (auto _ : state) {
    auto arena = std::make_unique<bench::ExpansionArena>();
    Expansion e = bridge.run(&run_echo, in.tokens, Span{1});
    benchmark::DoNotOptimize(e);
    state.PauseTiming();
    e = Expansion();
    arena.reset();
    state.ResumeTiming();
  }
  report(state, in);
}
BENCHMARK(BM_EchoExpansion)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vakto
