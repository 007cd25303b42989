#pragma once
// Parameters and predicates that derives add to their impls, made from code
// the derive writes. Such code always parses; a failure is a bug in the
// derive, so it panics.
#include <string_view>

#include "platform/syntax/generics.h"

namespace vakto {

// `'tcx`, `__D: ::vakto_serialize::Decoder`, ... at the call site.
GenericParamNode generic_param_from(std::string_view code);
// `__CTX: crate::HashStableContext`, ... at the call site.
WherePredicateNode where_predicate_from(std::string_view code);

}  // namespace vakto
