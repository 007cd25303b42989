/*
 * Stops an expansion of `Decodable` with a panic naming the macro.
 */
#include "src/lib/entries.h"
#include "src/lib/not_built.h"

namespace vakto::entries {

TokenStream Decodable(const TokenStream&) { not_built("Decodable"); }

}  // namespace vakto::entries
