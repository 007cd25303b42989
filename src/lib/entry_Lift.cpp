#include "src/lib/entries.h"
#include "src/lib/not_built.h"

namespace vakto::entries {

TokenStream Lift(const TokenStream&) { not_built("Lift"); }

}  // namespace vakto::entries
