#pragma once
// A run of consecutive trees of one token stream, shared rather than copied.
// Every syntax node keeps the slice it was parsed from and prints itself back
// by appending it, so the output carries the input's tokens and spans.
//
// One node can end inside a token: in `a.0.1` the lexer gives `0.1` as one
// float, and the inner access `a.0` ends with its first half. Such a slice
// holds the replacement for its last tree.
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/tokens/token.h"

namespace vakto {

struct TokenSlice {
  std::shared_ptr<const TokenStream> stream;
  uint32_t begin = 0;
  uint32_t end = 0;
  std::optional<TokenTree> last_override;

  bool empty() const { return begin == end; }
  size_t size() const { return end - begin; }
  const TokenTree& at(size_t i) const {
    if (last_override && begin + i + 1 == end) return *last_override;
    return (*stream)[begin + i];
  }
  const TokenTree& front() const { return at(0); }
  const TokenTree& back() const { return at(size() - 1); }

  void append_to(TokenStream& out) const;
  TokenStream to_token_stream() const;
  // The first tree's span joined with the last one's; the call site when empty.
  Span span() const;
};

// A slice holding exactly `stream`.
TokenSlice slice_of(TokenStream stream);

}  // namespace vakto
