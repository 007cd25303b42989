/*
 * Expands `Subdiagnostic` through the derive frame, so `derive_subdiagnostic` receives a shape and
 * not raw tokens.
 */
#include "src/diagnostics/subdiagnostic/subdiagnostic.h"
#include "src/lib/derive_frame.h"
#include "src/lib/entries.h"

namespace vakto::entries {

TokenStream Subdiagnostic(const TokenStream& input) {
  return run_derive_frame(input, diagnostics::derive_subdiagnostic);
}

}  // namespace vakto::entries
