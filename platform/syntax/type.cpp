/*
 * Reads types, trait bounds and fn pointer types. parse_type looks at the next tokens, picks the
 * reader for that form and lets it fill a node on the heap, then sets the node's slice once the
 * reader has succeeded. The readers call parse_type again for nested types, and paths go to
 * path.cpp, which comes back here for type arguments. The `allow_plus` flag travels down these
 * calls and settles whether a `+` belongs to the type being read or to something around it.
 */
#include "platform/syntax/type.h"

#include "platform/syntax/attribute.h"
#include "platform/syntax/expr.h"

namespace vakto {

// One bound, where a `+` would belong to an enclosing type (`&dyn A`).
ParseResult<SeparatedList<TypeParamBound>> parse_bounds_single(ParseCursor& c);

namespace {

using TypeResult = ParseResult<NodePtr<TypeNode>>;
// `allow_plus` is false after `&`, `*` and `->`, where a following `+` belongs to an enclosing
// construct. Inside parentheses, brackets and none-delimited groups it is true again, so `&(dyn A
// + B)` reads both bounds.
TypeResult parse_type(ParseCursor& c, bool allow_plus);

// A look at the next token only. `for` is tested by name because it is a reserved word that
// is_path_segment_ident turns down.
bool peek_bound_start(const ParseCursor& c) {
  if (c.peek_lifetime() || c.peek_op("?") || c.peek_op("~") || c.peek_op("::") || c.peek_op("<") ||
      c.peek_group(Delimiter::Parenthesis))
    return true;
  const TokenTree* tree = c.peek();
  const Ident* id = tree ? get_if<Ident>(tree) : nullptr;
  return id && (id->is("for") || is_path_segment_ident(*id));
}

ParseResult<BareFnArg> parse_bare_fn_arg(ParseCursor& c) {
  uint32_t start = c.mark();
  BareFnArg arg;
  // The attributes get no field of their own; they survive in `arg.tokens` because the start was
  // marked before them.
  PARSE_CHECK(parse_outer_attributes(c));
  // Two tokens are needed to decide, since `u8` alone is a type and `x: u8` a named parameter. `_`
  // arrives as an identifier, so `_: u8` has a name too.
  if (c.peek_ident() && c.peek_op(":", 1)) {
    arg.name = get<Ident>(*c.next());
    c.eat_op(":");
  }
  PARSE_TRY(arg.type, parse_type(c, true));
  arg.tokens = c.slice_since(start);
  return arg;
}

[[gnu::noinline]] ParseStatus parse_bare_fn(ParseCursor& c, TypeNode& node) {
  node.kind = TypeKind::BareFn;
  // The `for<...>` lifetimes, `unsafe` and the ABI are read past without being stored in fields.
  // Code that needs them has to look in the node's tokens.
  if (c.peek_keyword("for")) PARSE_CHECK(parse_for_lifetimes(c));
  c.eat_keyword("unsafe");
  if (c.eat_keyword("extern")) {
    if (const TokenTree* tree = c.peek(); tree && holds<Literal>(*tree)) c.next();
  }
  PARSE_CHECK(c.expect_keyword("fn"));
  PARSE_TRY(GroupCursor args, c.enter_group(Delimiter::Parenthesis));
  ParseCursor& in = args.inner;
  while (!in.at_end()) {
    if (in.eat_op("...")) {
      node.variadic = true;
      // Nothing may follow `...`: the expect_end below rejects `fn(u8, ..., u8)`. For `fn(u8,
      // ...)` the list holds one input and one separator, so it reports a trailing separator.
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
    PARSE_TRY(node.fn_output, parse_type(c, false));
  }
  return parse_ok();
}

// After a path that starts a type: `+ Bound` makes it a bare trait object.
[[gnu::noinline]] ParseStatus parse_bare_trait_object(ParseCursor& c, TypeNode& node, uint32_t start) {
  TypeParamBound first;
  first.kind = TypeParamBound::Kind::Trait;
  first.path = node.path;
  // The cursor still stands before the first `+`, so this slice covers just the path. Taken after
  // the loop it would span all the bounds.
  first.tokens = c.slice_since(start);
  node.kind = TypeKind::TraitObject;
  node.bounds.push(std::move(first));
  while (auto plus = c.eat_op("+")) {
    node.bounds.push_separator(plus->chars[0]);
    // A trailing `+` is accepted: `A +` ends with one bound and one separator.
    if (!peek_bound_start(c)) break;
    PARSE_TRY(TypeParamBound bound, TypeParamBound::parse(c));
    node.bounds.push(std::move(bound));
  }
  return parse_ok();
}

// Each form of type is read by a function of its own that fills `node`, so
// that the frames on the recursive path stay small; nested types come back
// shared.

[[gnu::noinline]] ParseStatus parse_group_type(ParseCursor& c, TypeNode& node) {
  // Dereferenced without a test because parse_type has already peeked this delimiter. The
  // parenthesis and bracket readers depend on the same precondition.
  GroupCursor group = *c.eat_group(Delimiter::None);
  node.kind = TypeKind::Group;
  PARSE_TRY(node.elem, parse_type(group.inner, true));
  return group.inner.expect_end();
}

[[gnu::noinline]] ParseStatus parse_paren_type(ParseCursor& c, TypeNode& node) {
  GroupCursor group = *c.eat_group(Delimiter::Parenthesis);
  ParseCursor& in = group.inner;
  // Only what follows the first type tells the forms apart: `()` is a Tuple without elements,
  // `(T)` is a Paren, and `(T,)` is a Tuple with one element and a trailing separator.
  node.kind = TypeKind::Tuple;
  if (in.at_end()) return parse_ok();
  PARSE_TRY(NodePtr<TypeNode> first, parse_type(in, true));
  if (in.at_end()) {
    node.kind = TypeKind::Paren;
    node.elem = std::move(first);
    return parse_ok();
  }
  node.elems.push(*first);
  PARSE_TRY(OpToken comma, in.expect_op(","));
  node.elems.push_separator(comma.chars[0]);
  while (!in.at_end()) {
    PARSE_TRY(NodePtr<TypeNode> elem, parse_type(in, true));
    node.elems.push(*elem);
    if (in.at_end()) break;
    PARSE_TRY(OpToken sep, in.expect_op(","));
    node.elems.push_separator(sep.chars[0]);
  }
  return parse_ok();
}

[[gnu::noinline]] ParseStatus parse_bracket_type(ParseCursor& c, TypeNode& node) {
  GroupCursor group = *c.eat_group(Delimiter::Bracket);
  ParseCursor& in = group.inner;
  PARSE_TRY(node.elem, parse_type(in, true));
  node.kind = TypeKind::Slice;
  if (in.eat_op(";")) {
    node.kind = TypeKind::Array;
    PARSE_TRY(node.len, parse_shared_expr(in));
  }
  return in.expect_end();
}

[[gnu::noinline]] ParseStatus parse_pointer_type(ParseCursor& c, TypeNode& node) {
  if (c.eat_punct('&')) {  // `&&T` is two references, one `&` at a time
    node.kind = TypeKind::Reference;
    if (c.peek_lifetime()) {
      PARSE_TRY(node.lifetime, LifetimeNode::parse(c));
    }
    node.is_mut = c.eat_keyword("mut").has_value();
  } else {
    c.eat_op("*");
    node.kind = TypeKind::Ptr;
    if (c.eat_keyword("mut")) {
      node.is_mut = true;
    } else if (!c.eat_keyword("const")) {
      return c.error("expected one of: `mut`, `const`");
    }
  }
  // In `&A + B` the element is `A` and `+ B` stays unread; in `&dyn A + B` the flag likewise
  // limits the element to the bound `A`.
  PARSE_TRY(node.elem, parse_type(c, false));
  return parse_ok();
}

// `dyn A + B`, `impl A`, `for<'a> Tr`, `?Sized`, `'a + Tr`.
[[gnu::noinline]] ParseStatus parse_bounds_type(ParseCursor& c, TypeNode& node, bool allow_plus) {
  node.kind = TypeKind::TraitObject;
  if (c.peek_keyword("impl") || c.peek_keyword("dyn")) {
    node.kind = c.peek_keyword("impl") ? TypeKind::ImplTrait : TypeKind::TraitObject;
    node.dyn_keyword = node.kind == TypeKind::TraitObject;
    c.next();
    // parse_bounds accepts an empty list, so without this test a lone `dyn` or `impl` would pass
    // as a type with no bounds.
    if (!peek_bound_start(c)) return c.error("expected trait bound");
  }
  PARSE_TRY(node.bounds, allow_plus ? parse_bounds(c) : parse_bounds_single(c));
  return parse_ok();
}

[[gnu::noinline]] ParseStatus parse_path_type(ParseCursor& c, TypeNode& node, bool allow_plus, uint32_t start) {
  PARSE_TRY(node.path, PathNode::parse(c));
  node.kind = TypeKind::Path;
  if (c.peek_op("!") && !node.path.qself) {
    c.eat_op("!");
    const TokenTree* args = c.peek();
    if (!args || !holds<Group>(*args) || get<Group>(*args).delimiter == Delimiter::None)
      return c.error("expected parentheses");
    node.kind = TypeKind::Macro;
    node.macro_group = get<Group>(*c.next());
  } else if (allow_plus && c.peek_op("+") && !node.path.qself) {
    PARSE_CHECK(parse_bare_trait_object(c, node, start));
  }
  return parse_ok();
}

[[gnu::noinline]] bool peek_bare_fn(const ParseCursor& c) {
  if (!c.peek_keyword("for")) return c.peek_keyword("fn") || c.peek_keyword("unsafe") || c.peek_keyword("extern");
  // `for<'a> fn(&'a u8)` and `for<'a> Tr<'a>` begin alike, so the lifetimes are skipped on a copy
  // and the caller's cursor does not move. If they are malformed the answer is false, and
  // parse_bounds_type then reads them again and returns the error.
  ParseCursor ahead = c;
  if (!parse_for_lifetimes(ahead)) return false;
  return ahead.peek_keyword("fn") || ahead.peek_keyword("unsafe") || ahead.peek_keyword("extern");
}

TypeResult parse_type(ParseCursor& c, bool allow_plus) {
  // The guard lives until this function returns, so it stays held while the nested types are read.
  PARSE_TRY(auto guard, c.nest());
  uint32_t start = c.mark();
  const TokenTree* tree = c.peek();
  if (!tree) return c.error("expected type");
  const Ident* id = get_if<Ident>(tree);
  // Built in place on the heap: the frame holds only the pointer.
  auto built = std::make_shared<TypeNode>();
  TypeNode& node = *built;
  ParseStatus status = parse_ok();
  // The order of the tests matters. parse_bare_fn has to be considered before the branch that
  // takes `for`, or `for<'a> fn()` would be read as a trait bound.
  if (c.peek_group(Delimiter::None)) {
    status = parse_group_type(c, node);
  } else if (c.peek_group(Delimiter::Parenthesis)) {
    status = parse_paren_type(c, node);
  } else if (c.peek_group(Delimiter::Bracket)) {
    status = parse_bracket_type(c, node);
  } else if (c.peek_op("!")) {
    c.eat_op("!");
    node.kind = TypeKind::Never;
  } else if (id && id->is("_")) {
    c.next();
    node.kind = TypeKind::Infer;
  } else if (c.peek_op("&") || c.peek_op("&&") || c.peek_op("*")) {
    status = parse_pointer_type(c, node);
  } else if (peek_bare_fn(c)) {
    status = parse_bare_fn(c, node);
  } else if ((id && (id->is("for") || id->is("impl") || id->is("dyn"))) || c.peek_op("?") || c.peek_lifetime()) {
    status = parse_bounds_type(c, node, allow_plus);
  } else if (c.peek_op("<") || c.peek_op("<<") || c.peek_op("::") || (id && is_path_segment_ident(*id))) {
    status = parse_path_type(c, node, allow_plus, start);
  } else {
    return c.error("expected type");
  }
  if (!status) return std::move(status).error();
  node.tokens = c.slice_since(start);
  return NodePtr<TypeNode>(std::move(built));
}

// Copies the node out of its shared pointer for callers that want it by value; parse_shared_type
// avoids that copy.
ParseResult<TypeNode> unshared(TypeResult result) {
  if (!result) return std::move(result).error();
  return **result;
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
    // The assignment replaces the whole bound, so `parenthesized` is set after it, and the slice
    // taken at the end replaces the inner one to include the parentheses.
    bound = std::move(inner);
    bound.parenthesized = true;
  } else {
    bound.kind = Kind::Trait;
    // `~const` leaves no mark in the fields, only in the bound's tokens.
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

ParseResult<ArenaVector<LifetimeNode>> parse_for_lifetimes(ParseCursor& c) {
  ArenaVector<LifetimeNode> lifetimes;
  PARSE_CHECK(c.expect_keyword("for"));
  PARSE_CHECK(c.expect_op("<"));
  // `for<>` gives an empty list, and a comma before the `>` is allowed.
  while (!c.peek_punct('>')) {
    PARSE_TRY(LifetimeNode lifetime, LifetimeNode::parse(c));
    lifetimes.push_back(std::move(lifetime));
    if (!c.eat_op(",")) break;
  }
  PARSE_CHECK(c.expect_punct('>'));
  return lifetimes;
}

ParseResult<SeparatedList<TypeParamBound>> parse_bounds(ParseCursor& c) {
  return c.parse_separated_while<TypeParamBound>(peek_bound_start, TypeParamBound::parse, '+');
}

// Unlike parse_bounds it needs a bound to be there and fails otherwise, and it leaves a following
// `+` unread.
ParseResult<SeparatedList<TypeParamBound>> parse_bounds_single(ParseCursor& c) {
  SeparatedList<TypeParamBound> bounds;
  PARSE_TRY(TypeParamBound bound, TypeParamBound::parse(c));
  bounds.push(std::move(bound));
  return bounds;
}

// Follows the choices in parse_type, so a form added there has to be added here as well. It looks
// only at the start: `unsafe` gives true even if no `fn` comes after it. A brace group is the one
// group that cannot start a type.
bool peek_type_start(const ParseCursor& c) {
  const TokenTree* tree = c.peek();
  if (!tree) return false;
  if (holds<Group>(*tree)) return get<Group>(*tree).delimiter != Delimiter::Brace;
  if (const Ident* id = get_if<Ident>(tree)) {
    return is_path_segment_ident(*id) || id->is("_") || id->is("fn") || id->is("unsafe") || id->is("extern") ||
           id->is("for") || id->is("impl") || id->is("dyn");
  }
  return c.peek_op("&") || c.peek_op("&&") || c.peek_op("*") || c.peek_op("!") || c.peek_op("<") || c.peek_op("<<") ||
         c.peek_op("::") || c.peek_op("?") || c.peek_lifetime();
}

ParseResult<TypeNode> TypeNode::parse(ParseCursor& cursor) { return unshared(parse_type(cursor, true)); }
ParseResult<TypeNode> TypeNode::parse_no_plus(ParseCursor& cursor) { return unshared(parse_type(cursor, false)); }
ParseResult<NodePtr<TypeNode>> parse_shared_type(ParseCursor& cursor) { return parse_type(cursor, true); }

}  // namespace vakto
