#pragma once
// Attributes (`#[path ...]`, `#![path ...]`, and doc comments, which reach a
// macro in that form) and their content read as meta items.
#include <optional>
#include <vector>

#include "platform/syntax/literal.h"
#include "platform/syntax/node.h"
#include "platform/syntax/type.h"

namespace vakto {

struct MetaNode;

// One element of a meta list: a meta item or a literal.
struct NestedMetaNode : SyntaxNode {
  NodePtr<MetaNode> meta;              // set for a meta item
  std::optional<LiteralNode> literal;  // set for a literal

  bool is_meta() const { return meta != nullptr; }
  static ParseResult<NestedMetaNode> parse(ParseCursor& cursor);
};

enum class MetaKind : uint8_t { Path, List, NameValue };

// `path`, `path(nested, ...)` or `path = literal`.
struct MetaNode : SyntaxNode {
  MetaKind kind = MetaKind::Path;
  PathNode path;
  std::optional<Group> list_group;       // List: the parentheses
  SeparatedList<NestedMetaNode> nested;  // List
  std::optional<Punct> eq;               // NameValue
  std::optional<LiteralNode> value;      // NameValue

  static ParseResult<MetaNode> parse(ParseCursor& cursor);
  // The identifier of the path's last segment.
  const Ident& name() const { return path.last_segment().ident; }
};

enum class AttrStyle : uint8_t { Outer, Inner };

struct AttributeNode : SyntaxNode {
  AttrStyle style = AttrStyle::Outer;
  Punct pound;
  std::optional<Punct> bang;  // Inner
  Group brackets{Delimiter::Bracket, TokenStream{}, Span{}};
  PathNode path;
  TokenSlice args;  // what follows the path inside the brackets

  // `#[...]`; "expected square brackets" when `#` is not followed by one.
  static ParseResult<AttributeNode> parse_outer(ParseCursor& cursor);
  // `#![...]`.
  static ParseResult<AttributeNode> parse_inner(ParseCursor& cursor);

  // The identifier of the path's last segment: `doc` for `#[doc = ".."]`.
  const Ident& name() const { return path.last_segment().ident; }
  // The whole content (path and what follows) read as one meta item.
  ParseResult<MetaNode> parse_meta() const;
};

// Every outer attribute at the cursor: `#` followed by a bracket group.
ParseResult<ArenaVector<AttributeNode>> parse_outer_attributes(ParseCursor& cursor);
// Every inner attribute at the cursor: `#`, `!` and a bracket group.
ParseResult<ArenaVector<AttributeNode>> parse_inner_attributes(ParseCursor& cursor);

}  // namespace vakto
