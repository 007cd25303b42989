/*
 * Passes the resource list straight to its expander, without the derive frame.
 */
#include "src/diagnostics/fluent/fluent_messages.h"
#include "src/lib/entries.h"

namespace vakto::entries {

TokenStream fluent_messages(const TokenStream& input) { return fluent_macro::expand_fluent_messages(input); }

}  // namespace vakto::entries
