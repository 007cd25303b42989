#pragma once
// `TypeFoldable`: rebuilds a value from its folded fields.
#include "platform/derive/shape.h"

namespace vakto {

TokenStream derive_type_foldable(DeriveShape& shape);
// `::vakto_middle::ty::fold::TypeFoldable::try_fold_with(__binding_<i>, __folder)?`
TokenStream fold_field_expr(const FieldBinding& binding);

}  // namespace vakto
