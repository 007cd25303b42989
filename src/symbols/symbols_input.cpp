/*
 * Parses the macro input by recursive descent, from the two headed blocks down to single entries.
 * `parse_block` holds the shared brace and comma handling and takes the entry parser as an
 * argument. Repeated or unsorted names are accepted here, as only the grammar is checked.
 */
#include "src/symbols/symbols_input.h"

namespace vakto::symbols {

ParseResult<Ident> parse_kw_keywords(ParseCursor& cursor) { return cursor.expect_keyword("Keywords"); }

ParseResult<Ident> parse_kw_symbols(ParseCursor& cursor) { return cursor.expect_keyword("Symbols"); }

// NAME: "text"
ParseResult<KeywordEntry> parse_keyword_entry(ParseCursor& cursor) {
  PARSE_TRY(Ident name, cursor.parse_name());
  PARSE_CHECK(cursor.expect_op(":"));
  PARSE_TRY(StrLiteralNode value, cursor.parse<StrLiteralNode>());
  return KeywordEntry{std::move(name), std::move(value)};
}

// NAME, or NAME: "text"
ParseResult<SymbolEntry> parse_symbol_entry(ParseCursor& cursor) {
  PARSE_TRY(Ident name, cursor.parse_name());
  // Without a colon the name stands alone and the next token is left for the caller; once a colon
  // is eaten, a string must follow.
  if (!cursor.eat_op(":")) return SymbolEntry{std::move(name), std::nullopt};
  PARSE_TRY(StrLiteralNode value, cursor.parse<StrLiteralNode>());
  return SymbolEntry{std::move(name), std::move(value)};
}

namespace {

// A brace group of entries separated by `,`, a trailing one allowed. The
// entries go straight into the vector that the input keeps.
template <class Entry, class EntryParser>
ParseResult<std::vector<Entry>> parse_block(ParseCursor& cursor, EntryParser&& parse_entry) {
  PARSE_TRY(GroupCursor block, cursor.enter_group(Delimiter::Brace));
  ParseCursor& inner = block.inner;
  std::vector<Entry> entries;
  while (!inner.at_end()) {
    PARSE_TRY(Entry entry, parse_entry(inner));
    entries.push_back(std::move(entry));
    // The last entry may end the block without a comma, and after a comma the loop condition
    // accepts the end too. `{ A }` and `{ A, }` both give one symbol, `{}` gives none, and `{ , }`
    // fails in the entry parser.
    if (inner.at_end()) break;
    PARSE_CHECK(inner.expect_op(","));
  }
  return entries;
}

}  // namespace

ParseResult<SymbolsInput> parse_symbol_lists(ParseCursor& cursor) {
  SymbolsInput input;
  // Only the presence and order of the headings matter, so the parsed identifiers are dropped.
  PARSE_CHECK(parse_kw_keywords(cursor));
  PARSE_TRY(input.keywords, parse_block<KeywordEntry>(cursor, parse_keyword_entry));
  PARSE_CHECK(parse_kw_symbols(cursor));
  PARSE_TRY(input.symbols, parse_block<SymbolEntry>(cursor, parse_symbol_entry));
  PARSE_CHECK(cursor.expect_end());
  return input;
}

}  // namespace vakto::symbols
