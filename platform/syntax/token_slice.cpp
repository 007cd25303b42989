/*
 * Builds shared slices of a token stream and copies their trees back out, going through at() so
 * that a replaced last tree is respected.
 */
#include "platform/syntax/token_slice.h"

namespace vakto {

void TokenSlice::append_to(TokenStream& out) const {
  for (size_t i = 0; i < size(); ++i) out.push(at(i));
}

TokenStream TokenSlice::to_token_stream() const {
  TokenStream out;
  out.reserve(size());
  append_to(out);
  return out;
}

Span TokenSlice::span() const {
  // Needed before back(), whose index size() - 1 would wrap around on an empty slice.
  if (empty()) return Span::call_site();
  Span first = span_of(front());
  if (size() == 1) return first;
  return first.join(span_of(back()));
}

TokenSlice slice_of(TokenStream stream) {
  // Read before the stream is moved into the shared pointer.
  auto size = static_cast<uint32_t>(stream.size());
  return TokenSlice{std::make_shared<const TokenStream>(std::move(stream)), 0, size, std::nullopt};
}

}  // namespace vakto
