// Parsing a generated file of definitions as items and printing each back,
// at two sizes ten times apart: the cost per definition should stay flat.
#include <benchmark/benchmark.h>

#include "bench/expansion_arena.h"

#include <string>

#include "platform/host/local_host.h"
#include "platform/syntax/item.h"

namespace vakto {
namespace {

// The last of the four shapes holds two items, a struct and a union, so 10000 definitions make
// 12500 items.
std::string generated_file(int definitions) {
  std::string out;
  for (int i = 0; i < definitions; ++i) {
    std::string n = std::to_string(i);
    switch (i % 4) {
      case 0:
        // The `->` inside the `dyn Fn` type puts a `>` within angle brackets that must not be
        // taken for their end.
        out += "/// Definition " + n + ".\n#[derive(Clone, Debug, HashStable)]\npub struct Point" + n +
               "<'tcx, T: Clone + 'tcx, const N: usize> where T: Iterator<Item = u8> {\n"
               "    pub x: &'tcx [T; N],\n    #[stable_hasher(ignore)] y: Option<Box<dyn Fn(u8) -> u8 + 'tcx>>,\n"
               "    z: <T as Iterator>::Item,\n}\n";
        break;
      case 1:
        out +=
            "#[derive(Encodable, Decodable)]\nenum Kind" + n +
            "<I: Interner> {\n    Unit,\n    Tuple(u32, I::Ty),\n    Named { a: Vec<(u8, char)>, b: fn(u8) -> u8 },\n"
            "    Discr = 1 << 3,\n}\n";
        break;
      case 2:
        // In a tuple struct the `where` clause follows the fields, whereas `Point` has it before
        // the body.
        out += "pub(crate) struct Wrapper" + n + "<T>(pub T, std::marker::PhantomData<fn() -> T>) where T: Copy;\n";
        break;
      default: out += "struct Unit" + n + ";\nunion Bits" + n + " { a: u32, b: f32 }\n"; break;
    }
  }
  return out;
}

void BM_ParseAndPrintItems(benchmark::State& state) {
  LocalHost host;
  HostScope scope(host);
  const int definitions = static_cast<int>(state.range(0));
  TokenStream input = host.lex_file(generated_file(definitions));
  size_t items = 0;
  for (auto _ : state) {
    bench::ExpansionArena arena;
    // Parsing moves the cursor, so each pass starts a new one over the same tokens.
    ParseCursor cursor(input);
    TokenStream printed;
    // Reset so that the counter reports the items of one pass and not a running total.
    items = 0;
    while (!cursor.at_end()) {
      auto item = ItemNode::parse(cursor);
      if (!item) {
        state.SkipWithError(item.error().message().c_str());
        // `SkipWithError` does not leave the loop by itself, and the cursor may be stuck at the
        // bad item.
        return;
      }
      item->to_tokens(printed);
      ++items;
    }
    benchmark::DoNotOptimize(printed);
  }
  state.counters["items"] = static_cast<double>(items);
  // The rate is definitions times iterations over time, and `kInvert` turns it into time per
  // definition: 10000 in 20 ms is 500,000 a second, shown as 2 µs. It divides by definitions, not
  // by the larger item count.
  state.counters["per_definition"] = benchmark::Counter(
      static_cast<double>(definitions), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ParseAndPrintItems)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vakto
