#pragma once
// Braced blocks and the statements in them: `let`, expression statements,
// items and macro invocations.
#include <optional>
#include <vector>

#include "platform/syntax/attribute.h"
#include "platform/syntax/node.h"
#include "platform/syntax/type.h"

namespace vakto {

struct ExprNode;
struct PatNode;
struct BlockNode;

enum class StmtKind : uint8_t {
  Let,    // let P: T = e else { };  pat, type, init, else_block
  Item,   // fn, struct, use, impl, mod, const, static, ... (kept as tokens)
  Expr,   // an expression; `semi` set when `;` follows
  Empty,  // a lone `;`
};

struct StmtNode : SyntaxNode {
  StmtKind kind = StmtKind::Expr;
  ArenaVector<AttributeNode> attrs;
  NodePtr<PatNode> pat;
  NodePtr<TypeNode> type;
  NodePtr<ExprNode> expr;  // Let: the initializer; Expr: the expression
  NodePtr<BlockNode> else_block;
  std::optional<Punct> semi;
};

struct BlockNode : SyntaxNode {
  Group braces{Delimiter::Brace, TokenStream{}, Span{}};
  ArenaVector<AttributeNode> inner_attrs;
  ArenaVector<StmtNode> stmts;

  // "expected curly braces".
  static ParseResult<BlockNode> parse(ParseCursor& cursor);
};

// `BlockNode::parse` giving the shared node, as containing nodes hold it.
ParseResult<NodePtr<BlockNode>> parse_shared_block(ParseCursor& cursor);

}  // namespace vakto
