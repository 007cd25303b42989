#pragma once
// The `symbols` macro: numbered `Symbol` constants for the keywords and
// symbols of the interner, the two count constants and `Interner::fresh`.
// Every problem is collected and follows the complete output as
// compile-error tokens.
#include "platform/tokens/token.h"
#include "src/symbols/symbol_checks.h"

namespace vakto::symbols {

struct SymbolTables {
  TokenStream output;
  ErrorList errors;  // in the order found
};

// The whole expansion: the tables, then one compile error per recorded error.
TokenStream expand_symbols(const TokenStream& input);

// The tables and the errors found while parsing and numbering. After a
// grammar error the tables are those of two empty lists.
SymbolTables generate_symbol_tables(const TokenStream& input);

}  // namespace vakto::symbols
