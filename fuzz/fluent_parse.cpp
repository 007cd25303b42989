// libFuzzer target: the Fluent parser over any bytes (fuzz/fluent_parse_check.h).
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz/fluent_parse_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string problem = vakto::fuzzcheck::check_fluent_parse({reinterpret_cast<const char*>(data), size});
  if (!problem.empty()) {
    std::fprintf(stderr, "Fluent parse failed: %s\n", problem.c_str());
    std::abort();
  }
  return 0;
}
