#pragma once
// The parsed invocation of `symbols`:
//   Keywords { NAME: "text", ... } Symbols { NAME, NAME: "text", ... }
#include <optional>
#include <vector>

#include "platform/syntax/cursor.h"
#include "platform/syntax/literal.h"
#include "platform/tokens/token.h"

namespace vakto::symbols {

struct KeywordEntry {
  Ident name;
  StrLiteralNode value;
};

struct SymbolEntry {
  Ident name;
  std::optional<StrLiteralNode> value;  // absent: the name's own text is interned
};

struct SymbolsInput {
  std::vector<KeywordEntry> keywords;
  std::vector<SymbolEntry> symbols;
};

// Reads both blocks; the whole input must be used up.
ParseResult<SymbolsInput> parse_symbol_lists(ParseCursor& cursor);

ParseResult<Ident> parse_kw_keywords(ParseCursor& cursor);
ParseResult<Ident> parse_kw_symbols(ParseCursor& cursor);
ParseResult<KeywordEntry> parse_keyword_entry(ParseCursor& cursor);
ParseResult<SymbolEntry> parse_symbol_entry(ParseCursor& cursor);

}  // namespace vakto::symbols
