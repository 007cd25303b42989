#pragma once
// The bounds that the impl wrapper adds for the type parameters that fields
// use.
#include "platform/derive/impl_header.h"
#include "platform/derive/shape.h"

namespace vakto {

// Walks the variants in order and in each the bindings in order, appending
// `<field type> : <trait>` (under BoundMode::Both, for a field that uses a
// type parameter) and then `<P> : <trait>` for each parameter the field uses,
// in declaration order. A type already bounded in the walk, compared by its
// tokens, is not bounded again.
void append_field_bounds(WhereClauseBuilder& where, const DeriveShape& shape, const TokenStream& trait);

}  // namespace vakto
