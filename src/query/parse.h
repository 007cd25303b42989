#pragma once
// Reads the input of `vakto_queries` into query records. Every function stops
// at the first SyntaxError; nothing resumes after one.
#include <string>
#include <string_view>
#include <vector>

#include "platform/syntax/cursor.h"
#include "src/query/query.h"

namespace vakto::query {

// Declarations back to back, up to the end of the cursor.
ParseResult<QueryList> parse_query_list(ParseCursor& cursor);
// Doc attributes, `query`, name, `(key: KeyType)`, optional `-> Type`, `{ modifiers }`.
ParseResult<Query> parse_query(ParseCursor& cursor);

// Only attributes whose path is the single identifier `doc` may stand before a query.
ParseStatus check_query_attributes(const ArenaVector<AttributeNode>& attributes);
ParseStatus check_query_attribute(const AttributeNode& attribute);

// The contextual keyword `query`; gives its span.
ParseResult<Span> parse_kw_query(ParseCursor& cursor);

// The whole inside of a query's modifier group.
ParseResult<QueryModifiers> parse_query_modifiers(ParseCursor& cursor);

// The doc attribute of a query written without doc comments, made from the
// format string and arguments of its description.
ParseResult<AttributeNode> doc_comment_from_desc(const SeparatedList<ExprNode>& args);
// Appends " `argument` " and then `piece` to `doc`.
void append_desc_argument(std::string& doc, const TokenStream& argument, std::string_view piece);

}  // namespace vakto::query
