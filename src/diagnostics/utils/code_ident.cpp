#include "src/diagnostics/utils/code_ident.h"

#include <cstdint>
#include <string>

namespace vakto::diagnostics {

namespace {
// The one piece of state the diagnostic derives keep between expansions.
thread_local uint32_t code_ident_counter = 0;
}  // namespace

Ident fresh_code_ident() {
  const uint32_t n = code_ident_counter++;
  return Ident("__code_" + std::to_string(n), Span::call_site());
}

}  // namespace vakto::diagnostics
