#pragma once
// The frame every derive entry runs: parse the definition, see it as a
// DeriveShape, run the derive's body. A definition that does not parse, and a
// union, come back as compile-error tokens; the body never sees either.
#include "platform/derive/shape.h"

namespace vakto::entries {

using DeriveBody = TokenStream (*)(DeriveShape& shape);

TokenStream run_derive_frame(const TokenStream& input, DeriveBody body);

}  // namespace vakto::entries
