/*
 * Stops an expansion of `HashStable` with a panic naming the macro.
 */
#include "src/lib/entries.h"
#include "src/lib/not_built.h"

namespace vakto::entries {

TokenStream HashStable(const TokenStream&) { not_built("HashStable"); }

}  // namespace vakto::entries
