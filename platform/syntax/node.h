#pragma once
// What every syntax node shares: it keeps the token slice it was parsed from,
// prints itself back by appending that slice (input tokens and spans), and
// its span joins the spans of its first and last tokens. Child nodes that
// nodes of the same kind contain are shared, so a copy is cheap.
#include <memory>

#include "platform/syntax/cursor.h"
#include "platform/syntax/token_slice.h"
#include "platform/tokens/arena.h"

namespace vakto {

template <class T>
using NodePtr = std::shared_ptr<const T>;

// The node itself is not made const: a node that is the only owner of a
// child may take the child apart while releasing it (see ExprNode). Nodes
// live in the expansion's arena, like the tokens they point at.
template <class T>
NodePtr<T> share(T node) {
  return std::allocate_shared<T>(ArenaAllocator<T>(), std::move(node));
}

struct SyntaxNode {
  TokenSlice tokens;

  void to_tokens(TokenStream& out) const { tokens.append_to(out); }
  TokenStream to_token_stream() const { return tokens.to_token_stream(); }
  Span span() const { return tokens.span(); }
};

}  // namespace vakto
