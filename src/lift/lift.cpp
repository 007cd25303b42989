#include "src/lift/lift.h"

#include "platform/builder/quote.h"
#include "platform/derive/added_nodes.h"
#include "platform/derive/arms.h"
#include "platform/derive/emit.h"
#include "platform/derive/impl_header.h"
#include "platform/derive/tcx_lifetime.h"
#include "platform/derive/token_pieces.h"

namespace vakto {

// The closing `?` leaves the generated `lift_to_tcx` early on `None`, so the enclosing `Some` is
// reached only when every field has lifted.
TokenStream lift_field_expr(const FieldBinding& binding) {
  return TokenStream{call_site_ident("__tcx"), call_site_punct('.'), call_site_ident("lift"),
                     call_site_args({binding.ident}, false), call_site_punct('?')};
}

TokenStream lifted_type(const DeriveShape& shape) {
  const ItemNode& item = *shape.item;
  TokenStream out{item.ident};
  print_type_generics(out, item.generics, [](TokenStream& arg, const GenericParamNode& param) {
    switch (param.kind) {
      case GenericParamKind::Lifetime:
        if (is_tcx_lifetime(param)) {
          quote_into<"'__lifted">(arg);
        } else {
          param.lifetime->to_tokens(arg);
        }
        break;
      case GenericParamKind::Type: quote_into<"#name::Lifted">(arg, {{"name", param.ident}}); break;
      case GenericParamKind::Const:
        // A const argument has no lifted form; it stays as it is.
        arg.push(param.ident);
        break;
    }
  });
  return out;
}

TokenStream derive_lift(DeriveShape& shape) {
  shape_set_bound_mode(shape, BoundMode::TypeParams);
  shape_set_bind_style(shape, [](const FieldBinding&) { return BindStyle::ByMove; });
  TokenStream lifted = lifted_type(shape);
  TokenStream arms = shape_arms_rebuilding(shape, lift_field_expr);
  shape_add_extra_generic(shape, generic_param_from<"'__lifted">());
  return shape_emit_bound_impl(
      shape, quote<"::vakto_middle::ty::Lift<'__lifted>">(),
      quote<"type Lifted = #lifted; fn lift_to_tcx(self, __tcx: ::vakto_middle::ty::TyCtxt<'__lifted>) "
            "-> Option<#lifted> { Some(match self { #arms }) }">({{"lifted", lifted}, {"arms", arms}}));
}

}  // namespace vakto
