/*
 * Runs derive_lift through the shared frame, which parses the definition first.
 */
#include "src/lib/derive_frame.h"
#include "src/lib/entries.h"
#include "src/lift/lift.h"

namespace vakto::entries {

TokenStream Lift(const TokenStream& input) { return run_derive_frame(input, derive_lift); }

}  // namespace vakto::entries
