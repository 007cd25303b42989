#pragma once
#include "platform/syntax/node.h"
#include "platform/syntax/type.h"

namespace vakto {

enum class VisibilityKind : uint8_t {
  Inherited,   // nothing written
  Public,      // pub
  Restricted,  // pub(crate), pub(self), pub(super), pub(in path)
};

struct VisibilityNode : SyntaxNode {
  VisibilityKind kind = VisibilityKind::Inherited;
  PathNode path;  // Restricted: `crate`, `self`, `super` or the path after `in`

  // Reads nothing when no visibility is written. `pub (A, B)` in a tuple
  // field is `pub` followed by a tuple type.
  static ParseResult<VisibilityNode> parse(ParseCursor& cursor);
  bool empty() const { return kind == VisibilityKind::Inherited; }
};

}  // namespace vakto
