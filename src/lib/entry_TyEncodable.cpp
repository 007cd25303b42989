/*
 * Passes its own name to not_built; the input goes unread.
 */
#include "src/lib/entries.h"
#include "src/lib/not_built.h"

namespace vakto::entries {

TokenStream TyEncodable(const TokenStream&) { not_built("TyEncodable"); }

}  // namespace vakto::entries
