#pragma once
// Which of a definition's type parameters a field's type uses.
#include <cstdint>
#include <vector>

#include "platform/syntax/generics.h"
#include "platform/syntax/type.h"

namespace vakto {

struct TypeParamUse {
  std::vector<uint32_t> params;  // indices into the parameter list, ascending
  bool has_macro = false;        // a macro in type position, somewhere in the type
};

// A parameter is used when an identifier spelled like its name occurs anywhere
// in the type (a path segment, an argument, an array length...); the
// identifier of a lifetime never counts. A macro in type position may expand
// to anything, so it uses every parameter.
TypeParamUse used_type_params(const TypeNode& type, const std::vector<const GenericParamNode*>& type_params);

// True when a macro invocation stands in type position anywhere in `type`.
bool type_has_macro(const TypeNode& type);

}  // namespace vakto
