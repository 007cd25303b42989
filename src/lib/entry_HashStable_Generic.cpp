/*
 * Expands `HashStable_Generic` through the derive frame, with the body that takes a generic
 * hashing context.
 */
#include "src/hash_stable/hash_stable.h"
#include "src/lib/derive_frame.h"
#include "src/lib/entries.h"

namespace vakto::entries {

TokenStream HashStable_Generic(const TokenStream& input) { return run_derive_frame(input, derive_hash_stable_generic); }

}  // namespace vakto::entries
