/*
 * Writes an impl whose method takes `self` by value, matches it apart, folds each field and builds
 * the value again from the results. Every fold ends in `?`, so the first error returns before the
 * value is rebuilt.
 */
#include "src/type_foldable/type_foldable.h"

#include "platform/builder/quote.h"
#include "platform/derive/arms.h"
#include "platform/derive/emit.h"
#include "platform/derive/tcx_lifetime.h"
#include "platform/derive/token_pieces.h"

namespace vakto {

TokenStream fold_field_expr(const FieldBinding& binding) {
  return try_global_call({"vakto_middle", "ty", "fold", "TypeFoldable", "try_fold_with"},
                         {binding.ident, call_site_ident("__folder")});
}

TokenStream derive_type_foldable(DeriveShape& shape) {
  add_tcx_lifetime_unless_declared(shape);
  shape_set_bound_mode(shape, BoundMode::TypeParams);
  // The method owns `self` and folding consumes each field, so bindings must move. The style has
  // to be set before the arms are made.
  shape_set_bind_style(shape, [](const FieldBinding&) { return BindStyle::ByMove; });
  TokenStream arms = shape_arms_rebuilding(shape, fold_field_expr);
  return shape_emit_bound_impl(
      shape, quote<"::vakto_middle::ty::fold::TypeFoldable<'tcx>">(),
      quote<"fn try_fold_with<__F: ::vakto_middle::ty::fold::FallibleTypeFolder<'tcx>>"
            "(self, __folder: &mut __F) -> Result<Self, __F::Error> { Ok(match self { #arms }) }">({{"arms", arms}}));
}

}  // namespace vakto
