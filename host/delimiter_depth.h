#pragma once
// How deeply the delimiters of a token stream nest once it is printed, so that
// the driver can tell whether printed output would lex again.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/tokens/token.h"

namespace vakto::driver {

// The most groups that stand one inside another in `stream`: 0 without
// groups, 1 for `a (b) c`, 2 for `[()]`. An invisible group prints without
// delimiters and adds no level. One pass without recursion, so any depth
// is measured.
size_t delimiter_depth(TokenView stream);

// The error at the invocation when the expansion of `macro` would stand
// inside `depth` groups of a file and nest deeper there than the lexer
// takes, so that the printed file would not lex again; empty when it fits.
std::optional<std::string> too_deep_expansion(std::string_view macro, TokenView expansion, size_t depth);

}  // namespace vakto::driver
