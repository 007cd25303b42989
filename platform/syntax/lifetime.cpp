/*
 * Reads an apostrophe and then an identifier, taking both tokens without further tests because
 * `peek_lifetime()` has already looked at them.
 */
#include "platform/syntax/lifetime.h"

namespace vakto {

ParseResult<LifetimeNode> LifetimeNode::parse(ParseCursor& cursor) {
  if (!cursor.peek_lifetime()) return cursor.error("expected lifetime");
  uint32_t start = cursor.mark();
  LifetimeNode node;
  node.apostrophe = get<Punct>(*cursor.next());
  node.ident = get<Ident>(*cursor.next());
  node.tokens = cursor.slice_since(start);
  return node;
}

}  // namespace vakto
