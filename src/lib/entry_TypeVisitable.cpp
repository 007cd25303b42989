#include "src/lib/entries.h"
#include "src/lib/not_built.h"

namespace vakto::entries {

TokenStream TypeVisitable(const TokenStream&) { not_built("TypeVisitable"); }

}  // namespace vakto::entries
