/*
 * Expands `MetadataDecodable` through the derive frame, which calls `derive_metadata_decodable`
 * once the definition has parsed.
 */
#include "src/serialize/serialize.h"
#include "src/lib/derive_frame.h"
#include "src/lib/entries.h"

namespace vakto::entries {

TokenStream MetadataDecodable(const TokenStream& input) { return run_derive_frame(input, derive_metadata_decodable); }

}  // namespace vakto::entries
