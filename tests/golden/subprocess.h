#pragma once
// Runs a program to its end and collects what it wrote.
#include <cstdint>
#include <string>
#include <vector>

namespace vakto::golden {

struct ProcessResult {
  std::string out;
  std::string err;
  int status = -1;    // exit status; -1 when it did not exit normally
  int signal = 0;     // the signal that ended it, when one did
  std::string error;  // set when the program could not be run or timed out
};

// Where the program's standard output goes.
enum class OutputTarget {
  Pipe,     // collected in `ProcessResult::out`
  DevFull,  // /dev/full: every write fails for want of space
  Closed,   // not open at all
};

struct ProcessOptions {
  int timeout_seconds = 120;
  OutputTarget output = OutputTarget::Pipe;
  uint64_t address_space_limit = 0;  // bytes; 0 leaves it as it is
};

// Runs `argv` in `directory` with BREKK_CRATE_NAME removed from its
// environment and no standard input; kills it after the timeout.
ProcessResult run_process(const std::vector<std::string>& argv, const std::string& directory,
                          const ProcessOptions& options);
inline ProcessResult run_process(const std::vector<std::string>& argv, const std::string& directory,
                                 int timeout_seconds) {
  return run_process(argv, directory, ProcessOptions{.timeout_seconds = timeout_seconds});
}

}  // namespace vakto::golden
