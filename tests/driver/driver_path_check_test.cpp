// The whole-driver fuzz target's check (fuzz/driver_path_check.h): its
// committed corpus replayed through the real library, the faults the check
// must catch, and where an input's Fluent resources may be written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "fuzz/driver_path_check.h"
#include "support/library_path.h"
#include "support/scratch_dir.h"

namespace vakto::fuzzcheck {
namespace {

namespace fs = std::filesystem;

using testing::ScratchDir;

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(DriverPathCorpus, EveryInputExpandsOrReportsAndWholeFilesLexAgain) {
  std::string error;
  std::unique_ptr<MacroLibrary> library = MacroLibrary::open(testing::library_path(), error);
  ASSERT_TRUE(library) << error;
  ScratchDir dir;
  ASSERT_FALSE(dir.path().empty());
  const fs::path corpus = fs::path(VAKTO_SOURCE_DIR) / "fuzz" / "corpus" / "driver_path";
  size_t whole_file = 0, one_macro = 0;
  for (const auto& entry : fs::directory_iterator(corpus)) {
    std::string data = read_file(entry.path());
    EXPECT_EQ(check_driver_path(*library, data, dir.path()), "") << entry.path();
    if (!data.empty()) ++(split_driver_input(data).selector % (library->entries().size() + 1) ? one_macro : whole_file);
  }
  EXPECT_GT(whole_file, 0u) << "no whole-file input in " << corpus;
  EXPECT_GT(one_macro, 0u) << "no single-macro input in " << corpus;
}

// A run built by hand over a table with one span, and what the check says.
// The output is always `f (x)`; `printed` stands for its printed text.
struct FaultCase {
  const char* name;
  bool whole_file;
  std::optional<driver_run::Report> report;
  Span x_span;
  const char* printed;
  const char* expected_problem;  // empty when the run is sound
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

const Span kKnown{1};
const Span kUnknown{7};

driver_run::Report diagnostic_at(DiagnosticLevel level, Span span) {
  return {driver_run::Report::Kind::Diagnostic, "m", {level, "text", {span}, {}}, {}};
}
driver_run::Report outcome(driver_run::Report::Kind kind) { return {kind, "m", {}, "boom"}; }

using Kind = driver_run::Report::Kind;
constexpr DiagnosticLevel kError = DiagnosticLevel::Error;
const std::optional<driver_run::Report> kNoReport;

const FaultCase kFaultCases[] = {
    {"sound_whole_file", true, kNoReport, kKnown, "f (x)\n", ""},
    {"sound_single_macro", false, diagnostic_at(DiagnosticLevel::Warning, kKnown), kKnown, "f (x)\n", ""},
    {"spacing_is_not_compared", true, kNoReport, kKnown, "f(x )", ""},
    {"no_outcome", false, outcome(Kind::NoOutcome), kKnown, "f (x)\n", "`m` gave no outcome"},
    {"panic_is_an_outcome", false, outcome(Kind::Panic), kKnown, "f (x)\n", ""},
    {"diagnostic_at_an_unknown_span", false, diagnostic_at(kError, kUnknown), kKnown, "f (x)\n",
     "a diagnostic of `m` has a span the host never gave out"},
    {"output_at_an_unknown_span", false, kNoReport, kUnknown, "f (x)\n",
     "output token `x` has a span the host never gave out"},
    {"whole_file_output_that_does_not_lex", true, kNoReport, kKnown, "f (x) '",
     "whole-file output does not lex (unterminated character literal at 1:7) and nothing was reported"},
    {"output_that_does_not_lex_after_an_error", true, diagnostic_at(kError, kKnown), kKnown, "f (x) '", ""},
    {"output_that_lexes_to_other_tokens", true, kNoReport, kKnown, "f (y)",
     "whole-file output prints as other tokens: `x` became `y`"},
    {"output_that_loses_a_token", true, kNoReport, kKnown, "f ()",
     "whole-file output prints as other tokens: relexed lost `x`"},
};

class CheckRun : public ::testing::TestWithParam<FaultCase> {};

TEST_P(CheckRun, FindsTheFault) {
  const FaultCase& c = GetParam();
  SpanTable spans;
  uint32_t file = spans.add_file("input.rs");
  ASSERT_EQ(spans.add(file, 0, 1), kKnown);
  driver_run::Run run;
  run.whole_file = c.whole_file;
  if (c.report) run.reports.push_back(*c.report);
  run.output =
      TokenStream{Ident("f", kKnown), Group(Delimiter::Parenthesis, TokenStream{Ident("x", c.x_span)}, kKnown)};
  run.printed = c.printed;
  EXPECT_EQ(check_run(run, spans), c.expected_problem);
}

INSTANTIATE_TEST_SUITE_P(Faults, CheckRun, ::testing::ValuesIn(kFaultCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Resource names from the input never lead out of the scratch directory.
TEST(DriverPathInput, ResourcesStayInsideTheScratchDirectory) {
  ScratchDir outer;
  ASSERT_FALSE(outer.path().empty());
  const fs::path dir = outer.path() / "scratch";
  fs::create_directory(dir);
  std::ofstream(dir / "left_over.ftl") << "old";
  using namespace std::string_literals;
  std::string data = "\x03symbols! {}"s + '\0' + "../escape.ftl\na = b" + '\0' + "/abs/x.ftl\nc = d" + '\0' +
                     "sub/ok.ftl\ne = f" + '\0' + "a/b/c/d/e\n" + '\0' + "we ird:name";
  DriverInput input = split_driver_input(data);
  EXPECT_EQ(input.selector, 3);
  EXPECT_EQ(input.source, "symbols! {}");
  std::vector<std::string> paths;
  for (const auto& [path, contents] : input.resources) paths.push_back(path);
  EXPECT_EQ(paths, (std::vector<std::string>{"_../escape.ftl", "_/abs/x.ftl", "sub/ok.ftl", "a/b/c", "we_ird_name"}));

  lay_out_resources(dir, input);
  std::vector<std::string> outside;
  for (const auto& entry : fs::directory_iterator(outer.path())) outside.push_back(entry.path().filename());
  EXPECT_EQ(outside, std::vector<std::string>{"scratch"});
  EXPECT_FALSE(fs::exists(dir / "left_over.ftl")) << "the files of the run before are removed";
  EXPECT_EQ(read_file(dir / "sub" / "ok.ftl"), "e = f");
  EXPECT_EQ(read_file(dir / "_.." / "escape.ftl"), "a = b");
  EXPECT_EQ(read_file(dir / "we_ird_name"), "");
}

}  // namespace
}  // namespace vakto::fuzzcheck
