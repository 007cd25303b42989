/*
 * Reads generic parameter lists and where clauses from a cursor into nodes that keep each written
 * punctuation token along with the slice of tokens they cover. GenericsNode::parse handles the
 * `<...>` list through GenericParamNode::parse, while parse_where_clause is a separate step that
 * the owning definition calls later on the same node, where its grammar allows a clause. Bounds,
 * types and constant defaults are handed to their own parsers.
 */
#include "platform/syntax/generics.h"

#include "platform/syntax/expr.h"

namespace vakto {
namespace {

// `'b + 'c` after a lifetime's colon; may be empty.
ParseResult<SeparatedList<LifetimeNode>> parse_lifetime_bounds(ParseCursor& c) {
  // No closing delimiter marks the end, so the list stops at the first token that is not a
  // lifetime: `'a: 'b + 'c, T` leaves the comma for the caller.
  return c.parse_separated_while<LifetimeNode>([](const ParseCursor& in) { return in.peek_lifetime(); },
                                               LifetimeNode::parse, '+');
}

}  // namespace

// The first token after the attributes picks the kind: a lifetime, then `const`, and anything else
// must be the name of a type parameter.
ParseResult<GenericParamNode> GenericParamNode::parse(ParseCursor& c) {
  uint32_t start = c.mark();
  GenericParamNode param;
  PARSE_TRY(param.attrs, parse_outer_attributes(c));
  if (c.peek_lifetime()) {
    param.kind = GenericParamKind::Lifetime;
    PARSE_TRY(param.lifetime, LifetimeNode::parse(c));
    if (auto colon = c.eat_op(":")) {
      param.colon = colon->chars[0];
      PARSE_TRY(param.lifetime_bounds, parse_lifetime_bounds(c));
    }
  } else if (c.peek_keyword("const")) {
    param.kind = GenericParamKind::Const;
    param.const_token = c.eat_keyword("const");
    PARSE_TRY(param.ident, c.parse_name());
    PARSE_TRY(OpToken colon, c.expect_op(":"));
    param.colon = colon.chars[0];
    PARSE_TRY(TypeNode type, TypeNode::parse(c));
    param.const_type = share(std::move(type));
    if (auto eq = c.eat_op("=")) {
      param.eq = eq->chars[0];
      // A default is limited to the const argument forms because a full expression could take the
      // list's closing `>` for a comparison, as in `<const N: usize = 3>`.
      PARSE_TRY(ExprNode value, parse_const_argument(c));
      param.default_value = share(std::move(value));
    }
  } else {
    param.kind = GenericParamKind::Type;
    PARSE_TRY(param.ident, c.parse_name());
    if (auto colon = c.eat_op(":")) {
      param.colon = colon->chars[0];
      PARSE_TRY(param.bounds, parse_bounds(c));
    }
    if (auto eq = c.eat_op("=")) {
      param.eq = eq->chars[0];
      PARSE_TRY(TypeNode type, TypeNode::parse(c));
      param.default_type = share(std::move(type));
    }
  }
  param.tokens = c.slice_since(start);
  return param;
}

ParseResult<WherePredicateNode> WherePredicateNode::parse(ParseCursor& c) {
  uint32_t start = c.mark();
  WherePredicateNode pred;
  if (c.peek_lifetime()) {
    pred.kind = WherePredicateKind::Lifetime;
    PARSE_TRY(pred.lifetime, LifetimeNode::parse(c));
    PARSE_TRY(OpToken colon, c.expect_op(":"));
    pred.colon = colon.chars[0];
    PARSE_TRY(pred.lifetime_bounds, parse_lifetime_bounds(c));
  } else {
    pred.kind = WherePredicateKind::Type;
    // `for<...>` is taken before the type, so its lifetimes belong to the whole predicate and can
    // be used in the bounds too.
    if (c.peek_keyword("for")) {
      PARSE_TRY(pred.for_lifetimes, parse_for_lifetimes(c));
    }
    PARSE_TRY(TypeNode type, TypeNode::parse(c));
    pred.bounded_type = share(std::move(type));
    PARSE_TRY(OpToken colon, c.expect_op(":"));
    pred.colon = colon.chars[0];
    PARSE_TRY(pred.bounds, parse_bounds(c));
  }
  pred.tokens = c.slice_since(start);
  return pred;
}

ParseResult<WhereClauseNode> WhereClauseNode::parse(ParseCursor& c) {
  uint32_t start = c.mark();
  WhereClauseNode clause;
  PARSE_TRY(clause.where_token, c.expect_keyword("where"));
  // The clause has no terminator of its own; in `where T: Copy, {` the brace starts neither a type
  // nor a lifetime, so it ends the list and stays unread.
  auto predicate_starts = [](const ParseCursor& in) { return peek_type_start(in) || in.peek_lifetime(); };
  PARSE_TRY(clause.predicates,
            c.parse_separated_while<WherePredicateNode>(predicate_starts, WherePredicateNode::parse, ','));
  clause.tokens = c.slice_since(start);
  return clause;
}

ParseResult<GenericsNode> GenericsNode::parse(ParseCursor& c) {
  uint32_t start = c.mark();
  GenericsNode generics;
  // Without `<` nothing is consumed and the result is an empty node, not an error, so callers can
  // parse generics unconditionally.
  if (c.peek_op("<")) {
    generics.lt = c.eat_op("<")->chars[0];
    // `>` may be the first half of `>=` or `>>`, as in `struct S<T = Vec<u8>>`.
    auto param_starts = [](const ParseCursor& in) { return !in.peek_punct('>'); };
    PARSE_TRY(generics.params, c.parse_separated_while<GenericParamNode>(param_starts, GenericParamNode::parse, ','));
    PARSE_TRY(generics.gt, c.expect_punct('>'));
  }
  generics.tokens = c.slice_since(start);
  return generics;
}

ParseStatus GenericsNode::parse_where_clause(ParseCursor& cursor) {
  if (!cursor.peek_keyword("where")) return parse_ok();
  PARSE_TRY(where_clause, WhereClauseNode::parse(cursor));
  return parse_ok();
}

// The pointers refer to elements of `params`, so they must not outlive this node or a change to
// that list.
std::vector<const GenericParamNode*> GenericsNode::lifetimes() const {
  std::vector<const GenericParamNode*> out;
  for (const GenericParamNode& p : params)
    if (p.kind == GenericParamKind::Lifetime) out.push_back(&p);
  return out;
}

std::vector<const GenericParamNode*> GenericsNode::type_params() const {
  std::vector<const GenericParamNode*> out;
  for (const GenericParamNode& p : params)
    if (p.kind == GenericParamKind::Type) out.push_back(&p);
  return out;
}

}  // namespace vakto
