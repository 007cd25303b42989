/*
 * Runs derive_decodable inside the shared frame, which handles parse failures and unions.
 */
#include "src/lib/derive_frame.h"
#include "src/lib/entries.h"
#include "src/serialize/serialize.h"

namespace vakto::entries {

TokenStream Decodable(const TokenStream& input) { return run_derive_frame(input, derive_decodable); }

}  // namespace vakto::entries
