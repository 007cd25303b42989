// The driver run as a process in surroundings that a golden case cannot set
// up: inputs that are not plain files, standard output that fails, a memory
// limit, a damaged library, generated inputs too large to keep in the tree.
#include <gtest/gtest.h>

#include <fstream>

#include "golden/subprocess.h"
#include "support/library_path.h"
#include "support/scratch_dir.h"

namespace vakto {
namespace {

using golden::OutputTarget;
using golden::ProcessOptions;
using golden::ProcessResult;

const std::string kFakeLibrary = VAKTO_BINARY_DIR "/libvakto_fake_macros.so";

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
