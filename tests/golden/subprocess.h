#pragma once
// Runs a program to its end and collects what it wrote.
#include <string>
#include <vector>

namespace vakto::golden {

struct ProcessResult {
  std::string out;
  std::string err;
  int status = -1;    // exit status; -1 when it did not exit normally
  std::string error;  // set when the program could not be run or timed out
};

// Runs `argv` in `directory` with BREKK_CRATE_NAME removed from its
// environment and no standard input; kills it after `timeout_seconds`.
ProcessResult run_process(const std::vector<std::string>& argv, const std::string& directory, int timeout_seconds);

}  // namespace vakto::golden
