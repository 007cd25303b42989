#include "src/lib/entries.h"
#include "src/lib/not_built.h"

namespace vakto::entries {

TokenStream symbols(const TokenStream&) { not_built("symbols"); }

}  // namespace vakto::entries
