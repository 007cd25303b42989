#pragma once
#include <string>

#include "platform/syntax/node.h"

namespace vakto {

// `'a`: an apostrophe joint with an identifier.
struct LifetimeNode : SyntaxNode {
  Punct apostrophe;
  Ident ident;

  // "expected lifetime".
  static ParseResult<LifetimeNode> parse(ParseCursor& cursor);
  // The name without the apostrophe: "a" for `'a`.
  std::string_view name() const { return ident.text(); }
};

}  // namespace vakto
