/*
 * Walks token trees with an explicit stack to find their deepest printed nesting, then adds the
 * depth around an invocation to decide whether its expansion fits.
 */
#include "host/delimiter_depth.h"

#include <algorithm>
#include <vector>

#include "platform/lex/lexer.h"

namespace vakto::driver {

size_t delimiter_depth(TokenView stream) {
  struct Level {
    const TokenTree* next;
    const TokenTree* end;
    size_t depth;  // of the trees in this level
  };
  std::vector<Level> stack;
  Level level{stream.begin(), stream.end(), 0};
  size_t deepest = 0;
  for (;;) {
    if (level.next == level.end) {
      if (stack.empty()) return deepest;
      level = stack.back();
      stack.pop_back();
      continue;
    }
    // Stepping past the group before its level is saved makes the walk resume at the next sibling,
    // not enter the group again.
    const Group* group = get_if<Group>(level.next++);
    if (!group) continue;
    size_t inner = level.depth + (group->delimiter == Delimiter::None ? 0 : 1);
    deepest = std::max(deepest, inner);
    TokenView trees = group->inner();
    // An empty group was counted just above, so `()` still gives 1.
    if (trees.empty()) continue;
    stack.push_back(level);
    level = {trees.begin(), trees.end(), inner};
  }
}

std::optional<std::string> too_deep_expansion(std::string_view macro, TokenView expansion, size_t depth) {
  // A sum equal to the limit still fits.
  if (depth + delimiter_depth(expansion) <= kMaxGroupDepth) return std::nullopt;
  return "expansion of `" + std::string(macro) + "` nests delimiters more than " + std::to_string(kMaxGroupDepth) +
         " levels deep";
}

}  // namespace vakto::driver
