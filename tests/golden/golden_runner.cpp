// Runs every golden case under tests/golden (see README.md): the driver on the
// case's input, its output compared token by token, its standard error and
// exit status exactly, and the positions of chosen output tokens checked by
// expanding in-process through the same host interface.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "golden/case_file.h"
#include "golden/subprocess.h"
#include "platform/host/bridge.h"
#include "platform/host/macro_library.h"
#include "platform/lex/lexer.h"
#include "support/library_path.h"
#include "support/scratch_dir.h"
#include "support/token_compare.h"

namespace vakto::golden {
namespace {

namespace fs = std::filesystem;

const fs::path kCaseRoot = fs::path(VAKTO_SOURCE_DIR) / "tests" / "golden";
const std::string kFakeLibrary = VAKTO_BINARY_DIR "/libvakto_fake_macros.so";

// A file that cannot be opened reads as empty text. For a case file that still fails the test,
// since parse_case refuses a case with neither `args` nor `input`.
std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> case_paths() {
  std::vector<std::string> paths;
  for (const auto& entry : fs::recursive_directory_iterator(kCaseRoot))
    if (entry.is_regular_file() && entry.path().extension() == ".case")
      paths.push_back(fs::relative(entry.path(), kCaseRoot).string());
  // Directory iteration has no fixed order; sorting gives the tests the same order on each run.
  std::sort(paths.begin(), paths.end());
  return paths;
}

void write_file(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// With `args` the case gives everything after the driver's path, and a placeholder is replaced
// only where it is a whole word. Otherwise the options are built from the other fields and the
// input comes last, as in `--crate-name demo --macro m input.rs`. The input name stays relative,
// so the driver has to run in the scratch directory.
std::vector<std::string> driver_args(const Case& c) {
  std::vector<std::string> args{testing::driver_path()};
  if (c.args) {
    for (const std::string& a : *c.args) {
      if (a == "$INPUT") {
        args.push_back(c.input_name);
      } else if (a == "$FAKE_LIB") {
        args.push_back(kFakeLibrary);
      } else {
        args.push_back(a);
      }
    }
    return args;
  }
  if (c.fake_library) args.insert(args.end(), {"--lib", kFakeLibrary});
  if (c.crate_name) args.insert(args.end(), {"--crate-name", *c.crate_name});
  if (c.macro) args.insert(args.end(), {"--macro", *c.macro});
  args.push_back(c.input_name);
  return args;
}

// Lexes printed tokens for comparison; spans do not matter here.
std::optional<TokenStream> lex_text(const std::string& text, std::string& error) {
  FixedSpanSource spans(Span{0});
  LexResult lexed = lex(text, spans);
  if (lexed.error) {
    error =
        lexed.error->message + " at " + std::to_string(lexed.error->line) + ":" + std::to_string(lexed.error->column);
    return std::nullopt;
  }
  return std::move(lexed.tokens);
}

// Without an `output` section the driver must print nothing; with `exact` the bytes must match;
// otherwise both texts are lexed and compared as tokens, so layout may differ. A fatal failure
// leaves only this function, and the caller goes on to standard error and exit status.
void check_output(const Case& c, const std::string& actual) {
  if (!c.output) {
    EXPECT_EQ(actual, "") << "no output was expected";
    return;
  }
  if (c.output_exact) {
    EXPECT_EQ(actual, *c.output);
    return;
  }
  std::string error;
  std::optional<TokenStream> expected_tokens = lex_text(*c.output, error);
  ASSERT_TRUE(expected_tokens) << "the expected output does not lex: " << error;
  std::optional<TokenStream> actual_tokens = lex_text(actual, error);
  ASSERT_TRUE(actual_tokens) << "the output does not lex: " << error << "\n" << actual;
  std::string difference = testing::token_difference(*actual_tokens, *expected_tokens, false);
  EXPECT_EQ(difference, "") << "output:\n" << actual;
}

// The text by which a span check names a token.
std::string token_text(const TokenTree& tree) {
  switch (tree.kind()) {
    case TokenKind::Group: return std::string(1, "({[ "[static_cast<int>(get<Group>(tree).delimiter)]);
    case TokenKind::Ident: return get<Ident>(tree).to_string();
    case TokenKind::Punct: return std::string(1, get<Punct>(tree).ch);
    default: return std::string(get<Literal>(tree).text());
  }
}

void flatten(TokenView stream, std::vector<const TokenTree*>& out) {
  for (const TokenTree& tree : stream) {
    out.push_back(&tree);
    if (const Group* g = get_if<Group>(&tree)) flatten(g->inner(), out);
  }
}

// Expands the input in-process as `--macro` does and checks where the chosen
// output tokens stand.
void check_spans(const Case& c, const fs::path& dir) {
  std::string error;
  auto library = MacroLibrary::open(c.fake_library ? kFakeLibrary : testing::library_path(), error);
  ASSERT_TRUE(library) << error;
  const MacroEntry* entry = library->find(*c.macro);
  ASSERT_NE(entry, nullptr) << *c.macro;
  HostBridge bridge(library->counters());
  std::string text = c.input.value_or("");
  LexedFile file = bridge.lex_file((dir / c.input_name).string(), text);
  ASSERT_FALSE(file.lexed.error) << file.lexed.error->message;
  Span call_site = bridge.whole_file_span(file.file, text.size());
  // There is no command line in-process, so the crate name goes through the environment. That is
  // shared by the whole process: it is cleared right after the run, before any assertion can
  // return, or later cases would see it.
  if (c.crate_name) setenv("BREKK_CRATE_NAME", c.crate_name->c_str(), 1);
  Expansion e = bridge.run(entry->run, file.lexed.tokens, call_site);
  unsetenv("BREKK_CRATE_NAME");
  ASSERT_EQ(e.result, Expansion::Result::Tokens) << "the in-process expansion gave no tokens";
  std::vector<const TokenTree*> tokens;
  flatten(e.tokens, tokens);
  for (const SpanCheck& check : c.spans) {
    SCOPED_TRACE("span check on line " + std::to_string(check.line_number));
    // Counts only tokens whose text matches, since `&&` skips the increment for the others. If the
    // wanted occurrence does not exist, this is the total for the failure message.
    int seen = 0;
    const TokenTree* found = nullptr;
    for (const TokenTree* t : tokens)
      if (token_text(*t) == check.token && ++seen == check.occurrence) {
        found = t;
        break;
      }
    if (!found) {
      ADD_FAILURE() << "the output has " << seen << " token(s) `" << check.token << "`";
      continue;
    }
    Span span = span_of(*found);
    std::string position = "unknown";
    // Asked first, because the call site is itself a span made by the bridge and might otherwise
    // be given as a line and column.
    if (span == call_site) {
      position = "call_site";
    } else if (bridge.spans().contains(span)) {
      const SpanData& data = bridge.spans().at(span);
      position = std::to_string(data.range.line) + ":" + std::to_string(data.range.column);
    }
    EXPECT_EQ(position, check.position) << "token `" << check.token << "` #" << check.occurrence;
  }
}

class Golden : public ::testing::TestWithParam<std::string> {};

TEST_P(Golden, Case) {
  ParsedCase parsed = parse_case(read_file(kCaseRoot / GetParam()));
  ASSERT_EQ(parsed.error, "") << GetParam();
  const Case& c = parsed.value;
  testing::ScratchDir dir;
  ASSERT_FALSE(dir.path().empty());
  if (c.input) write_file(dir.path() / c.input_name, *c.input);
  for (const auto& [path, text] : c.files) write_file(dir.path() / path, text);

  ProcessResult run = run_process(driver_args(c), dir.path().string(), 120);
  ASSERT_EQ(run.error, "");
  check_output(c, run.out);
  EXPECT_EQ(run.err, c.expected_stderr) << "standard error";
  EXPECT_EQ(run.status, c.status) << "exit status";
  if (!c.spans.empty()) check_spans(c, dir.path());
}

// GoogleTest accepts only letters, digits and underscores here, so `a/no-b.case` becomes `a_no_b`.
// Names must also be unique: two paths that differ only in punctuation would collide. The suffix
// can be cut unchecked because case_paths() returns only paths that end in it.
std::string test_name(const ::testing::TestParamInfo<std::string>& info) {
  std::string name = info.param.substr(0, info.param.size() - std::string(".case").size());
  for (char& ch : name)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Cases, Golden, ::testing::ValuesIn(case_paths()), test_name);

}  // namespace
}  // namespace vakto::golden
