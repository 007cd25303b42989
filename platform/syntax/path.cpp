#include "platform/syntax/expr.h"
#include "platform/syntax/type.h"

namespace vakto {
namespace {

enum class ArgsStyle { Type, Expr, Mod };

bool peek_eq_alone(const ParseCursor& c, size_t n) {
  return c.peek_op("=", n) && !c.peek_op("==", n) && !c.peek_op("=>", n);
}
bool peek_colon_alone(const ParseCursor& c, size_t n) { return c.peek_op(":", n) && !c.peek_op("::", n); }

// `<` args `>` after the `<` (and `::`) were seen; fills the segment.
ParseStatus parse_angle_args(ParseCursor& c, PathSegmentNode& segment) {
  PARSE_CHECK(c.expect_op("<"));
  segment.args_kind = PathArgsKind::Angle;
  while (!c.peek_op(">")) {
    PARSE_TRY(GenericArgNode arg, GenericArgNode::parse(c));
    segment.angle_args.push(std::move(arg));
    auto comma = c.eat_op(",");
    if (!comma) break;
    segment.angle_args.push_separator(comma->chars[0]);
  }
  PARSE_CHECK(c.expect_op(">"));
  return parse_ok();
}

// `(A, B) -> C` of the Fn traits.
ParseStatus parse_paren_args(ParseCursor& c, PathSegmentNode& segment) {
  PARSE_TRY(GroupCursor group, c.enter_group(Delimiter::Parenthesis));
  segment.args_kind = PathArgsKind::Paren;
  PARSE_TRY(segment.inputs, group.inner.parse_terminated<TypeNode>(TypeNode::parse, ','));
  if (c.eat_op("->")) {
    PARSE_TRY(TypeNode output, TypeNode::parse_no_plus(c));
    segment.output = share(std::move(output));
  }
  return parse_ok();
}

ParseResult<PathSegmentNode> parse_segment(ParseCursor& c, ArgsStyle style) {
  uint32_t start = c.mark();
  const TokenTree* tree = c.peek();
  const Ident* id = tree ? std::get_if<Ident>(tree) : nullptr;
  if (!id || (style != ArgsStyle::Mod && !is_path_segment_ident(*id))) return c.error("expected identifier");
  PathSegmentNode segment;
  segment.ident = *id;
  c.next();
  if (style != ArgsStyle::Mod) {
    if (c.peek_op("::") && c.peek_op("<", 2)) {
      c.eat_op("::");
      segment.turbofish = true;
      PARSE_CHECK(parse_angle_args(c, segment));
    } else if (style == ArgsStyle::Type && c.peek_op("<")) {
      PARSE_CHECK(parse_angle_args(c, segment));
    } else if (style == ArgsStyle::Type && c.peek_group(Delimiter::Parenthesis)) {
      PARSE_CHECK(parse_paren_args(c, segment));
    }
  }
  segment.tokens = c.slice_since(start);
  return segment;
}

ParseResult<PathNode> parse_path(ParseCursor& c, ArgsStyle style) {
  uint32_t start = c.mark();
  PathNode path;
  if (style != ArgsStyle::Mod && c.peek_op("<")) {
    c.eat_op("<");
    QualifiedSelf qself;
    PARSE_TRY(TypeNode self_type, TypeNode::parse(c));
    qself.self_type = share(std::move(self_type));
    if (c.eat_keyword("as")) {
      PARSE_TRY(PathNode trait_path, PathNode::parse(c));
      path.leading_colon = trait_path.leading_colon;
      qself.trait_segments = trait_path.segments.size();
      path.segments = std::move(trait_path.segments);
    }
    PARSE_CHECK(c.expect_op(">"));
    PARSE_CHECK(c.expect_op("::"));
    path.qself = std::move(qself);
  } else if (c.eat_op("::")) {
    path.leading_colon = true;
  }
  for (;;) {
    PARSE_TRY(PathSegmentNode segment, parse_segment(c, style));
    path.segments.push_back(std::move(segment));
    if (!c.peek_op("::") || c.peek_op("<", 2) || !c.peek_ident(2)) break;
    c.eat_op("::");
  }
  path.tokens = c.slice_since(start);
  return path;
}

}  // namespace

bool is_path_segment_ident(const Ident& ident) {
  if (ident.raw || !is_reserved_word(ident.text)) return true;
  return ident.text == "self" || ident.text == "Self" || ident.text == "super" || ident.text == "crate";
}

ParseResult<GenericArgNode> GenericArgNode::parse(ParseCursor& c) {
  uint32_t start = c.mark();
  GenericArgNode arg;
  if (c.peek_lifetime()) {
    arg.kind = GenericArgKind::Lifetime;
    PARSE_TRY(arg.lifetime, LifetimeNode::parse(c));
  } else if (c.peek_literal() || c.peek_op("-") || c.peek_group(Delimiter::Brace)) {
    arg.kind = GenericArgKind::Const;
    PARSE_TRY(ExprNode value, parse_const_argument(c));
    arg.value = share(std::move(value));
  } else if (c.peek_name() && (peek_eq_alone(c, 1) || peek_colon_alone(c, 1))) {
    arg.name = std::get<Ident>(*c.next());
    if (c.eat_op("=")) {
      arg.kind = GenericArgKind::AssocType;
      PARSE_TRY(TypeNode type, TypeNode::parse(c));
      arg.type = share(std::move(type));
    } else {
      c.eat_op(":");
      arg.kind = GenericArgKind::Constraint;
      PARSE_TRY(auto bounds, parse_bounds(c));
      arg.bounds = bounds.items();
    }
  } else {
    arg.kind = GenericArgKind::Type;
    PARSE_TRY(TypeNode type, TypeNode::parse(c));
    arg.type = share(std::move(type));
  }
  arg.tokens = c.slice_since(start);
  return arg;
}

ParseResult<PathNode> PathNode::parse(ParseCursor& cursor) { return parse_path(cursor, ArgsStyle::Type); }
ParseResult<PathNode> PathNode::parse_expr_style(ParseCursor& cursor) { return parse_path(cursor, ArgsStyle::Expr); }
ParseResult<PathNode> PathNode::parse_mod_style(ParseCursor& cursor) { return parse_path(cursor, ArgsStyle::Mod); }

const Ident* PathNode::get_ident() const {
  if (leading_colon || qself || segments.size() != 1) return nullptr;
  if (segments[0].args_kind != PathArgsKind::None) return nullptr;
  return &segments[0].ident;
}

}  // namespace vakto
