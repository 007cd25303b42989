/*
 * Scans the definition's own parameters and adds `'tcx` when absent, because Rust rejects a
 * lifetime declared twice in one parameter list.
 */
#include "platform/derive/tcx_lifetime.h"

#include "platform/derive/added_nodes.h"

namespace vakto {

bool is_tcx_lifetime(const GenericParamNode& param) {
  return param.kind == GenericParamKind::Lifetime && param.lifetime->ident.is("tcx");
}

void add_tcx_lifetime_unless_declared(DeriveShape& shape) {
  for (const GenericParamNode& param : shape.item->generics.params) {
    if (is_tcx_lifetime(param)) return;
  }
  shape_add_extra_generic(shape, generic_param_from<"'tcx">());
}

}  // namespace vakto
