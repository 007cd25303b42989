/*
 * Stops an expansion of `MetadataEncodable` with a panic naming the macro.
 */
#include "src/lib/entries.h"
#include "src/lib/not_built.h"

namespace vakto::entries {

TokenStream MetadataEncodable(const TokenStream&) { not_built("MetadataEncodable"); }

}  // namespace vakto::entries
