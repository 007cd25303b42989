/*
 * Turns tokens into expression nodes by recursive descent. `parse_expr` handles ranges and
 * assignments, `parse_binary` climbs the precedence levels, `parse_unary` takes attributes and
 * prefixes, `parse_primary` picks a form from the first tokens, and `parse_postfix` wraps the
 * result in calls, fields, indexes and `?`. A Restrictions value travels down this path to settle
 * what a brace means, and is cleared inside delimiters. Nodes take their tokens from a start mark
 * up to the cursor's position, so each is built only after its last token is read. Recursion is
 * bounded through `nest()`, while long operand chains are built in loops and taken apart in a loop
 * by the destructor.
 */
#include "platform/syntax/expr.h"

#include "platform/syntax/block.h"
#include "platform/syntax/pat.h"

namespace vakto {
namespace {

// Binding strength of binary operators, loosest first.
enum Prec : int {
  // The order of the values is the grammar: `parse_binary` compares them as integers and asks for
  // `prec + 1` on the right-hand side, so a new level must sit at its place in the list.
  kPrecRange = 1,  // handled apart: .. ..=
  kPrecOr,         // ||
  kPrecAnd,        // &&
  kPrecCompare,    // == != < > <= >=
  kPrecBitOr,      // |
  kPrecBitXor,     // ^
  kPrecBitAnd,     // &
  kPrecShift,      // << >>
  kPrecArith,      // + -
  kPrecTerm,       // * / %
  kPrecCast,       // as
};

struct BinaryOp {
  std::string_view text;
  int prec;
};

// The cursor reads whole operators, so `<` is not taken from `<=` nor `&`
// from `&&` or `&=`, and no order is needed.
constexpr BinaryOp kBinaryOps[] = {
    {"&&", kPrecAnd},     {"||", kPrecOr},     {"==", kPrecCompare}, {"!=", kPrecCompare}, {"<=", kPrecCompare},
    {">=", kPrecCompare}, {"<<", kPrecShift},  {">>", kPrecShift},   {"+", kPrecArith},    {"-", kPrecArith},
    {"*", kPrecTerm},     {"/", kPrecTerm},    {"%", kPrecTerm},     {"^", kPrecBitXor},   {"&", kPrecBitAnd},
    {"|", kPrecBitOr},    {"<", kPrecCompare}, {">", kPrecCompare},
};

// Order does not matter here either: `=` is not matched at the front of `==` or `=>`.
constexpr std::string_view kAssignOps[] = {"<<=", ">>=", "+=", "-=", "*=", "/=", "%=", "^=", "&=", "|=", "="};

// Built by position in the calls below: `{true, false}` is a condition or scrutinee, `{false,
// true}` a statement or match arm body, and `{}` lifts both, as inside brackets where a brace
// cannot be mistaken for a following block.
struct Restrictions {
  bool no_struct = false;  // `S { }` is not a struct literal (a block follows)
  bool statement = false;  // at the start of a statement: block-like ends it
};

std::optional<BinaryOp> peek_binary_op(const ParseCursor& c) {
  // `as` is an identifier, so `peek_op` could not find it. For the same reason `parse_binary`
  // sends it to `parse_cast` and does not read it with `eat_op`.
  if (c.peek_keyword("as")) return BinaryOp{"as", kPrecCast};
  for (const BinaryOp& op : kBinaryOps)
    if (c.peek_op(op.text)) return op;
  return std::nullopt;
}

std::optional<std::string_view> peek_assign_op(const ParseCursor& c) {
  // The views returned point at constants, so they stay valid after the cursor moves on.
  for (std::string_view op : kAssignOps)
    if (c.peek_op(op)) return op;
  return std::nullopt;
}

std::optional<std::string_view> peek_range_op(const ParseCursor& c) {
  if (c.peek_op("..=")) return "..=";
  if (c.peek_op("..")) return "..";
  return std::nullopt;
}

bool is_compare(std::string_view op) {
  return op == "==" || op == "!=" || op == "<" || op == ">" || op == "<=" || op == ">=";
}

// Whether an expression can start here (for optional operands: `return`,
// `break`, ranges).
bool peek_expr_start(const ParseCursor& c, Restrictions r) {
  const TokenTree* tree = c.peek();
  if (!tree) return false;
  // In `for i in a.. { }` the brace is the loop body, not the end of the range; `no_struct` makes
  // the answer false and the range stays open.
  if (const Group* g = get_if<Group>(tree)) return !(r.no_struct && g->delimiter == Delimiter::Brace);
  if (holds<Literal>(*tree)) return true;
  if (const Ident* id = get_if<Ident>(tree)) {
    // Keywords that can follow a complete expression; taking one as an operand would swallow the
    // construct around it.
    static constexpr std::string_view kNoStart[] = {"as", "else", "in", "where"};
    for (std::string_view word : kNoStart)
      if (id->is(word)) return false;
    return true;
  }
  static constexpr std::string_view kStartOps[] = {"-", "!",  "*",  "&",  "&&",  "|", "||",
                                                   "<", "<<", "::", "..", "..=", "#"};
  for (std::string_view op : kStartOps)
    if (c.peek_op(op)) return true;
  return c.peek_lifetime();
}

using ExprResult = ParseResult<NodePtr<ExprNode>>;

ExprNode make(ExprKind kind, ParseCursor& c, uint32_t start) {
  ExprNode node;
  node.kind = kind;
  // The slice ends where `c` stands now. Called too early, this gives a node that lacks its last
  // tokens; when a group was entered, `c` must be the outer cursor, which is already past the
  // whole group.
  node.tokens = c.slice_since(start);
  return node;
}

// Builds a node outside the caller's frame, so that the recursive parsers
// keep small frames (deep input would otherwise need a deep stack).
[[gnu::noinline]] NodePtr<ExprNode> node_of(ExprKind kind, ParseCursor& c, uint32_t start,
                                            ArenaVector<NodePtr<ExprNode>> children = {}, std::string_view op = {}) {
  // `children` may contain null entries: an `if` without `else` and an open range pass them, so
  // readers of those kinds must check.
  ExprNode node = make(kind, c, start);
  node.children = std::move(children);
  node.op = std::string(op);
  return share(std::move(node));
}

ExprResult parse_expr(ParseCursor& c, Restrictions r);
ExprResult parse_unary(ParseCursor& c, Restrictions r);
ExprResult parse_binary(ParseCursor& c, int min_prec, Restrictions r);

// Comma-separated expressions filling a whole group.
ParseStatus parse_expr_list(ParseCursor& in, ArenaVector<NodePtr<ExprNode>>& out) {
  // Appends to `out` without clearing it, so callers put the callee, receiver or first element in
  // beforehand. The end is tested again after each comma, which allows a trailing one.
  while (!in.at_end()) {
    PARSE_TRY(NodePtr<ExprNode> e, parse_expr(in, {}));
    out.push_back(e);
    if (in.at_end()) break;
    PARSE_CHECK(in.expect_op(","));
  }
  return parse_ok();
}

[[gnu::noinline]] NodePtr<ExprNode> block_node(ParseCursor& c, uint32_t start, NodePtr<BlockNode> block) {
  // `start` may lie before the brace: for `unsafe { }` or a labelled block the tokens begin at the
  // keyword or label, which is recorded nowhere else in the node.
  ExprNode node = make(ExprKind::Block, c, start);
  node.block = std::move(block);
  return share(std::move(node));
}

[[gnu::noinline]] ExprResult parse_block_expr(ParseCursor& c, uint32_t start) {
  PARSE_TRY(NodePtr<BlockNode> block, parse_shared_block(c));
  return block_node(c, start, std::move(block));
}

ExprResult parse_if(ParseCursor& c, uint32_t start) {
  c.eat_keyword("if");
  // With `no_struct`, `if x == S { }` reads `S` as a path and leaves the braces for the branch.
  PARSE_TRY(NodePtr<ExprNode> cond, parse_expr(c, {true, false}));
  uint32_t then_start = c.mark();
  PARSE_TRY(NodePtr<ExprNode> then_branch, parse_block_expr(c, then_start));
  NodePtr<ExprNode> else_branch;
  if (c.eat_keyword("else")) {
    uint32_t else_start = c.mark();
    if (c.peek_keyword("if")) {
      // An `else if` calls this function directly and does not pass through `parse_expr`, so it
      // must count its own level, or a long chain would recurse without a bound.
      PARSE_TRY(auto guard, c.nest());
      PARSE_TRY(NodePtr<ExprNode> e, parse_if(c, else_start));
      else_branch = e;
    } else {
      PARSE_TRY(NodePtr<ExprNode> e, parse_block_expr(c, else_start));
      else_branch = e;
    }
  }
  // The list has three entries in either case; the third is null when there is no `else`.
  return node_of(ExprKind::If, c, start, {cond, then_branch, else_branch});
}

ParseResult<MatchArmNode> parse_arm(ParseCursor& in) {
  uint32_t start = in.mark();
  MatchArmNode arm;
  PARSE_TRY(arm.attrs, parse_outer_attributes(in));
  PARSE_TRY(PatNode pat, PatNode::parse(in));
  arm.pat = share(std::move(pat));
  if (in.eat_keyword("if")) {
    // The guard expression stops by itself at `=>`, because the assignment test does not take `=`
    // from a longer operator.
    PARSE_TRY(NodePtr<ExprNode> guard, parse_expr(in, {}));
    arm.guard = guard;
  }
  PARSE_CHECK(in.expect_op("=>"));
  // The statement flag makes a block-like body end the arm, so in `A => { } (b, c) => 1` the
  // parentheses start the next pattern and are not call arguments.
  PARSE_TRY(NodePtr<ExprNode> body, parse_expr(in, {false, true}));
  bool block_like = body->is_block_like();
  arm.body = body;
  if (auto comma = in.eat_op(",")) {
    arm.comma = comma->chars[0];
  } else if (!block_like && !in.at_end()) {
    // Only a block-like body or the last arm may go without a comma. The test looks at the
    // finished body, so `{ }.f()`, a method call, needs one.
    return in.punct_error("expected `,`");
  }
  arm.tokens = in.slice_since(start);
  return arm;
}

[[gnu::noinline]] ExprResult parse_match(ParseCursor& c, uint32_t start) {
  c.eat_keyword("match");
  PARSE_TRY(NodePtr<ExprNode> scrutinee, parse_expr(c, {true, false}));
  PARSE_TRY(GroupCursor body, c.enter_group(Delimiter::Brace));
  ArenaVector<MatchArmNode> arms;
  // Attributes at the top of the body are read to get past them; the node keeps them only within
  // its tokens.
  PARSE_CHECK(parse_inner_attributes(body.inner));
  while (!body.inner.at_end()) {
    PARSE_TRY(MatchArmNode arm, parse_arm(body.inner));
    arms.push_back(std::move(arm));
  }
  // Made from `c`, not from `body.inner`, so that the tokens cover `match`, the scrutinee and the
  // whole brace group. The arms are kept apart from `children`, which holds just the scrutinee.
  ExprNode node = make(ExprKind::Match, c, start);
  node.children = {scrutinee};
  node.arms = std::move(arms);
  return share(std::move(node));
}

// `loop`, `while`, `for` and labelled blocks, after any label.
[[gnu::noinline]] ExprResult parse_loop(ParseCursor& c, uint32_t start) {
  // `start` may be the mark of a label already read, while `body_start` is taken afresh so that
  // the body's own tokens hold only its block.
  if (c.eat_keyword("loop")) {
    uint32_t body_start = c.mark();
    PARSE_TRY(NodePtr<ExprNode> body, parse_block_expr(c, body_start));
    return node_of(ExprKind::Loop, c, start, {body});
  }
  if (c.eat_keyword("while")) {
    PARSE_TRY(NodePtr<ExprNode> cond, parse_expr(c, {true, false}));
    uint32_t body_start = c.mark();
    PARSE_TRY(NodePtr<ExprNode> body, parse_block_expr(c, body_start));
    return node_of(ExprKind::While, c, start, {cond, body});
  }
  if (c.eat_keyword("for")) {
    PARSE_TRY(PatNode pat, PatNode::parse(c));
    PARSE_CHECK(c.expect_keyword("in"));
    PARSE_TRY(NodePtr<ExprNode> iterable, parse_expr(c, {true, false}));
    uint32_t body_start = c.mark();
    PARSE_TRY(NodePtr<ExprNode> body, parse_block_expr(c, body_start));
    ExprNode node = make(ExprKind::For, c, start);
    node.pats = {share(std::move(pat))};
    node.children = {iterable, body};
    return share(std::move(node));
  }
  // Reached when no loop keyword follows; `parse_primary` has by then made sure that a labelled
  // brace group does.
  return parse_block_expr(c, start);
}

[[gnu::noinline]] ExprResult parse_closure(ParseCursor& c, uint32_t start) {
  // Each qualifier is optional, and they are accepted in this order only. None is stored as a
  // field; they remain visible in the closure's tokens.
  c.eat_keyword("static");
  c.eat_keyword("async");
  c.eat_keyword("move");
  ExprNode node;
  ArenaVector<NodePtr<PatNode>> params;
  // An empty parameter list arrives as the single operator `||`, which `expect_op("|")` would
  // refuse to split.
  if (!c.eat_op("||")) {
    PARSE_CHECK(c.expect_op("|"));
    while (!c.peek_op("|")) {
      PARSE_CHECK(parse_outer_attributes(c));
      PARSE_TRY(PatNode pat, PatNode::parse_single(c));
      params.push_back(share(std::move(pat)));
      if (c.eat_op(":")) {
        // The parameter's type is checked and passed over, not stored: `pats` gets the pattern
        // alone.
        PARSE_CHECK(TypeNode::parse_no_plus(c));
      }
      if (!c.eat_op(",")) break;
    }
    PARSE_CHECK(c.expect_op("|"));
  }
  NodePtr<TypeNode> ret;
  NodePtr<ExprNode> body;
  if (c.eat_op("->")) {
    PARSE_TRY(TypeNode type, TypeNode::parse_no_plus(c));
    ret = share(std::move(type));
    uint32_t body_start = c.mark();
    // After a written return type only a braced body is accepted; without one, the body may be any
    // expression.
    PARSE_TRY(body, parse_block_expr(c, body_start));
  } else {
    PARSE_TRY(body, parse_expr(c, {}));
  }
  node = make(ExprKind::Closure, c, start);
  node.pats = std::move(params);
  node.type = std::move(ret);
  node.children = {body};
  return share(std::move(node));
}

[[gnu::noinline]] ExprResult parse_struct_literal(ParseCursor& c, uint32_t start, PathNode path) {
  // Dereferenced unchecked: the caller must have seen the brace group at the cursor.
  GroupCursor body = *c.eat_group(Delimiter::Brace);
  ParseCursor& in = body.inner;
  ArenaVector<NodePtr<ExprNode>> values;
  std::string op;
  while (!in.at_end()) {
    if (in.eat_op("..")) {
      // `op` tells `S { a, .. }` from `S { a }`, whose children are the same. With a base
      // expression, as in `S { a, ..b }`, the base is the last child, after the field values.
      op = "..";
      if (!in.at_end()) {
        PARSE_TRY(NodePtr<ExprNode> base, parse_expr(in, {}));
        values.push_back(base);
      }
      break;
    }
    PARSE_CHECK(parse_outer_attributes(in));
    uint32_t field_start = in.mark();
    const TokenTree* member = in.peek();
    // A literal member serves tuple structs, as in `S { 0: x }`. Explicit member names are not
    // stored beside the values; they can be found in the tokens.
    bool is_index = member && holds<Literal>(*member);
    if (!is_index && !in.peek_ident()) return in.error("expected identifier");
    in.next();
    if (in.eat_op(":")) {
      PARSE_TRY(NodePtr<ExprNode> value, parse_expr(in, {}));
      values.push_back(value);
    } else {
      // An index cannot be shorthand, since `0` names no variable.
      if (is_index) return in.punct_error("expected `:`");
      // Shorthand `a` stands for `a: a`.
      ExprNode value = make(ExprKind::Path, in, field_start);
      PathNode shorthand;
      PathSegmentNode segment;
      // `member` is an identifier here, as the checks above let through only literals and
      // identifiers, and literals have just returned. The pointer outlives `next()` because the
      // trees do not move.
      segment.ident = get<Ident>(*member);
      segment.tokens = value.tokens;
      shorthand.segments.push_back(segment);
      shorthand.tokens = value.tokens;
      value.path = share(std::move(shorthand));
      values.push_back(share(std::move(value)));
    }
    if (in.at_end()) break;
    PARSE_CHECK(in.expect_op(","));
  }
  ExprNode node = make(ExprKind::Struct, c, start);
  node.path = share(std::move(path));
  node.children = std::move(values);
  node.op = op;
  return share(std::move(node));
}

[[gnu::noinline]] ExprResult parse_path_expr(ParseCursor& c, Restrictions r, uint32_t start) {
  PARSE_TRY(PathNode path, PathNode::parse_expr_style(c));
  if (c.peek_op("!") && !path.qself) {
    // Looks past `!` before reading anything, so that without a visible group behind it both the
    // path and the `!` stay as they are. `a != b` never gets here, as `!=` is one operator.
    const TokenTree* args = c.peek(1);
    const Group* group = args ? get_if<Group>(args) : nullptr;
    if (group && group->delimiter != Delimiter::None) {
      c.eat_op("!");
      c.next();
      ExprNode node = make(ExprKind::Macro, c, start);
      node.path = share(std::move(path));
      node.macro_group = *group;
      return share(std::move(node));
    }
  }
  // The single place where `no_struct` stops a struct literal: the path ends and the brace is left
  // to the caller.
  if (!r.no_struct && c.peek_group(Delimiter::Brace) && !path.qself)
    return parse_struct_literal(c, start, std::move(path));
  ExprNode node = make(ExprKind::Path, c, start);
  node.path = share(std::move(path));
  return share(std::move(node));
}

// `return`, `break`, `yield`: an optional operand that takes the rest.
[[gnu::noinline]] ExprResult parse_jump(ParseCursor& c, Restrictions r, uint32_t start, ExprKind kind) {
  c.next();
  // The label is optional and comes before the value, as in `break 'a x`; it has no field and
  // stays in the tokens.
  if (kind == ExprKind::Break && c.peek_lifetime()) PARSE_CHECK(LifetimeNode::parse(c));
  ArenaVector<NodePtr<ExprNode>> children;
  // With no operand, as in `return` before `,` or at the end of a group, `children` stays empty.
  // Passing `r` on keeps `if return { }` from taking the block as the value.
  if (kind != ExprKind::Continue && peek_expr_start(c, r)) {
    PARSE_TRY(NodePtr<ExprNode> value, parse_expr(c, r));
    children.push_back(value);
  } else if (kind == ExprKind::Continue && c.peek_lifetime()) {
    PARSE_CHECK(LifetimeNode::parse(c));
  }
  ExprNode node = make(kind, c, start);
  node.children = std::move(children);
  return share(std::move(node));
}

[[gnu::noinline]] ExprResult parse_paren_or_tuple(ParseCursor& c, uint32_t start) {
  GroupCursor group = *c.eat_group(Delimiter::Parenthesis);
  ParseCursor& in = group.inner;
  // `()` is a tuple with no children, `(a)` becomes Paren, and `(a,)` a tuple of one: the comma
  // decides, not the number of elements.
  if (in.at_end()) return share(make(ExprKind::Tuple, c, start));
  PARSE_TRY(NodePtr<ExprNode> first, parse_expr(in, {}));
  if (in.at_end()) {
    return node_of(ExprKind::Paren, c, start, {first});
  }
  PARSE_CHECK(in.expect_op(","));
  ArenaVector<NodePtr<ExprNode>> elems{first};
  PARSE_CHECK(parse_expr_list(in, elems));
  return node_of(ExprKind::Tuple, c, start, std::move(elems));
}

[[gnu::noinline]] ExprResult parse_array(ParseCursor& c, uint32_t start) {
  GroupCursor group = *c.eat_group(Delimiter::Bracket);
  ParseCursor& in = group.inner;
  ArenaVector<NodePtr<ExprNode>> children;
  if (!in.at_end()) {
    PARSE_TRY(NodePtr<ExprNode> first, parse_expr(in, {}));
    children.push_back(first);
    // `[x; n]` becomes Repeat with the children value and length. The semicolon is looked for only
    // after the first element, and nothing may follow the length.
    if (in.eat_op(";")) {
      PARSE_TRY(NodePtr<ExprNode> len, parse_expr(in, {}));
      PARSE_CHECK(in.expect_end());
      children.push_back(len);
      return node_of(ExprKind::Repeat, c, start, std::move(children));
    }
    if (!in.at_end()) {
      PARSE_CHECK(in.expect_op(","));
      PARSE_CHECK(parse_expr_list(in, children));
    }
  }
  return node_of(ExprKind::Array, c, start, std::move(children));
}

[[gnu::noinline]] ExprResult parse_lit(ParseCursor& c, uint32_t start) {
  PARSE_TRY(LiteralNode literal, LiteralNode::parse(c));
  ExprNode node = make(ExprKind::Lit, c, start);
  node.literal = std::move(literal);
  return share(std::move(node));
}

// `let P = e` in a condition: `let` binds tighter than `&&` and `||`.
[[gnu::noinline]] ExprResult parse_let(ParseCursor& c, Restrictions r, uint32_t start) {
  // The scrutinee may be a `let` again (`let a = let b = c`): one level each.
  PARSE_TRY(auto guard, c.nest());
  c.next();
  PARSE_TRY(NodePtr<PatNode> pat, parse_shared_pat(c));
  PARSE_CHECK(c.expect_op("="));
  // Starting at the comparison level leaves looser operators to the caller: `let P = a && b` gives
  // `(let P = a) && b`, which is how conditions chain.
  PARSE_TRY(NodePtr<ExprNode> scrutinee, parse_binary(c, kPrecCompare, r));
  ExprNode node = make(ExprKind::Let, c, start);
  node.pats = {pat};
  node.children = {scrutinee};
  return share(std::move(node));
}

[[gnu::noinline]] ExprResult parse_primary(ParseCursor& c, Restrictions r) {
  uint32_t start = c.mark();
  const TokenTree* tree = c.peek();
  if (!tree) return c.error("expected expression");
  if (const Group* g = get_if<Group>(tree)) {
    switch (g->delimiter) {
      case Delimiter::Parenthesis: return parse_paren_or_tuple(c, start);
      case Delimiter::Bracket: return parse_array(c, start);
      case Delimiter::Brace: return parse_block_expr(c, start);
      case Delimiter::None: {
        // An invisible group is parsed on its own and must be used up, so it keeps its grouping:
        // if it holds `1 + 2` and `* 3` follows, the sum is computed first. The restrictions end
        // at its edge, as at a visible one.
        GroupCursor group = *c.eat_group(Delimiter::None);
        PARSE_TRY(NodePtr<ExprNode> inner, parse_expr(group.inner, {}));
        PARSE_CHECK(group.inner.expect_end());
        return node_of(ExprKind::Group, c, start, {inner});
      }
    }
  }
  // Has to come before the identifier tests, or `true` and `false` would be tried as paths.
  if (c.peek_literal()) return parse_lit(c, start);
  if (c.peek_lifetime()) {
    // A label: `'a: loop { }`, `'a: { }`.
    PARSE_CHECK(LifetimeNode::parse(c));
    PARSE_CHECK(c.expect_op(":"));
    if (!(c.peek_keyword("loop") || c.peek_keyword("while") || c.peek_keyword("for") || c.peek_group(Delimiter::Brace)))
      return c.error("expected one of: `loop`, `while`, `for`, curly braces");
    return parse_loop(c, start);
  }
  if (c.peek_op("|") || c.peek_op("||")) return parse_closure(c, start);
  // Raw identifiers skip the keyword forms, so `r#match` goes on to the path case below.
  if (const Ident* id = get_if<Ident>(tree); id && !id->raw) {
    std::string_view w = id->text();
    if (w == "if") return parse_if(c, start);
    if (w == "match") return parse_match(c, start);
    if (w == "loop" || w == "while" || w == "for") return parse_loop(c, start);
    // `static` and `async` need a look ahead, as they also begin other things. `peek_punct` is
    // used because it sees the `|` of `||` too, so closures without parameters are found.
    if (w == "move" || (w == "static" && (c.peek_punct('|', 1) || c.peek_keyword("move", 1))) ||
        (w == "async" && (c.peek_punct('|', 1) || (c.peek_keyword("move", 1) && c.peek_punct('|', 2)))))
      return parse_closure(c, start);
    if ((w == "unsafe" || w == "const") && c.peek_group(Delimiter::Brace, 1)) {
      c.next();
      return parse_block_expr(c, start);
    }
    // Relies on the closure test above having run first: `async move |x|` is gone by now, so
    // `async move` here must introduce a block, and a missing one gives the error about curly
    // braces.
    if (w == "async" && (c.peek_group(Delimiter::Brace, 1) || c.peek_keyword("move", 1))) {
      c.next();
      c.eat_keyword("move");
      return parse_block_expr(c, start);
    }
    if (w == "let") return parse_let(c, r, start);
    if (w == "return") return parse_jump(c, r, start, ExprKind::Return);
    if (w == "break") return parse_jump(c, r, start, ExprKind::Break);
    if (w == "continue") return parse_jump(c, r, start, ExprKind::Continue);
    if (w == "yield") return parse_jump(c, r, start, ExprKind::Yield);
    if (w == "_") {
      c.next();
      return share(make(ExprKind::Infer, c, start));
    }
  }
  const Ident* id = get_if<Ident>(tree);
  // `<<` is a start as well: in `<<A as B>::C as D>::E` two qualified paths open at once and the
  // lexer joins their brackets.
  if (c.peek_op("<") || c.peek_op("<<") || c.peek_op("::") || (id && is_path_segment_ident(*id)))
    return parse_path_expr(c, r, start);
  return c.error("expected expression");
}

// `.0`, `.0.1` (one float token to the lexer), `.name`, `.method::<T>(..)`, `.await`.
[[gnu::noinline]] ExprResult parse_dot(ParseCursor& c, const NodePtr<ExprNode>& base, uint32_t start) {
  c.eat_op(".");
  const TokenTree* tree = c.peek();
  // Tested before the general member case, which would accept `await` as a field name.
  if (c.peek_keyword("await")) {
    c.next();
    return node_of(ExprKind::Await, c, start, {base});
  }
  if (const Literal* lit = tree ? get_if<Literal>(tree) : nullptr) {
    std::string_view text = lit->text();
    size_t dot = text.find('.');
    // Tuple indices are plain digits, so a suffix or exponent, as in `0u8` or `1e3`, ends in the
    // error below.
    bool digits_only = !text.empty() && text.find_first_not_of("0123456789.") == std::string::npos;
    if (digits_only && dot == std::string::npos) {
      c.next();
      ExprNode node = make(ExprKind::Field, c, start);
      node.member = *tree;
      node.children = {base};
      return share(std::move(node));
    }
    // Asks for exactly one dot with digits on both sides, so `0.` is refused.
    if (digits_only && dot != 0 && dot + 1 < text.size() && text.find('.', dot + 1) == std::string::npos) {
      // `a.0.1`: the float `0.1` is two tuple indices.
      Literal first{text.substr(0, dot), lit->span};
      // For `0.1` the dot is at 1, giving `0` and `1`. One token was read, so both halves point at
      // the float's span.
      Literal second{text.substr(dot + 1), lit->span};
      c.next();
      ExprNode inner = make(ExprKind::Field, c, start);
      // The slice taken for the inner node ends with the whole float `0.1`; its last token is
      // replaced by `0`, so that `a.0` does not claim the second index.
      inner.tokens.override_last(first);
      inner.member = TokenTree(first);
      inner.children = {base};
      ExprNode outer = make(ExprKind::Field, c, start);
      outer.member = TokenTree(second);
      outer.children = {share(std::move(inner))};
      return share(std::move(outer));
    }
    return c.error("expected identifier");
  }
  if (!c.peek_ident()) return c.error("expected identifier");
  TokenTree member = *c.next();
  // Offset 2 because `::` takes up two puncts. Without a `<` behind it, the `::` is left unread.
  if (c.peek_op("::") && (c.peek_op("<", 2) || c.peek_op("<<", 2))) {
    c.eat_op("::");
    // Takes one `<` even from `<<`, whose second half opens a qualified path in the first
    // argument. The closing `>` is likewise matched as a single punct.
    PARSE_CHECK(c.expect_punct('<'));
    while (!c.peek_punct('>')) {
      PARSE_CHECK(GenericArgNode::parse(c));
      if (!c.eat_op(",")) break;
    }
    PARSE_CHECK(c.expect_punct('>'));
    // Generic arguments make sense only on a call, so `a.b::<T>` without parentheses is an error.
    // The arguments themselves remain only in the tokens.
    if (!c.peek_group(Delimiter::Parenthesis)) return c.error("expected parentheses");
  }
  if (auto args = c.eat_group(Delimiter::Parenthesis)) {
    // The receiver comes first, then the arguments: `a.f(x)` has the children `a` and `x`, and `f`
    // is the member.
    ArenaVector<NodePtr<ExprNode>> children{base};
    PARSE_CHECK(parse_expr_list(args->inner, children));
    ExprNode node = make(ExprKind::MethodCall, c, start);
    node.member = member;
    node.children = std::move(children);
    return share(std::move(node));
  }
  ExprNode node = make(ExprKind::Field, c, start);
  node.member = member;
  node.children = {base};
  return share(std::move(node));
}

ExprResult parse_postfix(ParseCursor& c, NodePtr<ExprNode> e, uint32_t start) {
  // A loop, not recursion, so `a.b().c()?` uses no nesting level per link. Each step makes the
  // tree so far the first child of a new node with the same `start`, so outer nodes cover all the
  // tokens of inner ones.
  for (;;) {
    if (c.peek_op("?")) {
      c.eat_op("?");
      e = node_of(ExprKind::Try, c, start, {e});
    } else if (c.peek_op(".")) {
      PARSE_TRY(e, parse_dot(c, e, start));
    } else if (c.peek_group(Delimiter::Parenthesis)) {
      GroupCursor args = *c.eat_group(Delimiter::Parenthesis);
      ArenaVector<NodePtr<ExprNode>> children{e};
      PARSE_CHECK(parse_expr_list(args.inner, children));
      e = node_of(ExprKind::Call, c, start, std::move(children));
    } else if (c.peek_group(Delimiter::Bracket)) {
      GroupCursor index = *c.eat_group(Delimiter::Bracket);
      PARSE_TRY(NodePtr<ExprNode> i, parse_expr(index.inner, {}));
      PARSE_CHECK(index.inner.expect_end());
      ArenaVector<NodePtr<ExprNode>> children{e, i};
      e = node_of(ExprKind::Index, c, start, std::move(children));
    } else {
      return e;
    }
  }
}

// Outer attributes written before an expression belong to it.
[[gnu::noinline]] NodePtr<ExprNode> with_attrs(NodePtr<ExprNode> e, ArenaVector<AttributeNode> attrs, ParseCursor& c,
                                               uint32_t start) {
  if (attrs.empty()) return e;
  // Shared nodes are read-only, so a copy receives the attributes. `start` was marked before them,
  // and the new slice widens the tokens to include them.
  ExprNode copy = *e;
  copy.attrs = std::move(attrs);
  copy.tokens = c.slice_since(start);
  return share(std::move(copy));
}

ExprResult parse_unary(ParseCursor& c, Restrictions r) {
  uint32_t start = c.mark();
  PARSE_TRY(ArenaVector<AttributeNode> attrs, parse_outer_attributes(c));
  std::string op;
  if (c.peek_op("-") || c.peek_op("!") || c.peek_op("*")) {
    // The operator is read before `nest()`, so a nesting error points at the operand.
    op = std::string(1, get<Punct>(*c.next()).ch);
    PARSE_TRY(auto guard, c.nest());
    // The operand goes through this function again, and so takes its postfixes first: `-a.f()`
    // negates the result of the call. It is no longer at the start of a statement, but a following
    // block still matters, so only `no_struct` is kept.
    PARSE_TRY(NodePtr<ExprNode> operand, parse_unary(c, {r.no_struct, false}));
    return with_attrs(node_of(ExprKind::Unary, c, start, {operand}, op), std::move(attrs), c, start);
  } else if (c.peek_op("&") || c.peek_op("&&")) {
    c.eat_punct('&');  // `&&x` is two references, one `&` at a time
    op = "&";
    // `raw` is an ordinary name unless `const` or `mut` comes next, so `&raw` alone is a reference
    // to a variable called `raw`.
    if (c.peek_keyword("raw") && (c.peek_keyword("const", 1) || c.peek_keyword("mut", 1))) {
      c.next();
      // The first `next()` above read `raw`; this one reads the word after it, giving `&raw mut`
      // or `&raw const`.
      op += get<Ident>(*c.next()).text() == "mut" ? "raw mut" : "raw const";
    } else if (c.eat_keyword("mut")) {
      op = "&mut";
    }
    PARSE_TRY(auto guard, c.nest());
    PARSE_TRY(NodePtr<ExprNode> operand, parse_unary(c, {r.no_struct, false}));
    return with_attrs(node_of(ExprKind::Reference, c, start, {operand}, op), std::move(attrs), c, start);
  } else {
    PARSE_TRY(NodePtr<ExprNode> primary, parse_primary(c, r));
    // At the start of a statement a block-like expression ends it, unless a
    // method call or `?` goes on from it.
    if (r.statement && primary->is_block_like() && !c.peek_op(".") && !c.peek_op("?"))
      return with_attrs(std::move(primary), std::move(attrs), c, start);
    PARSE_TRY(NodePtr<ExprNode> result, parse_postfix(c, std::move(primary), start));
    return with_attrs(std::move(result), std::move(attrs), c, start);
  }
}

[[gnu::noinline]] ExprResult parse_cast(ParseCursor& c, uint32_t start, NodePtr<ExprNode> operand) {
  c.eat_keyword("as");
  // The type parser that takes no `+` is used so that in `a as T + b` the sum is left to
  // `parse_binary`.
  PARSE_TRY(TypeNode type, TypeNode::parse_no_plus(c));
  ExprNode cast = make(ExprKind::Cast, c, start);
  cast.children = {std::move(operand)};
  cast.type = share(std::move(type));
  return share(std::move(cast));
}

ExprResult parse_binary(ParseCursor& c, int min_prec, Restrictions r) {
  uint32_t start = c.mark();
  PARSE_TRY(NodePtr<ExprNode> lhs, parse_unary(c, r));
  // At the start of a statement `match x { } - 1` is two statements, so the operator is not read.
  if (r.statement && lhs->is_block_like()) return lhs;
  // Once the first operand turns out not to end the statement, operands further right are ordinary
  // ones, where a block may be followed by an operator.
  r.statement = false;
  bool after_compare = false;
  while (auto op = peek_binary_op(c)) {
    // A looser operator belongs to a caller further up. In `a * b + c` the right side of `*` is
    // parsed from the cast level, stops at `+`, and the outer loop takes it with `a * b` as its
    // left side.
    if (op->prec < min_prec) break;
    if (op->text == "as") {
      // The right side of a cast is a type, so there is no operand to recurse into; the loop just
      // goes on, which allows `a as T as U`.
      PARSE_TRY(lhs, parse_cast(c, start, lhs));
      continue;
    }
    // In `a < b < c` the right side of the first `<` stops before the second, which then meets the
    // flag. `a < b && c < d` passes, since the second comparison is read by a nested call with a
    // flag of its own.
    if (is_compare(op->text) && after_compare) return c.punct_error("comparison operators cannot be chained");
    c.eat_op(op->text);
    // Asking for one level more makes operators group to the left: in `a - b - c` the nested call
    // stops at the second `-`, giving `(a - b) - c`.
    PARSE_TRY(NodePtr<ExprNode> rhs, parse_binary(c, op->prec + 1, r));
    lhs = node_of(ExprKind::Binary, c, start, {lhs, rhs}, std::string(op->text));
    after_compare = is_compare(op->text);
  }
  return lhs;
}

// Ranges and assignments, the two loosest levels.
ExprResult parse_expr(ParseCursor& c, Restrictions r) {
  // Expressions inside groups, blocks' conditions and call arguments come through here, so this
  // one guard bounds most of the recursion; the paths that bypass it hold guards of their own.
  PARSE_TRY(auto guard, c.nest());
  uint32_t start = c.mark();
  NodePtr<ExprNode> lhs;
  // When a range operator comes first, as in `..b`, `lhs` stays null and becomes the range's null
  // first child.
  if (!peek_range_op(c)) {
    PARSE_TRY(lhs, parse_binary(c, kPrecOr, r));
    if (r.statement && lhs->is_block_like()) return lhs;
  }
  // An `if`, not a loop: `a..b..c` stops before the second `..`, which is left for the caller to
  // reject.
  if (auto range = peek_range_op(c)) {
    // `a..b`, `a..`, `..b`, `..`: both ends optional, neither a range itself.
    c.eat_op(*range);
    NodePtr<ExprNode> end;
    if (peek_expr_start(c, r)) {
      PARSE_TRY(end, parse_binary(c, kPrecOr, {r.no_struct, false}));
    }
    lhs = node_of(ExprKind::Range, c, start, {lhs, end}, std::string(*range));
  }
  if (auto assign = peek_assign_op(c)) {
    c.eat_op(*assign);
    // Recursing at the loosest level groups assignments to the right: `a = b = c` is `a = (b =
    // c)`, one nesting level for each `=`.
    PARSE_TRY(NodePtr<ExprNode> rhs, parse_expr(c, {r.no_struct, false}));
    return node_of(ExprKind::Assign, c, start, {lhs, rhs}, std::string(*assign));
  }
  return lhs;
}

}  // namespace

namespace {

// The recursive parsers hand nodes up by pointer, which keeps their stack
// frames small; the node types are built on the heap once either way.
ParseResult<ExprNode> unshared(ExprResult result) {
  if (!result) return std::move(result).error();
  // Copies the node out of its shared holder; the operands are shared with the copy, not copied in
  // depth.
  return **result;
}

}  // namespace

ParseResult<ExprNode> ExprNode::parse(ParseCursor& cursor) { return unshared(parse_expr(cursor, {})); }
ParseResult<ExprNode> ExprNode::parse_no_struct(ParseCursor& cursor) {
  return unshared(parse_expr(cursor, {true, false}));
}
ParseResult<NodePtr<ExprNode>> parse_shared_expr(ParseCursor& cursor) { return parse_expr(cursor, {}); }
// Differs from `parse_shared_expr` only in stopping after a block-like expression, so the caller
// must be ready to go on without a `;`.
ParseResult<NodePtr<ExprNode>> parse_statement_expr(ParseCursor& cursor) { return parse_expr(cursor, {false, true}); }

namespace {

// The operands of a node that the caller is the only owner of, so that it
// may take them out. Nodes are made through `share`, never as const objects.
ArenaVector<NodePtr<ExprNode>>& operands_of_sole(const NodePtr<ExprNode>& node) {
  // Valid only while `use_count()` is 1; with other owners, emptying the list would change a tree
  // still in use.
  return const_cast<ExprNode&>(*node).children;
}

}  // namespace

// Operand chains have no length bound (`a???...`, `1 + 1 + ...`, `f()()...`),
// and releasing them the ordinary way recurses once per link. Here every
// operand that this node alone holds is emptied of its own operands before it
// is released, so no release reaches further operands. Nodes with operands
// still to release wait on a stack that runs through their own operand lists:
// the slot of the operand taken out holds the link to the node below. So this
// allocates nothing, which matters while unwinding from an allocation failure.
ExprNode::~ExprNode() {
  NodePtr<ExprNode> waiting;  // the top of the stack; its list ends with the link below
  NodePtr<ExprNode> current;
  for (;;) {
    if (!current) {
      if (waiting) {
        ArenaVector<NodePtr<ExprNode>>& list = operands_of_sole(waiting);
        // The last slot is the link, so the next operand is the one before it. For `[a, b, link]`
        // this takes `b` and leaves `[a, link]`; after `a` only `[link]` is left and the node can
        // be popped.
        current = std::move(list[list.size() - 2]);
        list[list.size() - 2] = std::move(list.back());
        list.pop_back();
        if (list.size() == 1) {
          NodePtr<ExprNode> below = std::move(list.back());
          list.pop_back();
          // Drops the old top, whose operand list is now empty, so its own destructor finds no
          // operands to walk.
          waiting = std::move(below);
        }
      } else if (!children.empty()) {
        current = std::move(children.back());
        children.pop_back();
      } else {
        return;
      }
      continue;
    }
    // Letting go here cannot descend through operands: a node with other owners only loses a
    // count, and a sole one has an empty list. Nulls never get this far.
    if (current.use_count() != 1 || current->children.empty()) {
      current.reset();
      continue;
    }
    ArenaVector<NodePtr<ExprNode>>& list = operands_of_sole(current);
    NodePtr<ExprNode> next = std::move(list.back());
    list.pop_back();
    if (!list.empty()) {
      list.push_back(std::move(waiting));  // fits: a slot was just freed
      waiting = std::move(current);
    }
    current = std::move(next);
  }
}

bool ExprNode::is_block_like() const {
  switch (kind) {
    case ExprKind::Block:
    case ExprKind::If:
    case ExprKind::Match:
    case ExprKind::Loop:
    case ExprKind::While:
    case ExprKind::For: return true;
    // `m! { }` ends a statement like a block, while `m!()` and `m![]` go on as ordinary operands.
    case ExprKind::Macro: return macro_group && macro_group->delimiter == Delimiter::Brace;
    default: return false;
  }
}

ParseResult<ExprNode> parse_const_argument(ParseCursor& c) {
  uint32_t start = c.mark();
  // Only four forms are accepted, and none goes through `parse_binary`, so the `>` that closes the
  // argument list is not read as a comparison. Anything more complex needs braces.
  if (c.peek_group(Delimiter::Brace)) return unshared(parse_block_expr(c, start));
  if (c.peek_op("-")) {
    c.eat_op("-");
    // A second mark, so that for `-1` the operand's tokens are `1` alone while the Unary node
    // covers both.
    uint32_t lit_start = c.mark();
    PARSE_TRY(LiteralNode literal, LiteralNode::parse(c));
    ExprNode operand = make(ExprKind::Lit, c, lit_start);
    operand.literal = std::move(literal);
    ExprNode node = make(ExprKind::Unary, c, start);
    node.op = "-";
    node.children = {share(std::move(operand))};
    return node;
  }
  if (c.peek_literal()) {
    PARSE_TRY(LiteralNode literal, LiteralNode::parse(c));
    ExprNode node = make(ExprKind::Lit, c, start);
    node.literal = std::move(literal);
    return node;
  }
  PARSE_TRY(PathNode path, PathNode::parse_expr_style(c));
  ExprNode node = make(ExprKind::Path, c, start);
  node.path = share(std::move(path));
  return node;
}

ParseResult<NodePtr<ExprNode>> parse_shared_const_argument(ParseCursor& c) {
  PARSE_TRY(ExprNode value, parse_const_argument(c));
  return share(std::move(value));
}

}  // namespace vakto
