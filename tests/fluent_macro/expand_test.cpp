// `fluent_messages` run in process: the input grammar, where resources are
// looked for, how unreadable ones are reported, the name and duplicate
// checks, and where the output tokens stand.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/host/local_host.h"
#include "platform/host/panic.h"
#include "src/diagnostics/fluent/fluent_messages.h"

namespace vakto::fluent_macro {
namespace {

namespace fs = std::filesystem;

// GoogleTest builds a new fixture object per test, so each test has its own directory, host and
// output. A test writes resource files, calls expand(), then checks the returned lines and the
// tokens left in output_.
class FluentMessages : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "fluent_messages_XXXXXX").string();
    // mkdtemp replaces the six X's in the string's own buffer, so `pattern` holds the real name
    // only after this call. A fatal failure in SetUp keeps the test body from running without a
    // directory.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    fs::create_directories(dir_ / "src");
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Writes a file below the test directory.
  void write(const fs::path& relative, std::string_view text) {
    fs::create_directories((dir_ / relative).parent_path());
    // The temporary stream is closed at the end of this statement, so the whole text is in the
    // file before expand() looks for it.
    std::ofstream(dir_ / relative, std::ios::binary) << text;
  }

  // Expands `input` as if written in src/lib.rs of the test directory. Each
  // diagnostic reads "message @`spanned text`", its children follow as
  // "note: ..." or "help: ... @`spanned text`".
  std::vector<std::string> expand(std::string_view input) {
    // Kept as a copy because spanned_text() cuts ranges out of it after the caller's string may be
    // gone. Each call replaces it, so spans of an earlier call must not be looked up afterwards.
    input_ = input;
    output_ = expand_fluent_messages(host_.lex_file(input, (dir_ / "src" / "lib.rs").string()));
    std::vector<std::string> lines;
    for (const HostDiagnostic& d : host_.diagnostics) {
      lines.push_back(d.message + at(d.spans));
      for (const HostDiagnostic& child : d.children) {
        lines.push_back((child.level == DiagnosticLevel::Help ? "help: " : "note: ") + child.message + at(child.spans));
      }
    }
    host_.diagnostics.clear();
    return lines;
  }

  // Adds one part per span, so a message without spans stays bare, as the notes in the expected
  // lists do.
  std::string at(const std::vector<Span>& spans) const {
    std::string out;
    for (Span span : spans) out += " @`" + spanned_text(span) + "`";
    return out;
  }
  std::string spanned_text(Span span) const {
    // The call site gets a fixed name instead of a piece of the input. For other spans, lo and hi
    // are byte offsets into input_: in `demo => "a.ftl"` the name covers 0 to 4 and reads `demo`.
    if (span == call_site()) return "call site";
    const SourceRange& range = host_.spans.at(span).range;
    return std::string(input_.substr(range.lo, range.hi - range.lo));
  }
  Span call_site() const { return const_cast<LocalHost&>(host_).call_site(); }

  // Declared before scope_, which is built from it: members are destroyed in reverse order, so the
  // host outlives the scope.
  LocalHost host_;
  HostScope scope_{host_};
  fs::path dir_;
  std::string input_;
  TokenStream output_;
};

// --- the input grammar ------------------------------------------------------

struct GrammarCase {
  const char* input;
  const char* message;  // of the one compile error that is the whole output
  const char* at;       // the token it points at
};
void PrintTo(const GrammarCase& c, std::ostream* os) { *os << c.input; }

// Uses WithParamInterface because TestWithParam would bring in a second testing::Test beside the
// one from FluentMessages.
class FluentMessagesGrammar : public FluentMessages, public testing::WithParamInterface<GrammarCase> {};

TEST_P(FluentMessagesGrammar, RefusesTheInputWithoutReadingAnyFile) {
  // The file exists, so a diagnostic about it would show that it was read.
  write("src/a.ftl", "bad = {\n");
  EXPECT_TRUE(expand(GetParam().input).empty());
  ASSERT_EQ(output_.size(), 3u) << output_.to_string();
  EXPECT_EQ(output_.to_string(), "compile_error ! { " + std::string(Literal::string(GetParam().message).text()) + " }");
  EXPECT_EQ(spanned_text(span_of(output_[0])), GetParam().at);
}

// In the first row one comma ends the entry, so the second stands where the next name belongs.
// When the input ends too soon there is no token to point at, and the call site takes its place.
INSTANTIATE_TEST_SUITE_P(
    Fluent, FluentMessagesGrammar,
    testing::Values(GrammarCase{R"(demo => "a.ftl",, other => "a.ftl")", "expected identifier", ","},
                    GrammarCase{R"(mod => "a.ftl")", "expected identifier", "mod"},
                    GrammarCase{R"(_ => "a.ftl")", "expected identifier", "_"},
                    GrammarCase{R"(demo "a.ftl")", "expected `=>`", R"("a.ftl")"},
                    GrammarCase{R"(demo = "a.ftl")", "expected `=>`", "="},
                    // A missing `=>` reads the same at the end of the input.
                    GrammarCase{"demo", "expected `=>`", "call site"},
                    GrammarCase{"demo =>", "unexpected end of input, expected string literal", "call site"},
                    GrammarCase{R"(demo => b"a.ftl")", "expected string literal", R"(b"a.ftl")"},
                    GrammarCase{"demo => a", "expected string literal", "a"},
                    GrammarCase{R"(demo => "a.ftl" other => "a.ftl")", "unexpected token", "other"},
                    GrammarCase{R"(demo => "a.ftl", { })", "unexpected token", "{ }"},
                    GrammarCase{R"(demo => "a.ftl"; )", "unexpected token", ";"}));

// --- finding and reading the files -------------------------------------------

// The bracket group of DEFAULT_LOCALE_RESOURCES, printed.
std::string includes_of(const TokenStream& output) {
  TokenView module = get<Group>(output[output.size() - 1]).inner();
  auto equals = std::find_if(module.begin(), module.end(),
                             [](const TokenTree& t) { return holds<Punct>(t) && get<Punct>(t).ch == '='; });
  auto list = std::find_if(equals, module.end(), [](const TokenTree& t) { return holds<Group>(t); });
  return list == module.end() ? "" : TokenStream{*list}.to_string();
}

TEST_F(FluentMessages, ResolvesRelativePathsAgainstTheInvokingFile) {
  write("src/locales/a.ftl", "demo_a = A\n");
  write("b.ftl", "demo_b = B\n");
  write("elsewhere/c.ftl", "demo_c = C\n");
  std::string absolute = (dir_ / "elsewhere" / "c.ftl").string();
  EXPECT_TRUE(expand(R"(demo => "locales/a.ftl", demo => "../b.ftl", demo => ")" + absolute + R"(",)").empty());
  EXPECT_EQ(
      includes_of(output_),
      R"([include_str ! ("locales/a.ftl") , include_str ! ("../b.ftl") , include_str ! (")" + absolute + R"(") ,])");
}

TEST_F(FluentMessages, ReportsFilesThatCannotBeReadAndGoesOn) {
  write("src/dir/keep", "");
  write("src/bad.ftl", "demo_x = \xC3\x28\n");
  write("src/good.ftl", "demo_ok = fine\n");
  ASSERT_EQ(mkfifo((dir_ / "src" / "pipe.ftl").c_str(), 0600), 0);
  // A socket cannot be opened at all, yet it is refused as the pipe is.
  int socket_fd = socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(socket_fd, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::string socket_path = (dir_ / "src" / "socket.ftl").string();
  ASSERT_LT(socket_path.size(), sizeof address.sun_path);
  socket_path.copy(address.sun_path, socket_path.size());
  ASSERT_EQ(bind(socket_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  EXPECT_EQ(expand(R"(demo => "missing.ftl", demo => "dir", demo => "pipe.ftl", demo => "socket.ftl", )"
                   R"(demo => "bad.ftl", demo => "good.ftl")"),
            (std::vector<std::string>{R"(could not open Fluent resource @`"missing.ftl"`)",
                                      "note: No such file or directory", R"(could not read Fluent resource @`"dir"`)",
                                      "note: Is a directory", R"(could not read Fluent resource @`"pipe.ftl"`)",
                                      "note: not a regular file", R"(could not read Fluent resource @`"socket.ftl"`)",
                                      "note: not a regular file", R"(could not read Fluent resource @`"bad.ftl"`)",
                                      "note: stream did not contain valid UTF-8"}));
  close(socket_fd);
  EXPECT_EQ(includes_of(output_), R"([include_str ! ("good.ftl") ,])");
}

// --- names and duplicates ----------------------------------------------------

struct NameCase {
  const char* what;
  std::vector<std::pair<const char*, const char*>> resources;  // entry name, resource text
  std::vector<std::string> diagnostics;
  const char* constants;  // the names of the constants, in order
};
void PrintTo(const NameCase& c, std::ostream* os) { *os << c.what; }

class FluentMessagesNames : public FluentMessages, public testing::WithParamInterface<NameCase> {};

TEST_P(FluentMessagesNames, ReportsAndStillEmitsEveryConstant) {
  std::string input;
  for (size_t i = 0; i < GetParam().resources.size(); ++i) {
    std::string file = "r" + std::to_string(i) + ".ftl";
    write("src/" + file, GetParam().resources[i].second);
    input += std::string(GetParam().resources[i].first) + " => \"" + file + "\", ";
  }
  testing::internal::CaptureStderr();  // the snippets of a resource that does not parse
  EXPECT_EQ(expand(input), GetParam().diagnostics) << GetParam().what;
  testing::internal::GetCapturedStderr();
  const auto& module = get<Group>(output_[output_.size() - 1]).inner();
  std::string constants;
  for (size_t i = 0; i + 2 < module.size(); ++i) {
    const Ident* word = get_if<Ident>(&module[i]);
    if (word && word->text() == "const" && i > 0 && get_if<Ident>(&module[i - 1])) {
      constants += (constants.empty() ? "" : " ") + std::string(get<Ident>(module[i + 1]).text());
    }
  }
  EXPECT_EQ(constants, GetParam().constants) << GetParam().what;
}

const char* kReplace = "help: replace any '-'s with '_'s";

INSTANTIATE_TEST_SUITE_P(
    Fluent, FluentMessagesNames,
    testing::Values(NameCase{"both checks, the message's before those of its attributes",
                             {{"demo", "bad-name = x\n    .an-attr = y\n"}},
                             {"name `bad-name` contains a '-' character @`\"r0.ftl\"`", kReplace,
                              "name `bad-name` does not start with the crate name @`\"r0.ftl\"`",
                              "help: prepend `demo_` to the slug name: `demo_bad_name`",
                              "attribute `an-attr` contains a '-' character @`\"r0.ftl\"`", kReplace},
                             "bad_name an_attr"},
                    NameCase{"terms and comments give no constant and are not checked",
                             {{"demo", "# a comment\n-brand-name = Vakto\ndemo_a = {-brand-name}\n"}},
                             {},
                             "demo_a"},
                    NameCase{"twice in one resource, name reports before the overriding one",
                             {{"demo", "demo_a = x\nfoo = y\ndemo_a = z\n"}},
                             {"name `foo` does not start with the crate name @`\"r0.ftl\"`",
                              "help: prepend `demo_` to the slug name: `demo_foo`",
                              "overrides existing message: `demo_a` @`\"r0.ftl\"`",
                              "help: previously defined in this resource @`\"r0.ftl\"`"},
                             "demo_a foo demo_a"},
                    NameCase{"a term after a message of its name is reported as a term",
                             {{"demo", "demo_a = x\n"}, {"demo", "-demo_a = y\n"}},
                             {"overrides existing term: `demo_a` @`\"r1.ftl\"`",
                              "help: previously defined in this resource @`\"r0.ftl\"`"},
                             "demo_a"},
                    NameCase{"two terms have no message to point at",
                             {{"demo", "-brand = x\n"}, {"demo", "-brand = y\n"}},
                             {"overrides existing term: `brand` @`\"r1.ftl\"`"},
                             ""},
                    NameCase{"a resource that does not parse adds nothing, not even its identifiers",
                             {{"demo", "demo_a = {\n"}, {"demo", "demo_a = x\n"}},
                             {"could not parse Fluent resource @`\"r0.ftl\"`", "help: see additional errors emitted"},
                             "demo_a"}));

// --- where the output stands -------------------------------------------------

void collect_spans(TokenView stream, std::vector<std::pair<std::string, Span>>& out) {
  for (const TokenTree& tree : stream) {
    if (const Group* g = get_if<Group>(&tree)) collect_spans(g->inner(), out);
    const Ident* ident = get_if<Ident>(&tree);
    out.emplace_back(ident ? std::string(ident->text()) : std::string(), span_of(tree));
  }
}

TEST_F(FluentMessages, OnlyTheConstantNamesTakeTheSpanOfTheEntryName) {
  write("src/a.ftl", "demo_a = x\n    .label = l\n");
  EXPECT_TRUE(expand(R"(demo => "a.ftl")").empty());
  std::vector<std::pair<std::string, Span>> spans;
  collect_spans(output_, spans);
  std::vector<std::string> away_from_call_site;
  // Tokens of every kind pass through this filter, so stray punctuation away from the call site
  // would show up as an extra line with nothing before the @.
  for (const auto& [text, span] : spans) {
    if (span != call_site()) away_from_call_site.push_back(text + " @" + spanned_text(span));
  }
  EXPECT_EQ(away_from_call_site, (std::vector<std::string>{"demo_a @demo", "label @demo"}));
}

// --- standard error ----------------------------------------------------------

TEST_F(FluentMessages, StopsWhenStandardErrorCannotBeWritten) {
  write("src/a.ftl", "demo_a = {\n");
  int saved = dup(STDERR_FILENO);
  // On Linux each write to /dev/full fails for lack of space. The broken resource above is what
  // gives the expansion something to print.
  int full = open("/dev/full", O_WRONLY);
  ASSERT_GE(full, 0);
  dup2(full, STDERR_FILENO);
  std::string panic_text;
  // The panic is caught here so that standard error is put back below before anything is compared.
  // Without a panic the text stays empty and the comparison fails.
  try {
    expand(R"(demo => "a.ftl")");
  } catch (const Panic& p) {
    panic_text = p.message;
  }
  dup2(saved, STDERR_FILENO);
  close(saved);
  close(full);
  EXPECT_EQ(panic_text, "failed printing to stderr: No space left on device");
}

}  // namespace
}  // namespace vakto::fluent_macro
