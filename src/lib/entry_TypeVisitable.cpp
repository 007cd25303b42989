/*
 * Runs derive_type_visitable through the shared frame, so it sees only parsed, non-union
 * definitions.
 */
#include "src/lib/derive_frame.h"
#include "src/lib/entries.h"
#include "src/type_visitable/type_visitable.h"

namespace vakto::entries {

TokenStream TypeVisitable(const TokenStream& input) { return run_derive_frame(input, derive_type_visitable); }

}  // namespace vakto::entries
