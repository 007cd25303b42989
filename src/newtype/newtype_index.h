#pragma once
// `newtype_index!`: declares a bounded `u32` index type with its constructors,
// conversions, trait impls and named constants.
#include "platform/tokens/token.h"

namespace vakto::newtype {

// The expansion of one invocation. A declaration that does not parse becomes
// the compile-error tokens of its syntax error; a malformed or repeated
// `max` or `debug_format` option panics.
TokenStream expand_newtype_index(const TokenStream& input);

}  // namespace vakto::newtype
