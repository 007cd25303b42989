/*
 * Parses an optional visibility from a cursor: the keyword first, then a restriction only if the
 * parentheses after it hold one.
 */
#include "platform/syntax/visibility.h"

namespace vakto {

ParseResult<VisibilityNode> VisibilityNode::parse(ParseCursor& c) {
  uint32_t start = c.mark();
  VisibilityNode vis;
  if (!c.eat_keyword("pub")) {
    vis.tokens = c.slice_since(start);
    return vis;
  }
  vis.kind = VisibilityKind::Public;
  if (c.peek_group(Delimiter::Parenthesis)) {
    const Group& group = get<Group>(*c.peek());
    ParseCursor inside(group.inner(), group.span);
    // In `pub (crate::A, B)` the word is not alone, so the group stays unread for the caller to
    // parse as a type.
    bool single_word = inside.remaining() == 1 &&
                       (inside.peek_keyword("crate") || inside.peek_keyword("self") || inside.peek_keyword("super"));
    if (single_word || inside.peek_keyword("in")) {
      c.next();
      vis.kind = VisibilityKind::Restricted;
      inside.eat_keyword("in");
      PARSE_TRY(vis.path, PathNode::parse_mod_style(inside));
      PARSE_CHECK(inside.expect_end());
    }
  }
  vis.tokens = c.slice_since(start);
  return vis;
}

}  // namespace vakto
