#include "platform/syntax/block.h"

#include "platform/syntax/expr.h"
#include "platform/syntax/pat.h"

namespace vakto {
namespace {

// Items inside a block are kept as tokens: the keywords that start one, and
// whether its end is a `;` only (else a brace group ends it too).
bool peek_item_start(const ParseCursor& c, bool& ends_at_semi) {
  size_t n = 0;
  if (c.peek_keyword("pub")) {
    n = c.peek_group(Delimiter::Parenthesis, 1) ? 2 : 1;
  }
  const TokenTree* tree = c.peek(n);
  const Ident* id = tree ? get_if<Ident>(tree) : nullptr;
  if (!id || id->raw) return n > 0;
  std::string_view w = id->text();
  ends_at_semi = w == "use" || w == "type" || w == "static" || w == "const";
  if (w == "const") {
    // `const { }` is a block and `const ||` a closure; `const fn` ends at its body.
    if (c.peek_group(Delimiter::Brace, n + 1) || c.peek_punct('|', n + 1)) return false;
    if (c.peek_keyword("fn", n + 1) || c.peek_keyword("unsafe", n + 1) || c.peek_keyword("async", n + 1) ||
        c.peek_keyword("extern", n + 1))
      ends_at_semi = false;
    return true;
  }
  if (w == "static") return !(c.peek_punct('|', n + 1) || c.peek_keyword("move", n + 1));
  if (w == "unsafe")
    return c.peek_keyword("fn", n + 1) || c.peek_keyword("impl", n + 1) || c.peek_keyword("trait", n + 1) ||
           c.peek_keyword("extern", n + 1);
  if (w == "async") return c.peek_keyword("fn", n + 1) || c.peek_keyword("unsafe", n + 1);
  if (w == "extern") {
    ends_at_semi = c.peek_keyword("crate", n + 1);
    return true;
  }
  if (w == "union") return c.peek_name(n + 1);
  if (w == "macro_rules") return c.peek_op("!", n + 1);
  return w == "fn" || w == "struct" || w == "enum" || w == "use" || w == "type" || w == "impl" || w == "trait" ||
         w == "mod" || n > 0;
}

[[gnu::noinline]] ParseResult<StmtNode> parse_item_stmt(ParseCursor& c, uint32_t start, bool ends_at_semi) {
  StmtNode stmt;
  stmt.kind = StmtKind::Item;
  for (;;) {
    const TokenTree* tree = c.next();
    if (!tree) return c.punct_error("expected `;`");
    if (const Punct* p = get_if<Punct>(tree); p && p->ch == ';') break;
    if (const Group* g = get_if<Group>(tree); g && g->delimiter == Delimiter::Brace && !ends_at_semi) {
      // `macro_rules! m { }` may take a `;`; a tuple struct's `;` comes after parentheses.
      break;
    }
  }
  stmt.tokens = c.slice_since(start);
  return stmt;
}

[[gnu::noinline]] ParseResult<StmtNode> parse_let(ParseCursor& c, uint32_t start, ArenaVector<AttributeNode> attrs) {
  StmtNode stmt;
  stmt.kind = StmtKind::Let;
  stmt.attrs = std::move(attrs);
  c.eat_keyword("let");
  PARSE_TRY(PatNode pat, PatNode::parse(c));
  stmt.pat = share(std::move(pat));
  if (c.eat_op(":")) {
    PARSE_TRY(TypeNode type, TypeNode::parse(c));
    stmt.type = share(std::move(type));
  }
  if (c.eat_op("=")) {
    PARSE_TRY(stmt.expr, parse_shared_expr(c));
    if (c.eat_keyword("else")) {
      // Blocks nest through expressions, which count the depth, or through here.
      PARSE_TRY(auto guard, c.nest());
      PARSE_TRY(BlockNode else_block, BlockNode::parse(c));
      stmt.else_block = share(std::move(else_block));
    }
  }
  // Required even for the last statement of a block, unlike after an expression.
  PARSE_TRY(OpToken semi, c.expect_op(";"));
  stmt.semi = semi.chars[0];
  stmt.tokens = c.slice_since(start);
  return stmt;
}

[[gnu::noinline]] ParseStatus parse_stmt(ParseCursor& c, StmtNode& stmt) {
  uint32_t start = c.mark();
  if (c.peek_op(";")) {
    stmt.kind = StmtKind::Empty;
    stmt.semi = c.eat_op(";")->chars[0];
    stmt.tokens = c.slice_since(start);
    return parse_ok();
  }
  ParseCursor before_attrs = c;
  PARSE_TRY(ArenaVector<AttributeNode> attrs, parse_outer_attributes(c));
  if (c.peek_keyword("let")) {
    PARSE_TRY(stmt, parse_let(c, start, std::move(attrs)));
    return parse_ok();
  }
  bool ends_at_semi = false;
  if (peek_item_start(c, ends_at_semi)) {
    PARSE_TRY(stmt, parse_item_stmt(c, start, ends_at_semi));
    stmt.attrs = std::move(attrs);
    return parse_ok();
  }
  // The expression reads its own attributes.
  c = before_attrs;
  stmt.kind = StmtKind::Expr;
  PARSE_TRY(stmt.expr, parse_statement_expr(c));
  bool block_like = stmt.expr->is_block_like();
  if (auto semi = c.eat_op(";")) {
    stmt.semi = semi->chars[0];
  } else if (!block_like && !c.at_end()) {
    return c.punct_error("expected `;`");
  }
  stmt.tokens = c.slice_since(start);
  return parse_ok();
}

}  // namespace

ParseResult<NodePtr<BlockNode>> parse_shared_block(ParseCursor& c) {
  uint32_t start = c.mark();
  PARSE_TRY(GroupCursor body, c.enter_group(Delimiter::Brace));
  // Built in place on the heap: blocks nest through here, so the frame stays small.
  auto built = std::make_shared<BlockNode>();
  BlockNode& block = *built;
  block.braces = body.group;
  // Must come before the statements, whose attribute reader expects brackets right after `#` and
  // would fail on the `!`.
  PARSE_TRY(block.inner_attrs, parse_inner_attributes(body.inner));
  while (!body.inner.at_end()) {
    // The element is filled in place. Nested blocks have their own vectors, so the reference stays
    // valid during the call.
    PARSE_CHECK(parse_stmt(body.inner, block.stmts.emplace_back()));
  }
  // Sliced from the outer cursor, so the tokens include the braces.
  block.tokens = c.slice_since(start);
  return NodePtr<BlockNode>(std::move(built));
}

ParseResult<BlockNode> BlockNode::parse(ParseCursor& c) {
  PARSE_TRY(NodePtr<BlockNode> block, parse_shared_block(c));
  // Copies the node out of its shared pointer; parse_shared_block avoids that copy.
  return *block;
}

}  // namespace vakto
