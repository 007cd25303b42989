#pragma once
// A run of consecutive trees of one token stream, pointed at rather than
// copied. Every syntax node keeps the slice it was parsed from and prints
// itself back by appending it, so the output carries the input's tokens and
// spans. The trees stay where they are for as long as the expansion runs
// (a parse cursor reads trees that do not move, see cursor.h).
//
// One node can end inside a token: in `a.0.1` the lexer gives `0.1` as one
// float, and the inner access `a.0` ends with its first half. Such a slice
// points at the replacement for its last tree.
#include <cstdint>

#include "platform/tokens/token.h"

namespace vakto {

struct TokenSlice {
  const TokenTree* trees = nullptr;
  uint32_t count = 0;
  const TokenTree* last_override = nullptr;

  bool empty() const { return count == 0; }
  size_t size() const { return count; }
  const TokenTree& at(size_t i) const {
    if (last_override && i + 1 == count) return *last_override;
    return trees[i];
  }
  const TokenTree& front() const { return at(0); }
  const TokenTree& back() const { return at(size() - 1); }

  // Makes `tree` (kept in the arena) the slice's last tree.
  void override_last(const TokenTree& tree);
  void append_to(TokenStream& out) const;
  TokenStream to_token_stream() const;
  // The first tree's span joined with the last one's; the call site when empty.
  Span span() const;
};

// A slice holding exactly the trees of `stream`, copied into the arena.
TokenSlice slice_of(const TokenStream& stream);

}  // namespace vakto
