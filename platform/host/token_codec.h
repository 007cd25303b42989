#pragma once
// The serialised form in which token streams cross the host interface. It is
// built for speed: one pass each way, no per-token allocation beyond the
// tokens themselves, no recursion (nesting depth costs heap, not stack).
//
// Layout (integers are 32-bit, in the machine's byte order; both sides run in
// one process):
//   stream := count tree*            count = number of trees
//   tree   := tag payload
//   tag    := bits 0-1 kind (0 group, 1 ident, 2 punct, 3 literal), then
//     group:   bits 2-3 delimiter (Delimiter's value)     payload: span count tree*
//     ident:   bit 2 raw, bits 3-7 short length           payload: span [length] text
//     punct:   bit 2 joint                                payload: char span
//     literal: bits 3-7 short length                      payload: span [length] text
// A short length of 31 means that a 32-bit length follows the span; any other
// value is the text's length itself.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/host/byte_buffer.h"
#include "platform/tokens/token.h"

namespace vakto {

// Appends the serialised form of `stream` to `out`.
void encode_tokens(TokenView stream, ByteBuffer& out);
void encode_tokens(TokenView stream, std::string& out);
std::string encode_tokens(TokenView stream);

// Reads back a whole buffer; empty when it is not one serialised stream.
// The trees' groups are made in the thread's token arena, and so is a copy
// of the buffer, which their texts point into.
std::optional<TokenStream> decode_tokens(std::string_view buffer);
// The same without the copy: the texts point into `buffer`, which must
// outlive the trees.
std::optional<TokenStream> decode_tokens_borrowing(std::string_view buffer);

}  // namespace vakto
