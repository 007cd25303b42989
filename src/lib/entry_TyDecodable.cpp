/*
 * Stops an expansion of `TyDecodable` with a panic naming the macro.
 */
#include "src/lib/entries.h"
#include "src/lib/not_built.h"

namespace vakto::entries {

TokenStream TyDecodable(const TokenStream&) { not_built("TyDecodable"); }

}  // namespace vakto::entries
