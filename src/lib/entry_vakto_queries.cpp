/*
 * Passes the input tokens straight to the query expander, without the derive frame.
 */
#include "src/lib/entries.h"
#include "src/query/expand.h"

namespace vakto::entries {

TokenStream vakto_queries(const TokenStream& input) { return query::expand_queries(input); }

}  // namespace vakto::entries
