#pragma once
// Patterns of `let`, `match` arms, closure and function parameters.
#include <optional>
#include <string>
#include <vector>

#include "platform/syntax/attribute.h"
#include "platform/syntax/node.h"
#include "platform/syntax/type.h"

namespace vakto {

struct ExprNode;

enum class PatKind : uint8_t {
  Wild,         // _
  Rest,         // ..
  Ident,        // ref mut x @ sub; ident; children: [sub] when written
  Lit,          // 1, -1, "a"; expr
  Range,        // 1..=5, 'a'..'z', ..=9, 3..; op; children: [start or null, end or null] as Lit/Path pats
  Path,         // None, a::B, <T>::C; path
  TupleStruct,  // Some(x); path; children: elements
  Struct,       // S { a, b: c, .. }; path; children: field patterns
  Tuple,        // (a, b), (); children
  Paren,        // (a); children: [inner]
  Slice,        // [a, .., b]; children
  Reference,    // &p, &mut p; op "&" or "&mut"; children: [inner]
  Or,           // a | b; children
  Macro,        // m!(...); path
  Box,          // box p; children: [inner]
  Const,        // const { ... }; expr
  Group,        // a none-delimited group around a pattern; children: [inner]
};

struct PatNode : SyntaxNode {
  PatKind kind = PatKind::Wild;
  std::string op;
  std::optional<Ident> ident;  // Ident
  bool by_ref = false;         // Ident: `ref`
  bool is_mut = false;         // Ident: `mut`
  ArenaVector<NodePtr<PatNode>> children;
  NodePtr<PathNode> path;
  NodePtr<ExprNode> expr;  // Lit, Const

  // A pattern with `|` alternatives, a leading `|` allowed ("expected pattern").
  static ParseResult<PatNode> parse(ParseCursor& cursor);
  // One alternative, as a closure parameter is.
  static ParseResult<PatNode> parse_single(ParseCursor& cursor);
};

// `PatNode::parse` giving the shared node, as containing nodes hold it.
ParseResult<NodePtr<PatNode>> parse_shared_pat(ParseCursor& cursor);

}  // namespace vakto
