#pragma once
// The definitions that derives receive: structs (named, tuple or unit
// fields), enums and unions, with fields and variants.
#include <optional>
#include <vector>

#include "platform/syntax/attribute.h"
#include "platform/syntax/generics.h"
#include "platform/syntax/node.h"
#include "platform/syntax/type.h"
#include "platform/syntax/visibility.h"

namespace vakto {

struct FieldNode : SyntaxNode {
  ArenaVector<AttributeNode> attrs;
  VisibilityNode vis;
  std::optional<Ident> ident;  // empty for a positional field
  std::optional<Punct> colon;
  TypeNode type;

  static ParseResult<FieldNode> parse_named(ParseCursor& cursor);
  static ParseResult<FieldNode> parse_unnamed(ParseCursor& cursor);
};

enum class FieldsStyle : uint8_t { Named, Unnamed, Unit };

struct FieldsNode : SyntaxNode {
  FieldsStyle style = FieldsStyle::Unit;
  std::optional<Group> group;  // the braces or parentheses
  SeparatedList<FieldNode> fields;

  // `{ a: A, ... }`, `( A, ... )`, or nothing (a unit).
  static ParseResult<FieldsNode> parse(ParseCursor& cursor);
  size_t size() const { return fields.size(); }
  bool empty() const { return fields.empty(); }
};

struct VariantNode : SyntaxNode {
  ArenaVector<AttributeNode> attrs;
  Ident ident;
  FieldsNode fields;
  std::optional<Punct> eq;
  NodePtr<ExprNode> discriminant;

  static ParseResult<VariantNode> parse(ParseCursor& cursor);
};

enum class ItemKind : uint8_t { Struct, Enum, Union };

struct ItemNode : SyntaxNode {
  ArenaVector<AttributeNode> attrs;
  VisibilityNode vis;
  ItemKind kind = ItemKind::Struct;
  Ident keyword;  // `struct`, `enum` or `union`
  Ident ident;
  GenericsNode generics;                // with the where clause, wherever it was written
  FieldsNode fields;                    // Struct, Union
  std::optional<Group> variants_group;  // Enum: the braces
  SeparatedList<VariantNode> variants;  // Enum
  std::optional<Punct> semi;            // after a unit or tuple struct

  // Outer attributes, visibility, `struct`/`enum`/`union`, name, generics,
  // where clause and body; "expected one of: `struct`, `enum`, `union`".
  static ParseResult<ItemNode> parse(ParseCursor& cursor);
};

}  // namespace vakto
