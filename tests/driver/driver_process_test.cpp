// The driver run as a process in surroundings that a golden case cannot set
// up: inputs that are not plain files, standard output that fails, a memory
// limit, a damaged library, generated inputs too large to keep in the tree.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "golden/subprocess.h"
#include "platform/lex/lexer.h"
#include "support/library_path.h"
#include "support/scratch_dir.h"
#include "support/token_compare.h"

namespace vakto {
namespace {

using golden::OutputTarget;
using golden::ProcessOptions;
using golden::ProcessResult;

const std::string kFakeLibrary = VAKTO_BINARY_DIR "/libvakto_fake_macros.so";

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// The sanitizers reserve more address space than any limit allows.
constexpr bool kAddressSpaceCanBeLimited = false;
#else
constexpr bool kAddressSpaceCanBeLimited = true;
#endif

constexpr uint64_t kGiB = uint64_t{1} << 30;

class DriverProcess : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(dir_.path().empty()); }

  std::string path(const std::string& name) const { return (dir_.path() / name).string(); }
  void write(const std::string& name, const std::string& text) const {
    std::ofstream(path(name), std::ios::binary) << text;
  }
  // Runs the driver in the scratch directory.
  ProcessResult run(const std::vector<std::string>& args, ProcessOptions options = {}) const {
    std::vector<std::string> argv{testing::driver_path()};
    argv.insert(argv.end(), args.begin(), args.end());
    ProcessResult result = golden::run_process(argv, dir_.path().string(), options);
    EXPECT_EQ(result.error, "");
    EXPECT_EQ(result.signal, 0) << "the driver was killed by a signal";
    return result;
  }

  testing::ScratchDir dir_;
};

// A socket bound at `path`, closed with the object.
class BoundSocket {
 public:
  explicit BoundSocket(const std::string& path) : fd_(socket(AF_UNIX, SOCK_STREAM, 0)) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) return;
    path.copy(address.sun_path, path.size());
    bound_ = fd_ >= 0 && bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  }
  ~BoundSocket() {
    if (fd_ >= 0) close(fd_);
  }
  bool bound() const { return bound_; }

 private:
  int fd_;
  bool bound_ = false;
};

TEST_F(DriverProcess, RefusesAFileThatIsNotARegularFileAtOnce) {
  std::filesystem::create_directory(path("dir"));
  std::filesystem::create_directory_symlink("dir", path("dir_link"));
  ASSERT_EQ(mkfifo(path("pipe").c_str(), 0600), 0);
  BoundSocket socket(path("socket"));
  ASSERT_TRUE(socket.bound());
  write("input.rs", "Keywords {}");
  std::filesystem::create_symlink("input.rs", path("input_link.rs"));

  const char* const files[] = {"dir", "dir_link", "pipe", "socket", "/dev/zero"};
  for (const char* file : files) {
    for (bool whole_file : {true, false}) {
      SCOPED_TRACE(std::string(file) + (whole_file ? ", whole file" : ", one macro"));
      std::vector<std::string> args{"--lib", kFakeLibrary};
      if (!whole_file) args.insert(args.end(), {"--macro", "symbols"});
      args.emplace_back(file);
      ProcessResult result = run(args, {.timeout_seconds = 10});
      EXPECT_EQ(result.out, "");
      EXPECT_EQ(result.err, "error: couldn't read `" + std::string(file) + "`: not a regular file\n");
      EXPECT_EQ(result.status, 2);
    }
  }
  // A link to a regular file is followed.
  ProcessResult linked = run({"--lib", kFakeLibrary, "--macro", "symbols", "input_link.rs"});
  EXPECT_EQ(linked.out, "mod expanded { Keywords { } }\n");
  EXPECT_EQ(linked.status, 0);
}

TEST_F(DriverProcess, RefusesAFileTooLargeToLexBeforeReadingIt) {
  // Sparse files, refused from their size: under a limit of less memory than
  // they hold, reading them could not even begin.
  ProcessOptions options{.timeout_seconds = 10, .address_space_limit = kAddressSpaceCanBeLimited ? 2 * kGiB : 0};
  const uint64_t sizes[] = {4 * kGiB, 5 * kGiB};
  for (uint64_t size : sizes) {
    SCOPED_TRACE(size);
    { std::ofstream(path("big.rs")); }
    ASSERT_EQ(truncate(path("big.rs").c_str(), static_cast<off_t>(size)), 0);
    for (bool whole_file : {true, false}) {
      std::vector<std::string> args{"--lib", kFakeLibrary};
      if (!whole_file) args.insert(args.end(), {"--macro", "symbols"});
      args.emplace_back("big.rs");
      ProcessResult result = run(args, options);
      EXPECT_EQ(result.err, "error: couldn't read `big.rs`: too large to lex (4 GiB or more)\n");
      EXPECT_EQ(result.status, 2);
    }
  }
}

TEST_F(DriverProcess, RunningOutOfMemoryIsReported) {
  if (!kAddressSpaceCanBeLimited) GTEST_SKIP() << "the address space cannot be limited in this build";
  // Three tokens in every ten bytes, all in one module: the driver expands a
  // file a top-level tree at a time, and the tokens of this one tree alone
  // need more than the limit, so the driver surely runs out before any
  // macro runs.
  std::string items = "mod m {\n";
  items.reserve(60'000'100);
  while (items.size() < 60'000'000) items += "struct A;\n";
  items += "}\n";
  write("items.rs", items);
  ProcessOptions options{.timeout_seconds = 60, .address_space_limit = 700'000 * uint64_t{1024}};
  for (bool whole_file : {true, false}) {
    SCOPED_TRACE(whole_file ? "whole file" : "one macro");
    std::vector<std::string> args;
    if (!whole_file) args.insert(args.end(), {"--macro", "symbols"});
    args.emplace_back("items.rs");
    ProcessResult result = run(args, options);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "error: out of memory\n");
    EXPECT_EQ(result.status, 2);
  }
}

// `text` inside `parens` parentheses, on one line.
std::string within_parens(size_t parens, const std::string& text) {
  return std::string(parens, '(') + text + std::string(parens, ')');
}

TEST_F(DriverProcess, WholeFileOutputAlwaysLexesAgain) {
  // The test library's `Decodable` puts the item in braces; an attribute
  // before an item stands two levels deeper than the item itself.
  const std::string item = "struct S([u8; 1]);";
  const std::string derived = "#[derive(Decodable)] " + item;
  struct Case {
    const char* name;
    bool fake_library;
    size_t parens;
    std::string input;
    std::string output;   // inside the same parentheses
    const char* refused;  // the macro refused at its invocation, if any
  };
  const Case cases[] = {
      {"a derive's expansion reaching the bound", true, kMaxGroupDepth - 3, derived,
       item + " const _ : () = { " + item + " };", nullptr},
      {"a derive's expansion one level deeper", true, kMaxGroupDepth - 2, derived, item, "Decodable"},
      {"a function-like expansion in 508 parentheses", false, 508, "newtype_index!(pub struct I {})", "",
       "newtype_index"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string input = within_parens(c.parens, c.input);
    write("input.rs", input);
    std::vector<std::string> args{"input.rs"};
    if (c.fake_library) args.insert(args.begin(), {"--lib", kFakeLibrary});
    ProcessResult result = run(args);
    std::string expected_err;
    if (c.refused) {
      expected_err = "error: expansion of `" + std::string(c.refused) +
                     "` nests delimiters more than 512 levels deep\n" +
                     " --> input.rs:1:" + std::to_string(input.find(c.refused) + 1) + "\n";
    }
    EXPECT_EQ(result.err, expected_err);
    EXPECT_EQ(result.status, c.refused ? 1 : 0);

    FixedSpanSource spans(Span{1});
    LexResult printed = lex(result.out, spans);
    if (printed.error) {
      ADD_FAILURE() << "the output does not lex: " << printed.error->message;
      continue;
    }
    LexResult expected = lex(within_parens(c.parens, c.output), spans);
    ASSERT_FALSE(expected.error) << expected.error->message;
    EXPECT_EQ(testing::token_difference(printed.tokens, expected.tokens, false), "");
  }
}

TEST_F(DriverProcess, RefusesALibraryCutShortBeforeLoadingIt) {
  std::ifstream in(testing::library_path(), std::ios::binary);
  std::string start(100'000, '\0');
  ASSERT_TRUE(in.read(start.data(), static_cast<std::streamsize>(start.size())));
  write("cut.so", start);
  // A path with a slash names the file; a bare name is the loader's to find.
  ProcessResult result = run({"--lib", "./cut.so", "--list"});
  EXPECT_TRUE(result.err.starts_with("error: cannot load the macro library `./cut.so`: a loadable segment ("))
      << result.err;
  EXPECT_EQ(result.status, 2);
}

TEST_F(DriverProcess, OutputThatCannotBeWrittenIsAnError) {
  write("input.rs", "struct A;\nsymbols! { a }\n");
  struct Run {
    const char* name;
    std::vector<std::string> args;
  };
  const Run runs[] = {
      {"whole file", {"--lib", kFakeLibrary, "input.rs"}},
      {"one macro", {"--lib", kFakeLibrary, "--macro", "symbols", "input.rs"}},
      {"the list", {"--list"}},
      {"the help", {"--help"}},
  };
  struct Target {
    OutputTarget target;
    const char* reason;
  };
  const Target targets[] = {{OutputTarget::DevFull, "No space left on device"},
                            {OutputTarget::Closed, "Bad file descriptor"}};
  for (const Run& r : runs) {
    for (const Target& t : targets) {
      SCOPED_TRACE(std::string(r.name) + ", " + t.reason);
      ProcessResult result = run(r.args, {.output = t.target});
      EXPECT_EQ(result.err, std::string("error: couldn't write output: ") + t.reason + "\n");
      EXPECT_EQ(result.status, 2);
    }
  }
}

}  // namespace
}  // namespace vakto
