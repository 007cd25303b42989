#include "platform/syntax/type.h"

#include "platform/syntax/attribute.h"
#include "platform/syntax/expr.h"

namespace vakto {

// One bound, where a `+` would belong to an enclosing type (`&dyn A`).
ParseResult<SeparatedList<TypeParamBound>> parse_bounds_single(ParseCursor& c);

namespace {

bool peek_bound_start(const ParseCursor& c) {
  if (c.peek_lifetime() || c.peek_op("?") || c.peek_op("~") || c.peek_op("::") || c.peek_op("<") ||
      c.peek_group(Delimiter::Parenthesis))
    return true;
  const TokenTree* tree = c.peek();
  const Ident* id = tree ? std::get_if<Ident>(tree) : nullptr;
  return id && (id->is("for") || is_path_segment_ident(*id));
}

// `for<'a, 'b>`: the lifetimes.
ParseResult<std::vector<LifetimeNode>> parse_for_lifetimes(ParseCursor& c) {
  std::vector<LifetimeNode> lifetimes;
  PARSE_CHECK(c.expect_keyword("for"));
  PARSE_CHECK(c.expect_op("<"));
  while (!c.peek_op(">")) {
    PARSE_TRY(LifetimeNode lifetime, LifetimeNode::parse(c));
    lifetimes.push_back(std::move(lifetime));
    if (!c.eat_op(",")) break;
  }
  PARSE_CHECK(c.expect_op(">"));
  return lifetimes;
}

ParseResult<BareFnArg> parse_bare_fn_arg(ParseCursor& c) {
  uint32_t start = c.mark();
  BareFnArg arg;
  PARSE_CHECK(parse_outer_attributes(c));
  if (c.peek_ident() && c.peek_op(":", 1) && !c.peek_op("::", 1)) {
    arg.name = std::get<Ident>(*c.next());
    c.eat_op(":");
  }
  PARSE_TRY(TypeNode type, TypeNode::parse(c));
  arg.type = share(std::move(type));
  arg.tokens = c.slice_since(start);
  return arg;
}

ParseStatus parse_bare_fn(ParseCursor& c, TypeNode& node) {
  node.kind = TypeKind::BareFn;
  if (c.peek_keyword("for")) PARSE_CHECK(parse_for_lifetimes(c));
  c.eat_keyword("unsafe");
  if (c.eat_keyword("extern")) {
    if (const TokenTree* tree = c.peek(); tree && std::holds_alternative<Literal>(*tree)) c.next();
  }
  PARSE_CHECK(c.expect_keyword("fn"));
  PARSE_TRY(GroupCursor args, c.enter_group(Delimiter::Parenthesis));
  ParseCursor& in = args.inner;
  while (!in.at_end()) {
    if (in.eat_op("...")) {
      node.variadic = true;
      break;
    }
    PARSE_TRY(BareFnArg arg, parse_bare_fn_arg(in));
    node.fn_inputs.push(std::move(arg));
    if (in.at_end()) break;
    PARSE_TRY(OpToken comma, in.expect_op(","));
    node.fn_inputs.push_separator(comma.chars[0]);
  }
  PARSE_CHECK(in.expect_end());
  if (c.eat_op("->")) {
    PARSE_TRY(TypeNode output, TypeNode::parse_no_plus(c));
    node.fn_output = share(std::move(output));
  }
  return parse_ok();
}

// After a path that starts a type: `+ Bound` makes it a bare trait object.
ParseStatus parse_bare_trait_object(ParseCursor& c, TypeNode& node, uint32_t start) {
  TypeParamBound first;
  first.kind = TypeParamBound::Kind::Trait;
  first.path = node.path;
  first.tokens = c.slice_since(start);
  node.kind = TypeKind::TraitObject;
  node.bounds.push(std::move(first));
  while (auto plus = c.eat_op("+")) {
    node.bounds.push_separator(plus->chars[0]);
    if (!peek_bound_start(c)) break;
    PARSE_TRY(TypeParamBound bound, TypeParamBound::parse(c));
    node.bounds.push(std::move(bound));
  }
  return parse_ok();
}

ParseResult<TypeNode> parse_type(ParseCursor& c, bool allow_plus) {
  PARSE_TRY(auto guard, c.nest());
  uint32_t start = c.mark();
  TypeNode node;
  const TokenTree* tree = c.peek();
  const Ident* id = tree ? std::get_if<Ident>(tree) : nullptr;
  if (!tree) return c.error("expected type");

  if (c.peek_group(Delimiter::None)) {
    GroupCursor group = *c.eat_group(Delimiter::None);
    node.kind = TypeKind::Group;
    PARSE_TRY(TypeNode inner, TypeNode::parse(group.inner));
    PARSE_CHECK(group.inner.expect_end());
    node.elem = share(std::move(inner));
  } else if (c.peek_group(Delimiter::Parenthesis)) {
    GroupCursor group = *c.eat_group(Delimiter::Parenthesis);
    ParseCursor& in = group.inner;
    if (in.at_end()) {
      node.kind = TypeKind::Tuple;
    } else {
      PARSE_TRY(TypeNode first, TypeNode::parse(in));
      if (in.at_end()) {
        node.kind = TypeKind::Paren;
        node.elem = share(std::move(first));
      } else {
        node.kind = TypeKind::Tuple;
        node.elems.push(std::move(first));
        PARSE_TRY(OpToken comma, in.expect_op(","));
        node.elems.push_separator(comma.chars[0]);
        PARSE_TRY(auto rest, in.parse_terminated<TypeNode>(TypeNode::parse, ','));
        for (size_t i = 0; i < rest.size(); ++i) {
          node.elems.push(rest[i]);
          if (auto* sep = rest.separator_after(i)) node.elems.push_separator(*sep);
        }
      }
    }
  } else if (c.peek_group(Delimiter::Bracket)) {
    GroupCursor group = *c.eat_group(Delimiter::Bracket);
    ParseCursor& in = group.inner;
    PARSE_TRY(TypeNode elem, TypeNode::parse(in));
    node.elem = share(std::move(elem));
    node.kind = TypeKind::Slice;
    if (in.eat_op(";")) {
      node.kind = TypeKind::Array;
      PARSE_TRY(ExprNode len, ExprNode::parse(in));
      node.len = share(std::move(len));
    }
    PARSE_CHECK(in.expect_end());
  } else if (c.peek_op("!")) {
    c.eat_op("!");
    node.kind = TypeKind::Never;
  } else if (id && id->is("_")) {
    c.next();
    node.kind = TypeKind::Infer;
  } else if (c.peek_op("&")) {
    c.eat_op("&");
    node.kind = TypeKind::Reference;
    if (c.peek_lifetime()) {
      PARSE_TRY(node.lifetime, LifetimeNode::parse(c));
    }
    node.is_mut = c.eat_keyword("mut").has_value();
    PARSE_TRY(TypeNode elem, TypeNode::parse_no_plus(c));
    node.elem = share(std::move(elem));
  } else if (c.peek_op("*")) {
    c.eat_op("*");
    node.kind = TypeKind::Ptr;
    if (c.eat_keyword("mut")) {
      node.is_mut = true;
    } else if (!c.eat_keyword("const")) {
      return c.error("expected one of: `mut`, `const`");
    }
    PARSE_TRY(TypeNode elem, TypeNode::parse_no_plus(c));
    node.elem = share(std::move(elem));
  } else if (id && (id->is("fn") || id->is("unsafe") || id->is("extern"))) {
    PARSE_CHECK(parse_bare_fn(c, node));
  } else if (id && id->is("for")) {
    ParseCursor ahead = c;
    PARSE_CHECK(parse_for_lifetimes(ahead));
    if (ahead.peek_keyword("fn") || ahead.peek_keyword("unsafe") || ahead.peek_keyword("extern")) {
      PARSE_CHECK(parse_bare_fn(c, node));
    } else {
      node.kind = TypeKind::TraitObject;
      PARSE_TRY(node.bounds, allow_plus ? parse_bounds(c) : parse_bounds_single(c));
    }
  } else if (id && (id->is("impl") || id->is("dyn"))) {
    c.next();
    node.kind = id->is("impl") ? TypeKind::ImplTrait : TypeKind::TraitObject;
    node.dyn_keyword = node.kind == TypeKind::TraitObject;
    if (!peek_bound_start(c)) return c.error("expected trait bound");
    PARSE_TRY(node.bounds, allow_plus ? parse_bounds(c) : parse_bounds_single(c));
  } else if (c.peek_op("?") || c.peek_lifetime()) {
    node.kind = TypeKind::TraitObject;
    PARSE_TRY(node.bounds, allow_plus ? parse_bounds(c) : parse_bounds_single(c));
  } else if (c.peek_op("<") || c.peek_op("::") || (id && is_path_segment_ident(*id))) {
    PARSE_TRY(node.path, PathNode::parse(c));
    node.kind = TypeKind::Path;
    if (c.peek_op("!") && !c.peek_op("!=") && !node.path.qself) {
      c.eat_op("!");
      const TokenTree* args = c.peek();
      if (!args || !std::holds_alternative<Group>(*args) || std::get<Group>(*args).delimiter == Delimiter::None)
        return c.error("expected parentheses");
      node.kind = TypeKind::Macro;
      node.macro_group = std::get<Group>(*c.next());
    } else if (allow_plus && c.peek_op("+") && !node.path.qself) {
      PARSE_CHECK(parse_bare_trait_object(c, node, start));
    }
  } else {
    return c.error("expected type");
  }
  node.tokens = c.slice_since(start);
  return node;
}

}  // namespace

ParseResult<TypeParamBound> TypeParamBound::parse(ParseCursor& c) {
  // Bounds nest through paths: `Tr<Item: Tr<Item: ..>>`.
  PARSE_TRY(auto guard, c.nest());
  uint32_t start = c.mark();
  TypeParamBound bound;
  if (c.peek_lifetime()) {
    bound.kind = Kind::Lifetime;
    PARSE_TRY(bound.lifetime, LifetimeNode::parse(c));
  } else if (c.peek_group(Delimiter::Parenthesis)) {
    GroupCursor group = *c.eat_group(Delimiter::Parenthesis);
    PARSE_TRY(TypeParamBound inner, TypeParamBound::parse(group.inner));
    PARSE_CHECK(group.inner.expect_end());
    bound = std::move(inner);
    bound.parenthesized = true;
  } else {
    bound.kind = Kind::Trait;
    if (c.eat_op("~")) PARSE_CHECK(c.expect_keyword("const"));
    if (c.eat_op("?")) bound.maybe = true;
    if (c.peek_keyword("for")) {
      PARSE_TRY(bound.for_lifetimes, parse_for_lifetimes(c));
    }
    PARSE_TRY(bound.path, PathNode::parse(c));
  }
  bound.tokens = c.slice_since(start);
  return bound;
}

ParseResult<SeparatedList<TypeParamBound>> parse_bounds(ParseCursor& c) {
  SeparatedList<TypeParamBound> bounds;
  while (peek_bound_start(c)) {
    PARSE_TRY(TypeParamBound bound, TypeParamBound::parse(c));
    bounds.push(std::move(bound));
    auto plus = c.eat_op("+");
    if (!plus) break;
    bounds.push_separator(plus->chars[0]);
  }
  return bounds;
}

ParseResult<SeparatedList<TypeParamBound>> parse_bounds_single(ParseCursor& c) {
  SeparatedList<TypeParamBound> bounds;
  PARSE_TRY(TypeParamBound bound, TypeParamBound::parse(c));
  bounds.push(std::move(bound));
  return bounds;
}

bool peek_type_start(const ParseCursor& c) {
  const TokenTree* tree = c.peek();
  if (!tree) return false;
  if (std::holds_alternative<Group>(*tree)) return std::get<Group>(*tree).delimiter != Delimiter::Brace;
  if (const Ident* id = std::get_if<Ident>(tree)) {
    return is_path_segment_ident(*id) || id->is("_") || id->is("fn") || id->is("unsafe") || id->is("extern") ||
           id->is("for") || id->is("impl") || id->is("dyn");
  }
  return c.peek_op("&") || c.peek_op("*") || c.peek_op("!") || c.peek_op("<") || c.peek_op("::") || c.peek_op("?") ||
         c.peek_lifetime();
}

ParseResult<TypeNode> TypeNode::parse(ParseCursor& cursor) { return parse_type(cursor, true); }
ParseResult<TypeNode> TypeNode::parse_no_plus(ParseCursor& cursor) { return parse_type(cursor, false); }

}  // namespace vakto
