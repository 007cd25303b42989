/*
 * Runs derive_metadata_decodable through the shared frame, which turns the input into a shape.
 */
#include "src/lib/derive_frame.h"
#include "src/lib/entries.h"
#include "src/serialize/serialize.h"

namespace vakto::entries {

TokenStream MetadataDecodable(const TokenStream& input) { return run_derive_frame(input, derive_metadata_decodable); }

}  // namespace vakto::entries
