#pragma once
// Generic parameters and where clauses: `<'a: 'b, T: Clone = u8, const N: usize>`
// and `where T: Trait, 'a: 'b, for<'x> F: Fn(&'x T)`.
#include <optional>
#include <vector>

#include "platform/syntax/attribute.h"
#include "platform/syntax/node.h"
#include "platform/syntax/type.h"

namespace vakto {

enum class GenericParamKind : uint8_t { Lifetime, Type, Const };

struct GenericParamNode : SyntaxNode {
  GenericParamKind kind = GenericParamKind::Type;
  ArenaVector<AttributeNode> attrs;
  std::optional<LifetimeNode> lifetime;         // Lifetime
  Ident ident;                                  // Type, Const: the name
  std::optional<Ident> const_token;             // Const
  std::optional<Punct> colon;                   // when `:` is written
  SeparatedList<LifetimeNode> lifetime_bounds;  // Lifetime: `'a: 'b + 'c`
  SeparatedList<TypeParamBound> bounds;         // Type
  NodePtr<TypeNode> const_type;                 // Const
  std::optional<Punct> eq;                      // when a default is written
  NodePtr<TypeNode> default_type;               // Type
  NodePtr<ExprNode> default_value;              // Const

  static ParseResult<GenericParamNode> parse(ParseCursor& cursor);
  // The name: the lifetime's identifier for a lifetime parameter.
  const Ident& name() const { return lifetime ? lifetime->ident : ident; }
};

enum class WherePredicateKind : uint8_t { Type, Lifetime };

struct WherePredicateNode : SyntaxNode {
  WherePredicateKind kind = WherePredicateKind::Type;
  ArenaVector<LifetimeNode> for_lifetimes;  // Type: `for<'a>`
  NodePtr<TypeNode> bounded_type;           // Type
  std::optional<LifetimeNode> lifetime;     // Lifetime
  Punct colon;
  SeparatedList<TypeParamBound> bounds;         // Type
  SeparatedList<LifetimeNode> lifetime_bounds;  // Lifetime

  static ParseResult<WherePredicateNode> parse(ParseCursor& cursor);
};

struct WhereClauseNode : SyntaxNode {
  Ident where_token;
  SeparatedList<WherePredicateNode> predicates;

  // `where` and predicates up to the first token that cannot start one.
  static ParseResult<WhereClauseNode> parse(ParseCursor& cursor);
};

struct GenericsNode : SyntaxNode {
  std::optional<Punct> lt;
  SeparatedList<GenericParamNode> params;
  std::optional<Punct> gt;
  std::optional<WhereClauseNode> where_clause;

  // The `<...>` list when one is written; reads no where clause (the
  // definitions that own generics read it where their grammar puts it).
  // `tokens` covers the `<...>` list only.
  static ParseResult<GenericsNode> parse(ParseCursor& cursor);
  // Reads a where clause into `where_clause` when one follows.
  ParseStatus parse_where_clause(ParseCursor& cursor);

  bool empty() const { return params.empty() && !lt; }
  std::vector<const GenericParamNode*> lifetimes() const;
  std::vector<const GenericParamNode*> type_params() const;
};

}  // namespace vakto
