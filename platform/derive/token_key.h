#pragma once
// A text that two token sequences share exactly when their tokens are equal:
// delimiters (the invisible one too), identifiers with their raw mark,
// punctuation characters and literals as written. Spans and spacing are left
// out: the host marks a `>` joint when a `,` follows it, and the same type
// written before a `,` or before a `}` is still the same type.
#include <string>

#include "platform/tokens/token.h"

namespace vakto {

std::string token_key(const TokenStream& tokens);

}  // namespace vakto
