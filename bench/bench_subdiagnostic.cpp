// Expands `Subdiagnostic` derives of the shapes that real crates write: enums
// whose variants are labels, notes, suggestions with code templates and
// multipart suggestions, and a struct with many fields. The cost should grow
// in step with the number of variants and fields; the code templates are
// scanned once each.
#include <benchmark/benchmark.h>

#include "bench/expansion_arena.h"

#include <string>

#include "platform/host/local_host.h"
#include "src/diagnostics/utils/format_call.h"
#include "src/lib/entries.h"

namespace vakto {
namespace {

// The kind follows from `v % 4`, so ten variants are three labels, three suggestions, two
// multipart suggestions and two notes. The number in each name keeps the variants of one enum
// distinct.
std::string variant(int v) {
  const std::string n = std::to_string(v);
  switch (v % 4) {
    case 0:
      return "    #[label(demo_label_" + n + ")]\n    Label" + n +
             " {\n        #[primary_span]\n        span: Span,\n" + "        name: Symbol,\n    },\n";
    case 1:
      // Both placeholders of the code template name fields of this same variant, so the derive has
      // to look up `name` and `ty` among its bindings.
      return "    #[suggestion(demo_fix_" + n + ", code = \"{name}: {ty}\", style = \"verbose\")]\n    Fix" + n +
             " {\n        #[primary_span]\n        span: Span,\n        #[applicability]\n" +
             "        applicability: Applicability,\n        name: Symbol,\n        ty: Ty<'tcx>,\n    },\n";
    case 2:
      // The two parts put parentheses around a piece of code. The first has a placeholder and the
      // second plain text, and the `Option` span adds an optional part to the mix.
      return "    #[multipart_suggestion(demo_parts_" + n + ", applicability = \"machine-applicable\")]\n    Parts" +
             n + " {\n        #[suggestion_part(code = \"({name}\")]\n        open: Span,\n" +
             "        #[suggestion_part(code = \")\")]\n        close: Option<Span>,\n        name: Symbol,\n    },\n";
    // A unit variant: two attributes with no span and no fields to bind.
    default: return "    #[note(demo_note_" + n + ")]\n    #[help(demo_help_" + n + ")]\n    Note" + n + ",\n";
  }
}

std::string enum_source(int variant_count) {
  std::string out = "pub enum Hint<'tcx> {\n";
  for (int v = 0; v < variant_count; ++v) out += variant(v);
  return out + "}\n";
}

// `field_count` must be even. Each even field's template names the field after it, so a count of 5
// would end with `part_4` asking for a `name_5` that does not exist. The registered sizes 10, 100
// and 1000 all fit.
std::string struct_source(int field_count) {
  std::string out = "#[multipart_suggestion(demo_parts, style = \"short\")]\n#[note(demo_note)]\npub struct Parts {\n";
  for (int i = 0; i < field_count; ++i) {
    const std::string n = std::to_string(i);
    if (i % 2 == 0) {
      out += "    #[suggestion_part(code = \"{name_" + std::to_string(i + 1) + "}\")]\n    part_" + n + ": Span,\n";
    } else {
      out += "    name_" + n + ": Symbol,\n";
    }
  }
  return out + "}\n";
}

void expand(benchmark::State& state, const std::string& source) {
  LocalHost host;
  HostScope scope(host);
  const TokenStream input = host.lex_file(source);
  for (auto _ : state) {
    bench::ExpansionArena arena;
    TokenStream output = entries::Subdiagnostic(input);
    benchmark::DoNotOptimize(output);
  }
  // Diagnostics gather in the host over all passes, so one look after the loop is enough. If there
  // are some, the run is reported as an error, as it would have timed the error paths.
  if (!host.diagnostics.empty()) state.SkipWithError(host.diagnostics.front().message.c_str());
  // The argument is the number of variants or of fields, depending on the caller, so the rate is
  // per variant or per field.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_SubdiagnosticEnumVariants(benchmark::State& state) {
  expand(state, enum_source(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_SubdiagnosticEnumVariants)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_SubdiagnosticStructFields(benchmark::State& state) {
  expand(state, struct_source(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_SubdiagnosticStructFields)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// One template with N placeholders over N fields.
void BM_FormatCallPlaceholders(benchmark::State& state) {
  LocalHost host;
  HostScope scope(host);
  diagnostics::FieldBindingMap fields;
  std::string text;
  for (int i = 0; i < state.range(0); ++i) {
    const std::string name = "field_" + std::to_string(i);
    // The bindings are built before the loop, outside the arenas, because every pass reads them
    // after the previous arena is gone.
    fields.insert(name, TokenStream{Ident("__binding_" + std::to_string(i), host.call_site())});
    // For `field_0` this adds `{field_0} and {{field_0}}, `. The first is a placeholder; doubled
    // braces are the format-string escape for literal ones, so the scan must tell the two apart.
    text += "{" + name + "} and {{" + name + "}}, ";
  }
  for (auto _ : state) {
    bench::ExpansionArena arena;
    TokenStream call = diagnostics::build_format_call(fields, text, host.call_site());
    benchmark::DoNotOptimize(call);
  }
  // Counts one item per field, that is per real placeholder; the escaped copies are not counted.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FormatCallPlaceholders)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vakto
