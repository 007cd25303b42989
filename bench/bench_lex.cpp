// Lexing and printing throughput on generated source of realistic shape:
// documented structs and enums with attributes, generics and lifetimes,
// impls with match expressions, string, char and number literals, comments.
#include <benchmark/benchmark.h>

#include "bench/keep_heap.h"

#include <cstdint>
#include <memory>
#include <string>

#include "platform/host/local_host.h"
#include "platform/lex/lexer.h"
#include "platform/print/printer.h"
#include "platform/tokens/arena.h"

namespace vakto {
namespace {

// Builds source text from a fixed seed, so each run lexes the same bytes and its figures can be
// compared with those of another run.
class SourceGenerator {
 public:
  // Appends whole items until the size is reached, so the text ends on an item boundary and is at
  // least `min_bytes` long. The extra 4096 bytes leave room for the last item to overshoot without
  // a reallocation.
  std::string generate(size_t min_bytes) {
    std::string out;
    out.reserve(min_bytes + 4096);
    for (int item = 0; out.size() < min_bytes; ++item) emit_item(out, item);
    return out;
  }

 private:
  // A linear congruential step modulo 2^32, relying on unsigned wraparound. The low bits of such a
  // sequence repeat quickly (the lowest just alternates), so the shift drops eight of them and
  // leaves a 24-bit value.
  uint32_t next() {
    state_ = state_ * 1664525u + 1013904223u;
    return state_ >> 8;
  }
  // With 1000 possible numbers per stem, names do repeat in a long text. That does no harm, as the
  // text is lexed and never resolved.
  std::string name(const char* stem) { return std::string(stem) + std::to_string(next() % 1000); }

  void emit_item(std::string& out, int item) {
    std::string ty = name("Item");
    out += "/// Documentation for `" + ty + "`, which holds the state of one thing.\n";
    out += "/// It spans two lines so that doc comments are common.\n";
    out += "#[derive(Clone, Debug, PartialEq, Eq, Hash, Encodable, Decodable)]\n";
    out += "pub struct " + ty + "<'tcx, T: Copy + 'tcx> {\n";
    for (int f = 0; f < 6; ++f) {
      out += "    /// Field number " + std::to_string(f) + ".\n";
      out += "    pub " + name("field_") + ": " + (f % 2 ? "&'tcx [T]" : "Option<Vec<(u32, String)>>") + ",\n";
    }
    out += "}\n\n";
    out += "impl<'tcx, T: Copy + 'tcx> " + ty + "<'tcx, T> {\n";
    out += "    // Computes a value from the fields; a plain comment.\n";
    out += "    pub fn compute(&self, cx: &mut Context<'tcx>, limit: usize) -> Result<u64, Error> {\n";
    // The sum lies in 1000 to 9999, so there are four digits, all of them valid after `0x`. A draw
    // of 9005 gives 5 + 1000, written `0x1005_u64`.
    out += "        let mut total: u64 = 0x" + std::to_string(next() % 9000 + 1000) + "_u64;\n";
    out += "        for (index, value) in self.values.iter().enumerate() {\n";
    out += "            match value.kind {\n";
    out += "                Kind::A { x, y } if x > " + std::to_string(next() % 100) + " => total += (x * y) as u64,\n";
    out += "                Kind::B(ref inner) => cx.record(inner, \"message with {} braces\", index)?,\n";
    out += "                Kind::C => return Err(Error::new(format!(\"bad value at {}: {:?}\", index, 'c'))),\n";
    out += "                _ => {}\n";
    out += "            }\n";
    out += "            if total >= limit as u64 && !cx.is_done() { break; }\n";
    out += "        }\n";
    out += "        /* A block comment in the middle. */\n";
    out += "        Ok(total.wrapping_mul(" + std::to_string(item) + ") + 1.5e3 as u64)\n";
    out += "    }\n";
    out += "}\n\n";
    out += "pub const " + name("LIMIT_") + ": &str = r#\"a raw \"string\" literal\"#;\n\n";
  }

  uint32_t state_ = 12345;
};

// Generated on the first call and kept until the program exits, so the benchmarks share one text
// of at least 12 << 20 = 12,582,912 bytes.
const std::string& source() {
  static const std::string text = SourceGenerator().generate(12u << 20);
  return text;
}

// The host keeps the text that its tokens point into.
LexOptions borrowing() {
  LexOptions options;
  // This promise holds because `source()` returns a static string. With a local string, tokens
  // could be left pointing at freed text.
  options.source_outlives_tokens = true;
  return options;
}

void BM_LexIntoSpanTable(benchmark::State& state) {
  const std::string& text = source();
  for (auto _ : state) {
    // The three objects live on the heap so that they can be freed by hand while the clock is
    // stopped. A new host per pass also keeps the span table from growing across iterations.
    auto host = std::make_unique<LocalHost>();
    auto arena = std::make_unique<TokenArena>();
    auto result = std::make_unique<LexResult>();
    {
      // The scope closes with this block, so the arena is no longer the current one when it is
      // freed below.
      ArenaScope scope(*arena);
      TableSpanSource spans(host->spans, host->spans.add_file("bench.rs", text));
      *result = lex(text, spans, borrowing());
    }
    benchmark::DoNotOptimize(result->tokens.size());
    state.PauseTiming();  // freeing the tokens is their consumer's cost
    // The result goes before the arena, since its tokens were made while that arena was in force.
    result.reset();
    arena.reset();
    host.reset();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_LexIntoSpanTable)->Unit(benchmark::kMillisecond);

// Same text and options as `BM_LexIntoSpanTable` but without a host or span table, so the gap
// between the two is what those cost.
void BM_LexFixedSpan(benchmark::State& state) {
  const std::string& text = source();
  for (auto _ : state) {
    FixedSpanSource spans(Span{1});
    auto arena = std::make_unique<TokenArena>();
    auto result = std::make_unique<LexResult>();
    {
      ArenaScope scope(*arena);
      *result = lex(text, spans, borrowing());
    }
    benchmark::DoNotOptimize(result->tokens.size());
    state.PauseTiming();
    result.reset();
    arena.reset();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_LexFixedSpan)->Unit(benchmark::kMillisecond);

void BM_Print(benchmark::State& state) {
  FixedSpanSource spans(Span{1});
  // Lexed once, outside the loop, so that printing alone is timed.
  LexResult result = lex(source(), spans);
  size_t printed = 0;
  for (auto _ : state) {
    std::string out = print(result.tokens);
    printed = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  // Throughput counts the bytes printed, not those of the source. The stream does not change, so
  // the size from the last pass stands for them all.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * printed));
}
BENCHMARK(BM_Print)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vakto
