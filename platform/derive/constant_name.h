#pragma once
// The name of the hidden constant that holds a derived impl.
#include "platform/tokens/token.h"

namespace vakto {

// `_DERIVE_`, the trait path as printed, `_FOR_` and the definition's name,
// with every character that cannot continue an identifier turned into `_` and
// runs of `_` collapsed to one. Printing spacing therefore never shows in the
// name. The identifier is at the call site.
Ident hidden_constant_name(const TokenStream& trait_path, const Ident& definition_name);

}  // namespace vakto
