#include "src/lib/entries.h"
#include "src/lib/not_built.h"

namespace vakto::entries {

TokenStream MetadataDecodable(const TokenStream&) { not_built("MetadataDecodable"); }

}  // namespace vakto::entries
