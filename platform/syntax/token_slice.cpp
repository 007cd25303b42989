/*
 * Prints slices back into streams and makes slices from streams. A slice only points at its trees,
 * so a replacement last tree is copied to the arena to outlive the caller's.
 */
#include "platform/syntax/token_slice.h"

#include "platform/tokens/arena.h"

namespace vakto {

void TokenSlice::override_last(const TokenTree& tree) {
  TokenTree* kept = current_arena().allocate_array<TokenTree>(1);
  *kept = tree;
  last_override = kept;
}

void TokenSlice::append_to(TokenStream& out) const {
  // Has to come first, since `count - 1` below would wrap around at zero.
  if (empty()) return;
  if (!last_override) return out.append(TokenView(trees, count));
  out.append(TokenView(trees, count - 1));
  out.push(*last_override);
}

TokenStream TokenSlice::to_token_stream() const {
  TokenStream out;
  out.reserve(size());
  append_to(out);
  return out;
}

Span TokenSlice::span() const {
  if (empty()) return Span::call_site();
  Span first = span_of(front());
  if (size() == 1) return first;
  return first.join(span_of(back()));
}

TokenSlice slice_of(const TokenStream& stream) {
  TokenView kept = copy_to_arena(stream);
  return TokenSlice{kept.data(), static_cast<uint32_t>(kept.size()), nullptr};
}

}  // namespace vakto
