#include "src/query/parse.h"

#include <utility>

namespace vakto::query {
namespace {

// `( pattern : Type )`
struct KeyParameter {
  PatNode pattern;
  TypeNode type;
};

ParseResult<KeyParameter> parse_key_parameter(ParseCursor& cursor) {
  PARSE_TRY(GroupCursor group, cursor.enter_group(Delimiter::Parenthesis));
  ParseCursor& inner = group.inner;
  PARSE_TRY(PatNode pattern, PatNode::parse_single(inner));
  PARSE_CHECK(inner.expect_op(":"));
  PARSE_TRY(TypeNode type, TypeNode::parse(inner));
  // Exactly one parameter is allowed: `(a: A, b: B)` fails at the comma, while `(key: (A, B))` is
  // one key of tuple type.
  PARSE_CHECK(inner.expect_end());
  return KeyParameter{std::move(pattern), std::move(type)};
}

ParseResult<std::optional<ReturnType>> parse_return_type(ParseCursor& cursor) {
  std::optional<OpToken> arrow = cursor.eat_op("->");
  // A missing arrow is a success with an empty optional, which query_line later writes as `-> ()`.
  // After an arrow, a type is required.
  if (!arrow) return std::optional<ReturnType>();
  PARSE_TRY(TypeNode type, TypeNode::parse(cursor));
  return std::optional<ReturnType>(ReturnType{*arrow, std::move(type)});
}

}  // namespace

ParseResult<QueryList> parse_query_list(ParseCursor& cursor) {
  QueryList queries;
  // No separator is expected between queries; the next one starts right after the closing brace.
  while (!cursor.at_end()) {
    PARSE_TRY(Query query, parse_query(cursor));
    queries.push_back(std::move(query));
  }
  return queries;
}

ParseResult<Query> parse_query(ParseCursor& cursor) {
  // An inner attribute fails here, at its "!".
  PARSE_TRY(ArenaVector<AttributeNode> attributes, parse_outer_attributes(cursor));
  PARSE_CHECK(check_query_attributes(attributes));
  PARSE_CHECK(parse_kw_query(cursor));
  PARSE_TRY(Ident name, cursor.parse_name());
  PARSE_TRY(KeyParameter key, parse_key_parameter(cursor));
  PARSE_TRY(std::optional<ReturnType> result, parse_return_type(cursor));
  PARSE_TRY(GroupCursor block, cursor.enter_group(Delimiter::Brace));
  PARSE_TRY(QueryModifiers modifiers, parse_query_modifiers(block.inner));
  if (attributes.empty()) {
    PARSE_TRY(AttributeNode doc, doc_comment_from_desc(modifiers.desc->args));
    attributes.push_back(std::move(doc));
  }
  return Query{std::move(attributes),  std::move(modifiers), std::move(name),
               std::move(key.pattern), std::move(key.type),  std::move(result)};
}

ParseStatus check_query_attributes(const ArenaVector<AttributeNode>& attributes) {
  for (const AttributeNode& attribute : attributes) PARSE_CHECK(check_query_attribute(attribute));
  return parse_ok();
}

ParseStatus check_query_attribute(const AttributeNode& attribute) {
  const Ident* single = attribute.path.get_ident();
  // `get_ident` gives null for a path that is no single identifier, so such an attribute is
  // rejected as well.
  if (single && single->is("doc")) return parse_ok();
  return SyntaxError(attribute.span(), "attributes not supported on queries");
}

ParseResult<Span> parse_kw_query(ParseCursor& cursor) {
  PARSE_TRY(Ident keyword, cursor.expect_keyword("query"));
  return keyword.span;
}

}  // namespace vakto::query
