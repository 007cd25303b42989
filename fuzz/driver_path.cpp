// libFuzzer target: the driver's whole path, one macro or a whole file, in
// process through the host interface (fuzz/driver_path_check.h). The macro
// library is the fuzz-instrumented build of it, loaded as the driver loads
// the real one; the Fluent resources of an input are written only inside a
// scratch directory of the run's own, removed at exit.
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "fuzz/driver_path_check.h"

namespace {

std::unique_ptr<vakto::MacroLibrary> library;
std::filesystem::path scratch;

void remove_scratch() {
  std::error_code ignored;
  std::filesystem::remove_all(scratch, ignored);
}

}  // namespace

// The build gives the fuzz build of the library; a tool that reads this file
// without the build's flags (clang-tidy over the release build) sees a name.
#ifndef VAKTO_FUZZ_LIBRARY
#define VAKTO_FUZZ_LIBRARY "libfuzz_vakto_macros.so"
#endif

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::string error;
  library = vakto::MacroLibrary::open(VAKTO_FUZZ_LIBRARY, error);
  if (!library) {
    std::fprintf(stderr, "cannot load the macro library: %s\n", error.c_str());
    std::abort();
  }
  std::string pattern = (std::filesystem::temp_directory_path() / "vakto_fuzz_XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    std::perror("mkdtemp");
    std::abort();
  }
  scratch = pattern;
  std::atexit(remove_scratch);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string problem =
      vakto::fuzzcheck::check_driver_path(*library, {reinterpret_cast<const char*>(data), size}, scratch);
  if (!problem.empty()) {
    std::fprintf(stderr, "driver path failed: %s\n", problem.c_str());
    std::abort();
  }
  return 0;
}
