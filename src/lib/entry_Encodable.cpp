/*
 * Hands the macro's name to not_built and ignores the input.
 */
#include "src/lib/entries.h"
#include "src/lib/not_built.h"

namespace vakto::entries {

TokenStream Encodable(const TokenStream&) { not_built("Encodable"); }

}  // namespace vakto::entries
