#include "src/lib/entries.h"
#include "src/symbols/symbols.h"

namespace vakto::entries {

// The host interface has already decoded the input into the working token
// form and encodes the result back, tokens and spans unchanged.
TokenStream symbols(const TokenStream& input) { return vakto::symbols::expand_symbols(input); }

}  // namespace vakto::entries
