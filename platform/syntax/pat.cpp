/*
 * Reads patterns by recursive descent into a tree of PatNode. `PatNode::parse` handles
 * alternatives joined by `|` and calls `parse_single` for each; that function looks at the next
 * token or two and hands over to the helper for the form it sees. Helpers recurse through those
 * two entry points for nested patterns. The position where a pattern began is passed along as
 * `start`, so that a finished node can record all the tokens it covers.
 */
#include "platform/syntax/pat.h"

#include "platform/syntax/expr.h"

namespace vakto {
namespace {

// The slice runs from `start` to wherever the cursor is now, so call this only after the pattern's
// last token has been consumed, and before anything that follows it.
PatNode make(PatKind kind, ParseCursor& c, uint32_t start) {
  PatNode node;
  node.kind = kind;
  node.tokens = c.slice_since(start);
  return node;
}

// Comma-separated patterns filling a whole group.
ParseStatus parse_pat_list(ParseCursor& in, ArenaVector<NodePtr<PatNode>>& out) {
  // An empty group gives an empty list. The loop condition also ends the list after a trailing
  // comma, as in `(a, b,)`.
  while (!in.at_end()) {
    PARSE_TRY(PatNode p, PatNode::parse(in));
    out.push_back(share(std::move(p)));
    if (in.at_end()) break;
    PARSE_CHECK(in.expect_op(","));
  }
  return parse_ok();
}

bool peek_range_op_at(const ParseCursor& c, size_t n) {
  return c.peek_op("..", n) || c.peek_op("..=", n) || c.peek_op("...", n);
}
bool peek_range_op(const ParseCursor& c) { return peek_range_op_at(c, 0); }

// A literal, `-` and a literal, as a range bound or literal pattern.
ParseResult<ExprNode> parse_lit_expr(ParseCursor& c) { return parse_const_argument(c); }

// Tells `1..5` from the open `1..`: a following token that cannot begin a bound, such as a comma,
// or no token at all, means there is no end.
bool peek_range_end(const ParseCursor& c) {
  const TokenTree* tree = c.peek();
  if (!tree) return false;
  if (holds<Literal>(*tree)) return true;
  if (const Ident* id = get_if<Ident>(tree)) return is_path_segment_ident(*id);
  return c.peek_op("-") || c.peek_op("::") || c.peek_op("<");
}

// After a literal or path bound: `..=`, `...` or `..` and an optional end.
[[gnu::noinline]] ParseResult<PatNode> finish_range(ParseCursor& c, uint32_t start, PatNode low) {
  // `..` is the fallback, so the caller must already have seen a range operator.
  std::string op = c.peek_op("..=") ? "..=" : c.peek_op("...") ? "..." : "..";
  c.eat_op(op);
  NodePtr<PatNode> high;
  if (peek_range_end(c)) {
    // The bound gets a mark of its own so that its slice leaves out the low end and the operator.
    uint32_t end_start = c.mark();
    PARSE_TRY(ExprNode end, parse_lit_expr(c));
    PatNode bound = make(end.kind == ExprKind::Path ? PatKind::Path : PatKind::Lit, c, end_start);
    // The path has to be copied before the next statement moves `end` away.
    bound.path = end.path;
    bound.expr = share(std::move(end));
    high = share(std::move(bound));
  }
  PatNode node = make(PatKind::Range, c, start);
  node.op = op;
  // A range has two children, low then high, and a missing bound is a null pointer: `1..` gives
  // {1, null}.
  node.children = {share(std::move(low)), high};
  return node;
}

[[gnu::noinline]] ParseResult<PatNode> parse_ident_pat(ParseCursor& c, uint32_t start) {
  PatNode node;
  node.by_ref = c.eat_keyword("ref").has_value();
  node.is_mut = c.eat_keyword("mut").has_value();
  PARSE_TRY(Ident name, c.parse_any_ident());
  ArenaVector<NodePtr<PatNode>> children;
  if (c.peek_op("@")) {
    c.eat_op("@");
    // Reading a single pattern leaves a following `|` to the caller: in `x @ 1 | 2` the name binds
    // only the 1.
    PARSE_TRY(PatNode sub, PatNode::parse_single(c));
    children.push_back(share(std::move(sub)));
  }
  // Saved because `make` returns a fresh node, and assigning it would wipe both flags.
  bool by_ref = node.by_ref, is_mut = node.is_mut;
  node = make(PatKind::Ident, c, start);
  node.by_ref = by_ref;
  node.is_mut = is_mut;
  node.ident = name;
  node.children = std::move(children);
  return node;
}

[[gnu::noinline]] ParseResult<PatNode> parse_struct_fields(ParseCursor& c, uint32_t start, PathNode path) {
  // The caller has already peeked the brace, so the group is there. Eating it moves `c` past the
  // closing brace, while `in` walks the contents.
  GroupCursor body = *c.eat_group(Delimiter::Brace);
  ParseCursor& in = body.inner;
  ArenaVector<NodePtr<PatNode>> fields;
  while (!in.at_end()) {
    // Attributes are read and dropped. The field's mark is taken after them, so they appear in the
    // struct pattern's tokens but not in the field's.
    PARSE_CHECK(parse_outer_attributes(in));
    uint32_t field_start = in.mark();
    if (in.peek_op("..")) {
      in.eat_op("..");
      // `..` becomes a Rest child and ends the field list.
      fields.push_back(share(make(PatKind::Rest, in, field_start)));
      break;
    }
    const TokenTree* member = in.peek();
    // A literal counts as a member name for tuple fields, as in `S { 0: x }`. Without the colon
    // the field is shorthand, and its name is also the binding.
    bool named = member && (holds<Literal>(*member) || in.peek_ident()) && in.peek_op(":", 1);
    if (named) {
      // The member name is not stored in a field of its own; it survives only in the struct
      // pattern's tokens.
      in.next();
      in.eat_op(":");
      PARSE_TRY(PatNode p, PatNode::parse(in));
      fields.push_back(share(std::move(p)));
    } else {
      // Shorthand `box x` yields a plain Ident node, but field_start lies before the `box`, so the
      // slice still includes it.
      in.eat_keyword("box");
      PARSE_TRY(PatNode p, parse_ident_pat(in, field_start));
      fields.push_back(share(std::move(p)));
    }
    if (in.at_end()) break;
    PARSE_CHECK(in.expect_op(","));
  }
  PatNode node = make(PatKind::Struct, c, start);
  node.path = share(std::move(path));
  node.children = std::move(fields);
  return node;
}

[[gnu::noinline]] ParseResult<PatNode> parse_path_pat(ParseCursor& c, uint32_t start) {
  PARSE_TRY(PathNode path, PathNode::parse_expr_style(c));
  if (c.peek_op("!")) {
    // `!` makes a macro call only when a group follows it.
    const TokenTree* args = c.peek(1);
    if (args && holds<Group>(*args)) {
      c.eat_op("!");
      // The macro's arguments are skipped unparsed and kept only in the node's tokens.
      c.next();
      PatNode node = make(PatKind::Macro, c, start);
      node.path = share(std::move(path));
      return node;
    }
  }
  if (auto args = c.eat_group(Delimiter::Parenthesis)) {
    ArenaVector<NodePtr<PatNode>> elems;
    PARSE_CHECK(parse_pat_list(args->inner, elems));
    PatNode node = make(PatKind::TupleStruct, c, start);
    node.path = share(std::move(path));
    node.children = std::move(elems);
    return node;
  }
  if (c.peek_group(Delimiter::Brace)) return parse_struct_fields(c, start, std::move(path));
  // Built before any range operator is consumed, so when it becomes the low bound in `A..=B` its
  // tokens are just `A`.
  PatNode node = make(PatKind::Path, c, start);
  node.path = share(std::move(path));
  if (peek_range_op(c)) return finish_range(c, start, std::move(node));
  return node;
}

// The forms that nest, and those with large locals, are read apart from
// `parse_single` so that its frame on the recursive path stays small.
[[gnu::noinline]] ParseResult<PatNode> parse_delimited_pat(ParseCursor& c, uint32_t start, const Group* g) {
  GroupCursor group = *c.eat_group(g->delimiter);
  ParseCursor& in = group.inner;
  switch (group.group.delimiter) {
    case Delimiter::None: {
      // A group without visible delimiters must hold exactly one pattern; expect_end rejects
      // leftovers.
      PARSE_TRY(PatNode inner, PatNode::parse(in));
      PARSE_CHECK(in.expect_end());
      PatNode node = make(PatKind::Group, c, start);
      node.children = {share(std::move(inner))};
      return node;
    }
    case Delimiter::Parenthesis: {
      ArenaVector<NodePtr<PatNode>> elems;
      // `()` skips this block and becomes a Tuple with no children.
      if (!in.at_end()) {
        PARSE_TRY(PatNode first, PatNode::parse(in));
        elems.push_back(share(std::move(first)));
        // The comma decides: `(a)` is a Paren, while `(a,)` goes on to become a Tuple of one.
        if (in.at_end()) {
          PatNode node = make(PatKind::Paren, c, start);
          node.children = std::move(elems);
          return node;
        }
        PARSE_CHECK(in.expect_op(","));
        PARSE_CHECK(parse_pat_list(in, elems));
      }
      PatNode node = make(PatKind::Tuple, c, start);
      node.children = std::move(elems);
      return node;
    }
    case Delimiter::Bracket: {
      ArenaVector<NodePtr<PatNode>> elems;
      PARSE_CHECK(parse_pat_list(in, elems));
      PatNode node = make(PatKind::Slice, c, start);
      node.children = std::move(elems);
      return node;
    }
    case Delimiter::Brace: return c.error("expected pattern");
  }
  return c.error("expected pattern");
}

[[gnu::noinline]] ParseResult<PatNode> parse_reference_pat(ParseCursor& c, uint32_t start) {
  c.eat_punct('&');  // `&&x` is two references, one `&` at a time
  std::string op = c.eat_keyword("mut") ? "&mut" : "&";
  // `&` binds tighter than `|`, so `&a | b` is read as `&a` or `b`.
  PARSE_TRY(PatNode inner, PatNode::parse_single(c));
  PatNode node = make(PatKind::Reference, c, start);
  node.op = op;
  node.children = {share(std::move(inner))};
  return node;
}

[[gnu::noinline]] ParseResult<PatNode> parse_lit_or_range_pat(ParseCursor& c, uint32_t start) {
  if (c.peek_op("..=") || c.peek_op("...")) {
    std::string op = c.peek_op("..=") ? "..=" : "...";
    c.eat_op(op);
    uint32_t end_start = c.mark();
    PARSE_TRY(ExprNode end, parse_lit_expr(c));
    PatNode bound = make(end.kind == ExprKind::Path ? PatKind::Path : PatKind::Lit, c, end_start);
    bound.path = end.path;
    bound.expr = share(std::move(end));
    PatNode node = make(PatKind::Range, c, start);
    node.op = op;
    // The null first child marks the missing low bound, in the same layout that finish_range
    // produces.
    node.children = {nullptr, share(std::move(bound))};
    return node;
  }
  if (c.peek_op("..")) {
    c.eat_op("..");
    return make(PatKind::Rest, c, start);
  }
  if (c.peek_literal() || c.peek_op("-")) {
    PARSE_TRY(ExprNode lit, parse_lit_expr(c));
    PatNode node = make(PatKind::Lit, c, start);
    node.expr = share(std::move(lit));
    // The literal, with its minus sign if it has one, turns out to be the low bound of a range.
    if (peek_range_op(c)) return finish_range(c, start, std::move(node));
    return node;
  }
  return c.error("expected pattern");
}

}  // namespace

ParseResult<PatNode> PatNode::parse_single(ParseCursor& c) {
  // Nested patterns pass through this function, so holding the guard until it returns accounts for
  // each level of recursion.
  PARSE_TRY(auto guard, c.nest());
  uint32_t start = c.mark();
  const TokenTree* tree = c.peek();
  if (!tree) return c.error("expected pattern");
  if (const Group* g = get_if<Group>(tree)) return parse_delimited_pat(c, start, g);
  if (c.peek_op("&") || c.peek_op("&&")) return parse_reference_pat(c, start);
  if (peek_range_op(c) || c.peek_literal() || c.peek_op("-")) return parse_lit_or_range_pat(c, start);
  const Ident* id = get_if<Ident>(tree);
  // `_` arrives as an identifier token, so it is picked out before the tests for names and paths.
  if (id && id->is("_")) {
    c.next();
    return make(PatKind::Wild, c, start);
  }
  if (id && id->is("box")) {
    c.next();
    PARSE_TRY(PatNode inner, PatNode::parse_single(c));
    PatNode node = make(PatKind::Box, c, start);
    node.children = {share(std::move(inner))};
    return node;
  }
  // The brace after `const` is required. The expression holds only the block, while the node's
  // tokens also include the keyword.
  if (id && id->is("const") && c.peek_group(Delimiter::Brace, 1)) {
    c.next();
    PARSE_TRY(ExprNode block, parse_const_argument(c));
    PatNode node = make(PatKind::Const, c, start);
    node.expr = share(std::move(block));
    return node;
  }
  if (id && (id->is("ref") || id->is("mut"))) return parse_ident_pat(c, start);
  if (id && is_path_segment_ident(*id)) {
    // One token of lookahead separates bindings from paths. `Some(x)`, `A::B` and `A..=B` go on as
    // paths, but a bare `None` is read as an Ident, since syntax alone cannot tell a constant from
    // a new variable.
    bool path_goes_on = c.peek_op("::", 1) || c.peek_group(Delimiter::Parenthesis, 1) ||
                        c.peek_group(Delimiter::Brace, 1) || c.peek_op("!", 1) || peek_range_op_at(c, 1);
    if (!path_goes_on) return parse_ident_pat(c, start);
  }
  // `<` opens a qualified path such as `<T as Trait>::C`, and `<<` appears when two of them open
  // together.
  if (c.peek_op("<") || c.peek_op("<<") || c.peek_op("::") || (id && is_path_segment_ident(*id)))
    return parse_path_pat(c, start);
  return c.error("expected pattern");
}

ParseResult<PatNode> PatNode::parse(ParseCursor& c) {
  uint32_t start = c.mark();
  bool leading = c.eat_op("|").has_value();
  PARSE_TRY(PatNode first, parse_single(c));
  if (!c.peek_op("|")) {
    // `| a` makes no Or node; the single pattern just has its slice widened to take in the leading
    // bar.
    if (leading) first.tokens = c.slice_since(start);
    return first;
  }
  // `a | b | c` gives one flat Or node with three children. A leading bar belongs to the Or node's
  // tokens, not to the first alternative's.
  ArenaVector<NodePtr<PatNode>> alternatives{share(std::move(first))};
  while (c.eat_op("|")) {
    PARSE_TRY(PatNode next, parse_single(c));
    alternatives.push_back(share(std::move(next)));
  }
  PatNode node = make(PatKind::Or, c, start);
  node.children = std::move(alternatives);
  return node;
}

ParseResult<NodePtr<PatNode>> parse_shared_pat(ParseCursor& c) {
  PARSE_TRY(PatNode pat, PatNode::parse(c));
  return share(std::move(pat));
}

}  // namespace vakto
