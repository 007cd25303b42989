#pragma once
// The body of `vakto_queries`: query declarations in, the two callback macros
// and the `descs` and `cached` modules out.
#include "platform/tokens/token.h"
#include "src/query/query.h"

namespace vakto::query {

// A parse error makes the whole expansion its compile-error tokens; a feedable
// query that is also `anon` or `eval_always` panics.
TokenStream expand_queries(const TokenStream& input);

// Appends the query's description function to `descs` and its cache function to `cached`.
void emit_query_functions(const Query& query, TokenStream& descs, TokenStream& cached);

}  // namespace vakto::query
