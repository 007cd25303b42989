#include "src/lib/entries.h"
#include "src/lib/not_built.h"

namespace vakto::entries {

TokenStream vakto_queries(const TokenStream&) { not_built("vakto_queries"); }

}  // namespace vakto::entries
