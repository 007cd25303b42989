#pragma once
// Expressions with the host language's precedence and associativity. A node
// keeps its kind, operator and operand expressions; what else it holds
// (patterns, types, blocks, labels) is reachable through the fields below and
// always printed back from its tokens.
#include <optional>
#include <string>
#include <vector>

#include "platform/syntax/attribute.h"
#include "platform/syntax/node.h"
#include "platform/syntax/type.h"

namespace vakto {

struct PatNode;
struct BlockNode;

enum class ExprKind : uint8_t {
  Lit,         // 1, "a", true
  Path,        // a::b, <T as Tr>::f, Vec::<u8>::new
  Unary,       // op: "-", "!", "*"                     children: [operand]
  Reference,   // op: "&", "&mut", "&raw const" ...     children: [operand]
  Binary,      // op: "+", "&&", "==", ...              children: [lhs, rhs]
  Assign,      // op: "=", "+=", ...                    children: [lhs, rhs]
  Cast,        // `as`                                  children: [operand]; type
  Range,       // op: ".." or "..="                     children: [start or null, end or null]
  Call,        //                                       children: [callee, args...]
  MethodCall,  // member: the method                    children: [receiver, args...]
  Field,       // member: name or index                 children: [base]
  Index,       //                                       children: [base, index]
  Try,         // `?`                                   children: [operand]
  Await,       // `.await`                              children: [operand]
  Paren,       //                                       children: [inner]
  Tuple,       //                                       children: elements
  Array,       //                                       children: elements
  Repeat,      // [x; n]                                children: [x, n]
  Struct,      // S { a: 1, ..base }; path; op ".." with a base     children: values, base last
  Block,       // { }, unsafe { }, async move { }, const { }, 'a: { }; block
  If,          // children: [condition, then (Block), else or null]
  Let,         // `let P = e` in conditions; pats: [P]  children: [e]
  Match,       // children: [scrutinee]; arms
  Loop,        // children: [body (Block)]
  While,       // children: [condition, body (Block)]
  For,         // pats: [P]                             children: [iterable, body (Block)]
  Closure,     // pats: parameters                      children: [body]
  Macro,       // path ! group
  Return,      // children: [value] or none
  Break,       // children: [value] or none
  Continue,
  Yield,  // children: [value] or none
  Infer,  // `_`, as in `_ = f()`
  Group,  // a none-delimited group around an expression; children: [inner]
};

struct MatchArmNode : SyntaxNode {
  ArenaVector<AttributeNode> attrs;
  NodePtr<PatNode> pat;
  NodePtr<ExprNode> guard;  // after `if`, when written
  NodePtr<ExprNode> body;
  std::optional<Punct> comma;
};

struct ExprNode : SyntaxNode {
  ExprKind kind = ExprKind::Lit;
  std::string op;  // the operator of Unary, Reference, Binary, Assign, Range
  ArenaVector<AttributeNode> attrs;
  ArenaVector<NodePtr<ExprNode>> children;
  ArenaVector<NodePtr<PatNode>> pats;
  ArenaVector<MatchArmNode> arms;      // Match
  NodePtr<TypeNode> type;              // Cast; Closure's return type when written
  NodePtr<BlockNode> block;            // Block
  NodePtr<PathNode> path;              // Path, Struct, Macro
  std::optional<LiteralNode> literal;  // Lit
  std::optional<TokenTree> member;     // Field, MethodCall: identifier or index literal
  std::optional<Group> macro_group;    // Macro

  ExprNode() = default;
  ExprNode(const ExprNode&) = default;
  ExprNode(ExprNode&&) = default;
  ExprNode& operator=(const ExprNode&) = default;
  ExprNode& operator=(ExprNode&&) = default;
  // Releases operand chains of any length without recursing once per link.
  ~ExprNode();

  // "expected expression".
  static ParseResult<ExprNode> parse(ParseCursor& cursor);
  // Where a block follows the expression (`if`, `while`, `match`, `for`):
  // `S { }` is not read as a struct literal there.
  static ParseResult<ExprNode> parse_no_struct(ParseCursor& cursor);

  // if, match, loops and blocks: they end a statement without `;`.
  bool is_block_like() const;
};

// `ExprNode::parse` giving the shared node, as operands hold it.
ParseResult<NodePtr<ExprNode>> parse_shared_expr(ParseCursor& cursor);

// The expression of a statement: an `if`, `match`, loop or block there ends
// the statement unless `.` or `?` goes on from it.
ParseResult<NodePtr<ExprNode>> parse_statement_expr(ParseCursor& cursor);

// A const generic argument or default: a literal, `-` and a literal, a
// block, or a path.
ParseResult<ExprNode> parse_const_argument(ParseCursor& cursor);
ParseResult<NodePtr<ExprNode>> parse_shared_const_argument(ParseCursor& cursor);

}  // namespace vakto
