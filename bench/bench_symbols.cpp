// Expands symbol tables of growing size; the cost should grow linearly with
// the number of entries.
#include <benchmark/benchmark.h>

#include "bench/expansion_arena.h"

#include <cstdio>
#include <string>

#include "platform/host/connection.h"
#include "platform/host/local_host.h"
#include "src/symbols/symbols.h"

namespace {

using namespace vakto;

// A table of `entries` names: one keyword in ten, the rest symbols in sorted
// order, every fifth symbol with a string value. Nothing is duplicated.
TokenStream make_table(LocalHost& host, int entries) {
  const Span span = host.call_site();
  const int keyword_count = entries / 10;
  TokenStream keywords;
  for (int i = 0; i < keyword_count; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "Kw%06d", i);
    keywords.push(Ident(name, span));
    keywords.push(Punct{':', Spacing::Alone, span});
    keywords.push(Literal::string(std::string("kw") + name, span));
    keywords.push(Punct{',', Spacing::Alone, span});
  }
  TokenStream symbols;
  for (int i = 0; i < entries - keyword_count; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "sym_%06d", i);
    symbols.push(Ident(name, span));
    if (i % 5 == 0) {
      symbols.push(Punct{':', Spacing::Alone, span});
      symbols.push(Literal::string(std::string("value ") + name, span));
    }
    symbols.push(Punct{',', Spacing::Alone, span});
  }
  return TokenStream{Ident("Keywords", span), Group(Delimiter::Brace, keywords, span), Ident("Symbols", span),
                     Group(Delimiter::Brace, symbols, span)};
}

void BM_expand_symbols(benchmark::State& state) {
  LocalHost host;
  HostScope scope(host);
  const TokenStream input = make_table(host, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    bench::ExpansionArena arena;
    TokenStream output = symbols::expand_symbols(input);
    benchmark::DoNotOptimize(output);
  }
  state.SetComplexityN(state.range(0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_expand_symbols)->Arg(2000)->Arg(20000)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);

}  // namespace
