// Expands `Diagnostic` and `LintDiagnostic` derives of the shapes that real
// crates write: a struct whose fields mix plain arguments, spans, labels,
// notes and suggestions, and an enum of many such variants. The cost should
// grow in step with the number of fields and variants.
#include <benchmark/benchmark.h>

#include "bench/expansion_arena.h"

#include <string>

#include "platform/host/local_host.h"
#include "src/lib/entries.h"

namespace vakto {
namespace {

// One variant's (or struct's) attributes and fields; `i` varies the mix. A
// lint has no primary span.
std::string fields(int count, bool lint) {
  std::string out;
  for (int i = 0; i < count; ++i) {
    std::string n = std::to_string(i);
    switch (i % 5) {
      case 0:
        out += std::string(lint ? "" : "    #[primary_span]\n") + "    #[label]\n    span_" + n + ": Span,\n";
        break;
      case 1: out += "    name_" + n + ": Symbol,\n"; break;
      case 2: out += "    #[note(demo_note_" + n + ")]\n    note_" + n + ": Option<Span>,\n"; break;
      case 3:
        out += "    #[suggestion(demo_fix_" + n + ", code = \"{name_1} + {ty_" + std::to_string(i + 1) +
               "}\", applicability = \"maybe-incorrect\")]\n    fix_" + n + ": Span,\n";
        break;
      default: out += "    ty_" + n + ": Ty<'tcx>,\n"; break;
    }
  }
  return out;
}

std::string struct_source(int field_count) {
  return "#[diag(demo_oops, code = \"E0001\")]\n#[note]\npub struct Oops<'tcx> {\n" + fields(field_count, false) +
         "}\n";
}

std::string enum_source(int variant_count, bool lint) {
  std::string out = "pub enum Problem<'tcx> {\n";
  for (int v = 0; v < variant_count; ++v) {
    out += "    #[diag(demo_problem_" + std::to_string(v) + ")]\n    Variant" + std::to_string(v) + " {\n" +
           fields(5, lint) + "    },\n";
  }
  return out + "}\n";
}

template <TokenStream (*Entry)(const TokenStream&)>
void expand(benchmark::State& state, const std::string& source) {
  LocalHost host;
  HostScope scope(host);
  TokenStream input = host.lex_file(source);
  for (auto _ : state) {
    bench::ExpansionArena arena;
    TokenStream output = Entry(input);
    benchmark::DoNotOptimize(output);
  }
  // An input that reports problems would time the error paths instead.
  if (!host.diagnostics.empty()) state.SkipWithError(host.diagnostics.front().message.c_str());
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_DiagnosticStructFields(benchmark::State& state) {
  expand<entries::Diagnostic>(state, struct_source(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_DiagnosticStructFields)->Arg(5)->Arg(50)->Arg(500)->Unit(benchmark::kMicrosecond);

void BM_DiagnosticEnumVariants(benchmark::State& state) {
  expand<entries::Diagnostic>(state, enum_source(static_cast<int>(state.range(0)), false));
}
BENCHMARK(BM_DiagnosticEnumVariants)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_LintDiagnosticEnumVariants(benchmark::State& state) {
  expand<entries::LintDiagnostic>(state, enum_source(static_cast<int>(state.range(0)), true));
}
BENCHMARK(BM_LintDiagnosticEnumVariants)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vakto
