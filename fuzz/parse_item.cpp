// libFuzzer target: the item parser over any token stream
// (fuzz/parse_item_check.h).
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz/parse_item_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string problem = vakto::fuzzcheck::check_parse_item({reinterpret_cast<const char*>(data), size});
  if (!problem.empty()) {
    std::fprintf(stderr, "item parse failed: %s\n", problem.c_str());
    std::abort();
  }
  return 0;
}
