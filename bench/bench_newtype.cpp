// Expands index declarations one by one, as the host does for each
// invocation in a file. The cost per declaration should not depend on how many
// declarations the file holds.
#include <benchmark/benchmark.h>

#include "bench/expansion_arena.h"

#include <string>
#include <vector>

#include "platform/host/local_host.h"
#include "src/newtype/newtype_index.h"

namespace vakto {
namespace {

// Declarations of the shapes that real crates write: some with options, most
// with a few named constants.
std::string declaration_file(int count) {
  std::string source;
  for (int i = 0; i < count; ++i) {
    std::string n = std::to_string(i);
    source += "newtype_index! {\n    /// Index number " + n + ".\n";
    if (i % 3 == 1) source += "    #[debug_format = \"ix" + n + "({})\"]\n";
    if (i % 4 == 2) source += "    #[max = 0x7FFF_FFFF]\n    #[custom_encodable]\n";
    if (i % 5 == 3) source += "    #[no_ord_impl]\n";
    source += "    pub struct Index" + n + " {\n";
    for (int c = 0; c < i % 4; ++c) {
      source += "        const ENTRY_" + std::to_string(c) + " = " + std::to_string(c * 7) + ";\n";
    }
    source += "    }\n}\n";
  }
  return source;
}

// The contents of each `newtype_index! { ... }` in the lexed file.
std::vector<TokenStream> invocations(const TokenStream& file) {
  std::vector<TokenStream> inputs;
  for (const TokenTree& tree : file) {
    if (const auto* group = get_if<Group>(&tree); group && group->delimiter == Delimiter::Brace) {
      inputs.emplace_back(group->inner());
    }
  }
  return inputs;
}

void BM_ExpandDeclarations(benchmark::State& state) {
  LocalHost host;
  HostScope scope(host);
  std::vector<TokenStream> inputs = invocations(host.lex_file(declaration_file(static_cast<int>(state.range(0)))));
  for (auto _ : state) {
    for (const TokenStream& input : inputs) {
      bench::ExpansionArena arena;
      TokenStream output = newtype::expand_newtype_index(input);
      benchmark::DoNotOptimize(output);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(inputs.size()));
}
BENCHMARK(BM_ExpandDeclarations)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vakto
