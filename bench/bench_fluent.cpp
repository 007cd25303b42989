// Cost of reading Fluent resources: parsing (and the bundle) should grow
// linearly with the number of messages.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/fluent/bundle.h"
#include "platform/fluent/resource.h"

namespace {

// `count` messages in the shapes a compiler's resources use: a value with
// placeables, a select expression, and attributes.
std::string resource_of(int count) {
  std::string text = "### Generated messages\n\n-brand = Vakto\n    .gender = neuter\n\n";
  for (int i = 0; i < count; ++i) {
    std::string id = "demo_message_" + std::to_string(i);
    text += "# Message " + std::to_string(i) + "\n";
    text += id + " = the value of { $name } in { -brand } is {NUMBER($count, minimumFractionDigits: 2)}\n";
    text += "    .label = {$n ->\n        [one] one item\n       *[other] {$n} items\n    }\n";
    text += "    .suggestion = use `{$name}` here\n";
    text += "    .note = see \"{-brand.gender}\"\n\n";
  }
  return text;
}

void BM_ParseResource(benchmark::State& state) {
  std::string text = resource_of(int(state.range(0)));
  for (auto _ : state) {
    vakto::fluent::Resource resource = vakto::fluent::parse_resource(text);
    benchmark::DoNotOptimize(resource.entries.data());
  }
  state.SetComplexityN(state.range(0));
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_ParseResource)->RangeMultiplier(2)->Range(2500, 20000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

void BM_ParseAndBundle(benchmark::State& state) {
  std::string text = resource_of(int(state.range(0)));
  for (auto _ : state) {
    vakto::fluent::Bundle bundle;
    auto errors = bundle.add_resource(vakto::fluent::parse_resource(text));
    benchmark::DoNotOptimize(errors.data());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ParseAndBundle)->RangeMultiplier(2)->Range(2500, 20000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

}  // namespace
