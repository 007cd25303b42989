#pragma once
// How deeply the delimiters of a token stream nest once it is printed, so that
// the driver can tell whether printed output would lex again.
#include <cstddef>

#include "platform/tokens/token.h"

namespace vakto::driver {

// The most groups that stand one inside another in `stream`: 0 without
// groups, 1 for `a (b) c`, 2 for `[()]`. An invisible group prints without
// delimiters and adds no level. One pass without recursion, so any depth
// is measured.
size_t delimiter_depth(TokenView stream);

}  // namespace vakto::driver
