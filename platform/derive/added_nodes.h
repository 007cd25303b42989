#pragma once
// Parameters and predicates that derives add to their impls, made from code
// the derive writes. Such code always parses; a failure is a bug in the
// derive, so it panics.
#include <string_view>

#include "platform/builder/quote.h"
#include "platform/syntax/generics.h"

namespace vakto {

// The node that `tokens` (quoted from `code`) parse to.
GenericParamNode parse_added_generic_param(const TokenStream& tokens, std::string_view code);
WherePredicateNode parse_added_where_predicate(const TokenStream& tokens, std::string_view code);

// `'tcx`, `__D: ::vakto_serialize::Decoder`, ... at the call site.
template <TemplateText Code>
GenericParamNode generic_param_from() {
  return parse_added_generic_param(quote<Code>(), Code.view());
}

// `__CTX: crate::HashStableContext`, ... at the call site.
template <TemplateText Code>
WherePredicateNode where_predicate_from() {
  return parse_added_where_predicate(quote<Code>(), Code.view());
}

}  // namespace vakto
