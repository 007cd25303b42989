#pragma once
// `TypeVisitable`: visits every field, stopping at the first break.
#include "platform/derive/shape.h"

namespace vakto {

TokenStream derive_type_visitable(DeriveShape& shape);
// `::vakto_middle::ty::visit::TypeVisitable::visit_with(__binding_<i>, __visitor)?;`
TokenStream visit_field_stmt(const FieldBinding& binding);

}  // namespace vakto
