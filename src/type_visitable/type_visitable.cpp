/*
 * Writes an impl that matches on `*self` and runs one visit statement per binding. A break leaves
 * the method through `?`; if none occurs, or there are no fields, the method ends with
 * `Continue(())`.
 */
#include "src/type_visitable/type_visitable.h"

#include "platform/builder/quote.h"
#include "platform/derive/arms.h"
#include "platform/derive/emit.h"
#include "platform/derive/tcx_lifetime.h"
#include "platform/derive/token_pieces.h"

namespace vakto {

TokenStream visit_field_stmt(const FieldBinding& binding) {
  TokenStream stmt = try_global_call({"vakto_middle", "ty", "visit", "TypeVisitable", "visit_with"},
                                     {binding.ident, call_site_ident("__visitor")});
  // The `;` discards the value that `?` yields, so the statements of several fields can follow one
  // another.
  stmt.push(call_site_punct(';'));
  return stmt;
}

TokenStream derive_type_visitable(DeriveShape& shape) {
  add_tcx_lifetime_unless_declared(shape);
  shape_set_bound_mode(shape, BoundMode::TypeParams);
  TokenStream arms = shape_arms_per_binding(shape, visit_field_stmt);
  return shape_emit_bound_impl(
      shape, quote<"::vakto_middle::ty::visit::TypeVisitable<'tcx>">(),
      quote<"fn visit_with<__V: ::vakto_middle::ty::visit::TypeVisitor<'tcx>>"
            "(&self, __visitor: &mut __V) -> ::std::ops::ControlFlow<__V::BreakTy> "
            "{ match *self { #arms } ::std::ops::ControlFlow::Continue(()) }">({{"arms", arms}}));
}

}  // namespace vakto
