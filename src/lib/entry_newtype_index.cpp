/*
 * Passes the input tokens straight to the `newtype_index` expander, without the derive frame.
 */
#include "src/lib/entries.h"
#include "src/newtype/newtype_index.h"

namespace vakto::entries {

TokenStream newtype_index(const TokenStream& input) { return newtype::expand_newtype_index(input); }

}  // namespace vakto::entries
