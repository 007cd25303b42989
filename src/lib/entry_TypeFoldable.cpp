#include "src/lib/entries.h"
#include "src/lib/not_built.h"

namespace vakto::entries {

TokenStream TypeFoldable(const TokenStream&) { not_built("TypeFoldable"); }

}  // namespace vakto::entries
