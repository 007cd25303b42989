#pragma once
// The two checks that run while the symbol tables are numbered: no text is
// interned twice, and symbol names come in byte-wise sorted order. Each
// problem is recorded as a pair of messages and never stops generation.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/syntax/syntax_error.h"
#include "platform/tokens/span.h"
#include "src/symbols/text_map.h"

namespace vakto::symbols {

// Every error of one expansion, in the order it was found.
using ErrorList = std::vector<SyntaxError>;

// The symbol name seen last, for the order check.
struct PreviousSymbol {
  std::string name;
  Span span;
};

void push_error(ErrorList& errors, Span span, std::string message);

// Records `text` at `span`, or reports it as a duplicate of the first entry
// that interned it (the map keeps that first entry for every later duplicate).
void check_duplicate_value(TextMap& texts, Span span, std::string text, ErrorList& errors);

// Reports `name` when it sorts before the previous symbol's name, then makes
// it the previous symbol whether or not it was in order.
void check_symbol_order(std::optional<PreviousSymbol>& previous, Span span, std::string_view name, ErrorList& errors);

}  // namespace vakto::symbols
