// Expands every golden case in process, once case by case and once on eight
// threads at once, and requires the same result from both: output tokens
// (texts, kinds, spacing, where each span stands), diagnostics (levels,
// messages, positions), panics and refusals.
//
// The library numbers its generated `__code_` identifiers per thread, so a
// result depends on what ran before on the same thread. Each case therefore
// runs on a thread of its own in both passes; the parallel pass keeps eight
// such threads running at once. Every run has its own HostBridge with its own
// handle counters, and its own scratch directory for the files beside the
// input. The crate name reaches the library through the environment, which
// is only changed while no case runs: the cases are run in groups of one
// crate name.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <thread>

#include "fuzz/driver_run.h"
#include "golden/case_file.h"
#include "support/library_path.h"
#include "support/scratch_dir.h"

namespace vakto {
namespace {

namespace fs = std::filesystem;

constexpr size_t kThreadsAtOnce = 8;

const fs::path kCaseRoot = fs::path(VAKTO_SOURCE_DIR) / "tests" / "golden";

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void write_file(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

struct NamedCase {
  std::string name;  // path under tests/golden
  golden::Case value;
};

// The cases that expand through the library: the driver's own option and
// file handling (`args`) and the fake library's cases are left out.
std::vector<NamedCase> expanding_cases(std::string& errors) {
  std::vector<NamedCase> cases;
  for (const auto& entry : fs::recursive_directory_iterator(kCaseRoot)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".case") continue;
    std::string name = fs::relative(entry.path(), kCaseRoot).string();
    golden::ParsedCase parsed = golden::parse_case(read_file(entry.path()));
    if (!parsed.error.empty()) {
      errors += name + ": " + parsed.error + "\n";
      continue;
    }
    if (!parsed.value.args && !parsed.value.fake_library) cases.push_back({name, std::move(parsed.value)});
  }
  std::sort(cases.begin(), cases.end(), [](const NamedCase& a, const NamedCase& b) { return a.name < b.name; });
  return cases;
}

// Writes everything a run observed as text. Paths are shown relative to the
// run's scratch directory, so that runs in different directories compare.
class Transcript {
 public:
  Transcript(const SpanTable& spans, std::string dir) : spans_(spans), dir_(std::move(dir)) {}

  std::string of(const driver_run::Run& run) {
    if (run.refused) line("refused: " + *run.refused);
    for (const driver_run::Report& report : run.reports) {
      switch (report.kind) {
        case driver_run::Report::Kind::Diagnostic: diagnostic(report.diagnostic, ""); break;
        case driver_run::Report::Kind::Panic:
          line("panic in " + report.macro + ": " + report.panic_message.value_or("(no message)"));
          break;
        case driver_run::Report::Kind::NoOutcome: line("no outcome from " + report.macro); break;
      }
    }
    if (run.output) {
      line("output:");
      tokens(*run.output);
      out_ += "printed:\n" + run.printed;
    }
    return without_dir(out_);
  }

 private:
  void line(const std::string& text) { out_ += text + "\n"; }

  std::string position(Span span) const {
    if (!spans_.contains(span)) return "?";
    const SpanData& data = spans_.at(span);
    return spans_.file_path(data.file) + ":" + std::to_string(data.range.line) + ":" +
           std::to_string(data.range.column) + "+" + std::to_string(data.range.lo) + ".." +
           std::to_string(data.range.hi);
  }

  void diagnostic(const HostDiagnostic& d, const std::string& indent) {
    static const char* const kLevels[] = {"error", "warning", "note", "help"};
    std::string at;
    for (Span span : d.spans) at += " @" + position(span);
    line(indent + kLevels[static_cast<int>(d.level)] + ": " + d.message + at);
    for (const HostDiagnostic& child : d.children) diagnostic(child, indent + "  ");
  }

  // One tree a line, indented by depth.
  void tokens(TokenView stream, const std::string& indent = "") {
    for (const TokenTree& tree : stream) {
      std::string at = " @" + position(span_of(tree));
      if (const auto* g = get_if<Group>(&tree)) {
        static const char* const kNames[] = {"( )", "{ }", "[ ]", "none"};
        line(indent + "group " + kNames[static_cast<int>(g->delimiter)] + at);
        tokens(g->inner(), indent + "  ");
      } else if (const auto* i = get_if<Ident>(&tree)) {
        line(indent + (i->raw ? "raw ident " : "ident ") + std::string(i->text()) + at);
      } else if (const auto* p = get_if<Punct>(&tree)) {
        line(indent + (p->spacing == Spacing::Joint ? "joint " : "alone ") + p->ch + at);
      } else {
        line(indent + "literal " + std::string(get<Literal>(tree).text()) + at);
      }
    }
  }

  std::string without_dir(std::string text) const {
    const std::string prefix = dir_ + "/";
    for (size_t at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at))
      text.replace(at, prefix.size(), "");
    return text;
  }

  const SpanTable& spans_;
  std::string dir_;
  std::string out_;
};

// The first line where two transcripts differ; empty when they are equal.
std::string first_difference(const std::string& actual, const std::string& expected) {
  std::istringstream a(actual), e(expected);
  std::string x, y;
  for (int number = 1;; ++number) {
    bool more_a = static_cast<bool>(std::getline(a, x));
    bool more_e = static_cast<bool>(std::getline(e, y));
    if (!more_a && !more_e) return "";
    if (!more_a) x = "(end)";
    if (!more_e) y = "(end)";
    if (!more_a || !more_e || x != y)
      return "line " + std::to_string(number) + ": `" + x + "` where the serial run gave `" + y + "`";
  }
}

struct CaseResult {
  std::string transcript;
  int status = 0;
};

// One case as the driver runs it, in `dir` with the case's files beside the
// input, on the calling thread.
CaseResult run_case(const MacroLibrary& library, const golden::Case& c, const fs::path& dir) {
  std::string text = c.input.value_or("");
  write_file(dir / c.input_name, text);
  for (const auto& [path, contents] : c.files) write_file(dir / path, contents);
  HostBridge bridge;  // counters of its own
  driver_run::Run run = driver_run::run(library, bridge, c.macro, (dir / c.input_name).string(), text);
  return {Transcript(bridge.spans(), dir.string()).of(run), run.status()};
}

// Runs job(0) ... job(count - 1), each on a fresh thread, with `at_once`
// threads running at a time.
void run_on_fresh_threads(size_t count, size_t at_once, const std::function<void(size_t)>& job) {
  std::atomic<size_t> next{0};
  std::vector<std::thread> slots;
  for (size_t s = 0; s < at_once; ++s)
    slots.emplace_back([&] {
      for (size_t i; (i = next++) < count;) std::thread(job, i).join();
    });
  for (std::thread& slot : slots) slot.join();
}

using testing::ScratchDir;

// Every case of `cases`, grouped by crate name, with `at_once` threads.
std::vector<CaseResult> run_all(const MacroLibrary& library, const std::vector<NamedCase>& cases, const fs::path& dir,
                                size_t at_once) {
  std::map<std::optional<std::string>, std::vector<size_t>> by_crate;
  for (size_t i = 0; i < cases.size(); ++i) by_crate[cases[i].value.crate_name].push_back(i);
  std::vector<CaseResult> results(cases.size());
  for (const auto& group : by_crate) {
    const std::optional<std::string>& crate = group.first;
    const std::vector<size_t>& members = group.second;
    if (crate) {
      setenv("BREKK_CRATE_NAME", crate->c_str(), 1);
    } else {
      unsetenv("BREKK_CRATE_NAME");
    }
    run_on_fresh_threads(members.size(), at_once, [&](size_t k) {
      size_t i = members[k];
      results[i] = run_case(library, cases[i].value, dir / std::to_string(i));
    });
  }
  unsetenv("BREKK_CRATE_NAME");
  return results;
}

TEST(ParallelExpansion, EveryGoldenCaseExpandsOnEightThreadsAsItDoesAlone) {
  std::string errors;
  std::vector<NamedCase> cases = expanding_cases(errors);
  ASSERT_EQ(errors, "");
  size_t whole_file = std::count_if(cases.begin(), cases.end(), [](const NamedCase& c) { return !c.value.macro; });
  ASSERT_GT(whole_file, 0u) << "no whole-file case";
  ASSERT_GT(cases.size() - whole_file, 0u) << "no macro case";

  std::string error;
  std::unique_ptr<MacroLibrary> library = MacroLibrary::open(testing::library_path(), error);
  ASSERT_TRUE(library) << error;
  ScratchDir dir;
  ASSERT_FALSE(dir.path().empty());

  std::vector<CaseResult> serial = run_all(*library, cases, dir.path() / "serial", 1);
  std::vector<CaseResult> parallel = run_all(*library, cases, dir.path() / "parallel", kThreadsAtOnce);
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    // The in-process run ends as the driver does; otherwise the comparison
    // below would not be of the cases' real expansions.
    const std::string& transcript = serial[i].transcript;
    EXPECT_EQ(serial[i].status, cases[i].value.status) << transcript.substr(0, transcript.find("output:\n"));
    EXPECT_EQ(first_difference(parallel[i].transcript, serial[i].transcript), "");
  }
}

}  // namespace
}  // namespace vakto
