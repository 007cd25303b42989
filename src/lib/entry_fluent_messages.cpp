#include "src/lib/entries.h"
#include "src/lib/not_built.h"

namespace vakto::entries {

TokenStream fluent_messages(const TokenStream&) { not_built("fluent_messages"); }

}  // namespace vakto::entries
