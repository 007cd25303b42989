#pragma once
// The common impl wrapper: a hidden constant that holds the derived impl, so
// that the `extern crate` line and the impl's helper names stay out of the
// invoking module.
#include "platform/derive/shape.h"

namespace vakto {

// `#[allow(non_upper_case_globals)] #[doc(hidden)] const <name> : () = {
// extern crate <first segment> ; impl <IG> <trait> for <Name> <TG> <W> { <body> } } ;`
// `trait_path` is a trait bound as the derive writes it (the derives of this
// library always give a path); the `extern crate` line is written when it
// begins with `::`. The shape's added parameters and predicates, and
// the bounds of its mode, go into the impl header.
TokenStream shape_emit_bound_impl(const DeriveShape& shape, const TokenStream& trait_path, const TokenStream& body);

// The template form: `<tokens> gen [unsafe] impl [<params>] <trait> for @ Self
// [where ...] { <body> }`, then more `gen ... impl` blocks or any tokens. Each
// block becomes an impl for the definition, the definition's parameters and
// predicates merged after the template's own; the whole is wrapped in
// `#[allow(non_upper_case_globals)] const <name> : () = { ... } ;`. A
// definition parameter that clashes with a template parameter makes the whole
// output the compile error "Attempted to merge conflicting generic
// parameters: <template's> and <definition's>".
TokenStream shape_emit_impl(const DeriveShape& shape, const TokenStream& impl_template);

}  // namespace vakto
