// Runs each structural derive on every definition of a generated file, as the
// host does for each derive attribute: parse, shape, body, wrapper. The cost
// per definition should not depend on how many definitions the file holds.
#include <benchmark/benchmark.h>

#include "bench/expansion_arena.h"

#include <string>
#include <vector>

#include "platform/host/local_host.h"
#include "src/lib/entries.h"

namespace vakto {
namespace {

// Definitions of the shapes that real crates derive on: structs with named,
// positional or no fields, enums mixing variant styles, lifetimes, type
// parameters, where clauses, reference fields and `stable_hasher` attributes.
std::string definition_file(int count) {
  std::string source;
  for (int i = 0; i < count; ++i) {
    std::string n = std::to_string(i);
    switch (i % 6) {
      case 0:
        source += "pub struct Plain" + n +
                  " {\n    pub id: u32,\n    #[stable_hasher(ignore)]\n    cache: Cell<u8>,\n"
                  "    #[stable_hasher(project(name))]\n    pub def: Def,\n}\n";
        break;
      case 1:
        source += "struct Generic" + n +
                  "<'tcx, T, U: Copy> where T: Clone {\n    a: Vec<T>,\n    b: &'tcx [U],\n"
                  "    c: Option<(T, U)>,\n    d: Ty<'tcx>,\n}\n";
        break;
      case 2:
        source += "pub enum Kind" + n +
                  " {\n    Unit,\n    Tuple(u8, u16),\n    Named { x: u32, y: Span },\n"
                  "    Empty {},\n    Other(Box<Kind" +
                  n + ">),\n}\n";
        break;
      case 3: source += "pub(crate) struct Pair" + n + "<'a, T>(pub &'a T, T::Assoc);\n"; break;
      case 4:
        source += "pub enum Generic" + n +
                  "<'tcx, N> {\n    Source(ImplSource<'tcx, N>),\n    Param(Vec<N>),\n"
                  "    Builtin,\n}\n";
        break;
      default: source += "#[derive(Clone)]\npub struct Unit" + n + ";\n"; break;
    }
  }
  return source;
}

// Splits the lexed file into its definitions: each ends with its body's
// braces or its `;`.
std::vector<TokenStream> definitions(const TokenStream& file) {
  std::vector<TokenStream> out;
  TokenStream current;
  for (const TokenTree& tree : file) {
    current.push(tree);
    bool ends = false;
    if (const auto* g = get_if<Group>(&tree)) {
      bool attribute = g->delimiter == Delimiter::Bracket;
      bool tuple_body = g->delimiter == Delimiter::Parenthesis;
      ends = !attribute && !tuple_body;
    } else if (const auto* p = get_if<Punct>(&tree)) {
      ends = p->ch == ';';
    }
    if (ends) {
      out.push_back(std::move(current));
      current = TokenStream{};
    }
  }
  return out;
}

using Entry = TokenStream (*)(const TokenStream&);

void run_derive(benchmark::State& state, Entry entry) {
  LocalHost host;
  HostScope scope(host);
  std::vector<TokenStream> inputs = definitions(host.lex_file(definition_file(static_cast<int>(state.range(0)))));
  for (const TokenStream& input : inputs) {
    TokenStream output = entry(input);
    const auto* first = get_if<Ident>(&output[0]);
    if (first && first->text() == "compile_error") {
      state.SkipWithError(("no expansion for: " + input.to_string()).c_str());
      return;
    }
  }
  size_t output_trees = 0;
  for (auto _ : state) {
    for (const TokenStream& input : inputs) {
      bench::ExpansionArena arena;
      TokenStream output = entry(input);
      output_trees += output.size();
      benchmark::DoNotOptimize(output);
    }
  }
  benchmark::DoNotOptimize(output_trees);
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(inputs.size()));
}

#define VAKTO_DERIVE_BENCHMARK(name)                                            \
  void BM_##name(benchmark::State& state) { run_derive(state, entries::name); } \
  BENCHMARK(BM_##name)->Arg(500)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

VAKTO_DERIVE_BENCHMARK(HashStable)
VAKTO_DERIVE_BENCHMARK(HashStable_Generic)
VAKTO_DERIVE_BENCHMARK(Decodable)
VAKTO_DERIVE_BENCHMARK(Encodable)
VAKTO_DERIVE_BENCHMARK(TyDecodable)
VAKTO_DERIVE_BENCHMARK(TyEncodable)
VAKTO_DERIVE_BENCHMARK(MetadataDecodable)
VAKTO_DERIVE_BENCHMARK(MetadataEncodable)
VAKTO_DERIVE_BENCHMARK(TypeFoldable)
VAKTO_DERIVE_BENCHMARK(TypeVisitable)
VAKTO_DERIVE_BENCHMARK(Lift)

#undef VAKTO_DERIVE_BENCHMARK

}  // namespace
}  // namespace vakto
