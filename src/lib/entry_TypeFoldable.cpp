/*
 * Runs derive_type_foldable on the shape that the shared frame makes from the input.
 */
#include "src/lib/derive_frame.h"
#include "src/lib/entries.h"
#include "src/type_foldable/type_foldable.h"

namespace vakto::entries {

TokenStream TypeFoldable(const TokenStream& input) { return run_derive_frame(input, derive_type_foldable); }

}  // namespace vakto::entries
