#include "src/lib/entries.h"
#include "src/lib/not_built.h"

namespace vakto::entries {

TokenStream HashStable_Generic(const TokenStream&) { not_built("HashStable_Generic"); }

}  // namespace vakto::entries
