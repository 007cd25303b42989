#pragma once
// Prints a whole expanded file: the printer's fixed spacing, with a line break
// after each top-level `;`, attribute and brace group that ends an item, so
// that every item and expansion starts a line of its own.
#include <string>

#include "platform/tokens/token.h"

namespace vakto::driver {

std::string print_source(const TokenStream& file);

}  // namespace vakto::driver
