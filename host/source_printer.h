#pragma once
// Prints a whole expanded file for reading: the printer's fixed spacing, with
// each item on a line of its own (a line ends after a `;`, an attribute or a
// brace group that ends an item, and inside a block after a `,` that is not
// within generic arguments or a where clause) and the brace groups that hold
// items or statements, at any depth, opened onto indented lines.
// Only whitespace differs from the printer's output, so the text lexes to
// the same tokens.
#include <string>

#include "platform/tokens/token.h"

namespace vakto::driver {

std::string print_source(TokenView file);

}  // namespace vakto::driver
