#include "src/lib/entries.h"
#include "src/lib/not_built.h"

namespace vakto::entries {

TokenStream newtype_index(const TokenStream&) { not_built("newtype_index"); }

}  // namespace vakto::entries
