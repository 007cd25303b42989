// Cost of one token-builder call: templates are lexed on every call.
#include <benchmark/benchmark.h>

#include "platform/builder/quote.h"
#include "platform/host/local_host.h"

namespace vakto {
namespace {

void BM_QuoteImplTemplate(benchmark::State& state) {
  LocalHost host;
  HostScope scope(host);
  // Body, name and generics are built before the loop, so an iteration pays only for lexing the
  // outer template and splicing them in.
  TokenStream body = quote("match *self { Foo::A(ref __binding_0) => { __binding_0.encode(__encoder) } }");
  Ident name = ident("Foo");
  TokenStream generics = quote("<'tcx, T: Clone>");
  for (auto _ : state) {
    // The generics placeholder occurs twice but is bound once, so its tokens are inserted at both
    // places.
    TokenStream out = quote(
        "impl #generics ::vakto_serialize::Encodable<__E> for #name #generics where __E: ::vakto_serialize::Encoder {"
        "  fn encode(&self, __encoder: &mut __E) { #body }"
        "}",
        {{"generics", generics}, {"name", name}, {"body", body}});
    benchmark::DoNotOptimize(out.size());
  }
}
BENCHMARK(BM_QuoteImplTemplate);

void BM_QuoteShortTemplate(benchmark::State& state) {
  LocalHost host;
  HostScope scope(host);
  Ident field = ident("field");
  for (auto _ : state) {
    // With one placeholder and few tokens, this comes closer to the fixed cost of a call than the
    // long template above.
    TokenStream out = quote("__hasher.write(&self.#field);", {{"field", field}});
    benchmark::DoNotOptimize(out.size());
  }
}
BENCHMARK(BM_QuoteShortTemplate);

}  // namespace
}  // namespace vakto
