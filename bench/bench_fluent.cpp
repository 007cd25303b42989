// Cost of reading Fluent resources: parsing, the bundle and the whole
// `fluent_messages` expansion should grow linearly with the number of messages.
#include <benchmark/benchmark.h>

#include "bench/expansion_arena.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/fluent/bundle.h"
#include "platform/fluent/resource.h"
#include "platform/host/local_host.h"
#include "src/diagnostics/fluent/fluent_messages.h"

namespace {

// `count` messages in the shapes a compiler's resources use: a value with
// placeables, a select expression, and attributes.
std::string resource_of(int count) {
  // Each message below refers to this term and selects on its `gender` attribute, so it is written
  // once, ahead of them all.
  std::string text = "### Generated messages\n\n-brand = Vakto\n    .gender = neuter\n\n";
  for (int i = 0; i < count; ++i) {
    std::string id = "demo_message_" + std::to_string(i);
    text += "# Message " + std::to_string(i) + "\n";
    text += id + " = the value of { $name } in { -brand } is {NUMBER($count, minimumFractionDigits: 2)}\n";
    // Fluent requires one default variant, marked `*`, in a select expression. The `other` arm
    // holds a placeable of its own, so the pattern nests.
    text += "    .label = {$n ->\n        [one] one item\n       *[other] {$n} items\n    }\n";
    text += "    .suggestion = use `{$name}` here\n";
    text += "    .note = see \"{-brand}\" and {-brand.gender ->\n        [neuter] it\n       *[other] them\n    }\n\n";
  }
  return text;
}

void BM_ParseResource(benchmark::State& state) {
  std::string text = resource_of(int(state.range(0)));
  // Checked once before timing. After `SkipWithError` the loop below runs no iterations, so a
  // broken generator gives an error and not a figure.
  if (!vakto::fluent::parse_resource(text).errors.empty()) state.SkipWithError("the resource does not parse");
  for (auto _ : state) {
    vakto::fluent::Resource resource = vakto::fluent::parse_resource(text);
    benchmark::DoNotOptimize(resource.entries.data());
  }
  state.SetComplexityN(state.range(0));
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
// `Range` takes both ends and the powers of two between them: 2500, 4096, 8192, 16384 and 20000
// messages. `oN` then fits the times to a straight line in the message count.
BENCHMARK(BM_ParseResource)
    ->RangeMultiplier(2)
    ->Range(2500, 20000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

void BM_ParseAndBundle(benchmark::State& state) {
  std::string text = resource_of(int(state.range(0)));
  for (auto _ : state) {
    // A new bundle for each pass: a reused one would be given the same ids again. Parsing is timed
    // too, so the bundle's share is the gap to `BM_ParseResource` at the same size.
    vakto::fluent::Bundle bundle;
    auto errors = bundle.add_resource(vakto::fluent::parse_resource(text));
    benchmark::DoNotOptimize(errors.data());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ParseAndBundle)
    ->RangeMultiplier(2)
    ->Range(2500, 20000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

// The whole macro over one file: reading, parsing, checks and the constants.
void BM_ExpandFluentMessages(benchmark::State& state) {
  // The process id keeps two benchmark processes running at once from writing to the same file.
  auto path = std::filesystem::temp_directory_path() / ("bench_fluent_" + std::to_string(getpid()) + ".ftl");
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // the macro is given the path.
  std::ofstream(path, std::ios::binary) << resource_of(int(state.range(0)));
  vakto::LocalHost host;
  vakto::HostScope scope(host);
  vakto::TokenStream input = host.lex_file("demo => \"" + path.string() + "\"", "/src/lib.rs");
  for (auto _ : state) {
    vakto::bench::ExpansionArena arena;
    vakto::TokenStream output = vakto::fluent_macro::expand_fluent_messages(input);
    benchmark::DoNotOptimize(output.trees().data());
  }
  // The input tokens hold just the path, so the file has to stay in place until the last pass is
  // over.
  std::filesystem::remove(path);
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ExpandFluentMessages)
    ->RangeMultiplier(2)
    ->Range(2500, 20000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

}  // namespace
