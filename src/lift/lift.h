#pragma once
// `Lift`: moves a value into the type context of the lifetime `'__lifted`,
// field by field.
#include "platform/derive/shape.h"

namespace vakto {

TokenStream derive_lift(DeriveShape& shape);
// `__tcx.lift(__binding_<i>)?`
TokenStream lift_field_expr(const FieldBinding& binding);
// The lifted type: the definition's name and type arguments with `'tcx` as
// `'__lifted` and each type argument `T` as `T::Lifted`.
TokenStream lifted_type(const DeriveShape& shape);

}  // namespace vakto
