// libFuzzer target: lex, print, relex, compare (fuzz/lex_roundtrip_check.h).
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz/lex_roundtrip_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string problem = vakto::fuzzcheck::check_lex_roundtrip({reinterpret_cast<const char*>(data), size});
  if (!problem.empty()) {
    std::fprintf(stderr, "lex round trip failed: %s\n", problem.c_str());
    // libFuzzer takes a normal return as a pass, so a broken round trip must abort for the input
    // to be recorded as a crash.
    std::abort();
  }
  return 0;
}
