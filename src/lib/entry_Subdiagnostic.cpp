#include "src/lib/derive_frame.h"
#include "src/lib/entries.h"
#include "src/lib/not_built.h"

namespace vakto::entries {

TokenStream Subdiagnostic(const TokenStream& input) {
  return run_derive_frame(input, [](DeriveShape&) -> TokenStream { not_built("Subdiagnostic"); });
}

}  // namespace vakto::entries
