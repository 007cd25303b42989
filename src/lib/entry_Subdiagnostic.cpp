#include "src/lib/entries.h"
#include "src/lib/not_built.h"

namespace vakto::entries {

TokenStream Subdiagnostic(const TokenStream&) { not_built("Subdiagnostic"); }

}  // namespace vakto::entries
