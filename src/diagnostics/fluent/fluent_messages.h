#pragma once
// The body of `fluent_messages`: reads the listed Fluent resources and emits
// the module `fluent_generated` with the resource list, one constant per
// message, one per distinct attribute identifier, and the `_subdiag` defaults.
// Problems are reported to the host as they are found; the expansion goes on.
#include "platform/tokens/token.h"

namespace vakto::fluent_macro {

TokenStream expand_fluent_messages(const TokenStream& input);

}  // namespace vakto::fluent_macro
