#pragma once
// The lifetime `'tcx` that the type-context derives name in their impls.
#include "platform/derive/shape.h"

namespace vakto {

// A lifetime parameter whose identifier is `tcx`.
bool is_tcx_lifetime(const GenericParamNode& param);

// Adds the impl parameter `'tcx` unless the definition's own parameter list
// declares it (its where clause and fields are not searched).
void add_tcx_lifetime_unless_declared(DeriveShape& shape);

}  // namespace vakto
