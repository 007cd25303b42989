// Expansion time of `vakto_queries` over inputs of growing size; the cost per
// query should stay flat.
#include <benchmark/benchmark.h>

#include "bench/expansion_arena.h"

#include <string>

#include "platform/host/local_host.h"
#include "src/query/expand.h"
#include "src/query/parse.h"

namespace vakto {
namespace {

// `count` declarations mixing documented and undocumented queries, both cache
// forms and several flags, so that every part of the expansion runs.
std::string query_source(int count) {
  std::string source;
  for (int i = 0; i < count; ++i) {
    std::string n = std::to_string(i);
    switch (i % 3) {
      case 0:
        source += "/// The type of item " + n + ".\nquery type_of_" + n +
                  "(key: DefId) -> ty::EarlyBinder<Ty<'tcx>> {\n"
                  "  desc { |tcx| \"computing type of `{}`\", tcx.def_path_str(key) }\n"
                  "  cache_on_disk_if { key.is_local() }\n  separate_provide_extern\n  feedable\n}\n";
        break;
      case 1:
        source += "query layout_of_" + n +
                  "(key: ty::ParamEnvAnd<'tcx, Ty<'tcx>>) -> Result<Layout<'tcx>, LayoutError<'tcx>> {\n"
                  "  depth_limit arena_cache fatal_cycle\n"
                  "  desc { \"computing layout of `{}` in {:?}\", key.value, key.param_env }\n}\n";
        break;
      default:
        source += "query check_mod_" + n +
                  "((module, span): (LocalDefId, Span)) {\n"
                  "  desc { |tcx| \"checking {}\", describe_as_module(module, tcx) }\n"
                  "  cache_on_disk_if(tcx) { tcx.sess.opts.incremental.is_some() }\n  eval_always no_hash\n}\n";
        break;
    }
  }
  return source;
}

void BM_ExpandQueries(benchmark::State& state) {
  LocalHost host;
  HostScope scope(host);
  TokenStream input = host.lex_file(query_source(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    bench::ExpansionArena arena;
    TokenStream output = query::expand_queries(input);
    benchmark::DoNotOptimize(output);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ExpandQueries)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);

// The parse alone (records built and dropped), to tell its share of the
// expansion from that of writing the output.
void BM_ParseQueries(benchmark::State& state) {
  LocalHost host;
  HostScope scope(host);
  TokenStream input = host.lex_file(query_source(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    bench::ExpansionArena arena;
    ParseCursor cursor(input);
    ParseResult<query::QueryList> queries = query::parse_query_list(cursor);
    benchmark::DoNotOptimize(queries);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ParseQueries)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vakto
