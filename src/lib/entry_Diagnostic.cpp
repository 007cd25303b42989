#include "src/lib/entries.h"
#include "src/lib/not_built.h"

namespace vakto::entries {

TokenStream Diagnostic(const TokenStream&) { not_built("Diagnostic"); }

}  // namespace vakto::entries
