// Cost of one token-builder call: a template given at run time is lexed on
// every call; one given as a template argument is lexed once and copied out.
#include <benchmark/benchmark.h>

#include "bench/expansion_arena.h"
#include "platform/builder/quote.h"
#include "platform/host/local_host.h"

namespace vakto {
namespace {

#define VAKTO_IMPL_TEMPLATE                                                                                      \
  "impl #generics ::vakto_serialize::Encodable<__E> for #name #generics where __E: ::vakto_serialize::Encoder {" \
  "  fn encode(&self, __encoder: &mut __E) { #body }"                                                            \
  "}"
#define VAKTO_SHORT_TEMPLATE "__hasher.write(&self.#field);"

// Runs `quote_once` over and over, an arena for every thousand calls.
template <class Quote>
void run_quotes(benchmark::State& state, Quote quote_once) {
  LocalHost host;
  HostScope scope(host);
  for (auto _ : state) {
    bench::ExpansionArena arena;
    for (int i = 0; i < 1000; ++i) benchmark::DoNotOptimize(quote_once().size());
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}

void BM_QuoteImplTemplate(benchmark::State& state) {
  run_quotes(state, [] {
    TokenStream body = quote("match *self { Foo::A(ref __binding_0) => { __binding_0.encode(__encoder) } }");
    return quote(VAKTO_IMPL_TEMPLATE,
                 {{"generics", quote("<'tcx, T: Clone>")}, {"name", ident("Foo")}, {"body", body}});
  });
}
BENCHMARK(BM_QuoteImplTemplate);

void BM_CompiledImplTemplate(benchmark::State& state) {
  run_quotes(state, [] {
    TokenStream body = quote<"match *self { Foo::A(ref __binding_0) => { __binding_0.encode(__encoder) } }">();
    return quote<VAKTO_IMPL_TEMPLATE>(
        {{"generics", quote<"<'tcx, T: Clone>">()}, {"name", ident("Foo")}, {"body", body}});
  });
}
BENCHMARK(BM_CompiledImplTemplate);

void BM_QuoteShortTemplate(benchmark::State& state) {
  run_quotes(state, [] { return quote(VAKTO_SHORT_TEMPLATE, {{"field", ident("field")}}); });
}
BENCHMARK(BM_QuoteShortTemplate);

void BM_CompiledShortTemplate(benchmark::State& state) {
  run_quotes(state, [] { return quote<VAKTO_SHORT_TEMPLATE>({{"field", ident("field")}}); });
}
BENCHMARK(BM_CompiledShortTemplate);

}  // namespace
}  // namespace vakto
