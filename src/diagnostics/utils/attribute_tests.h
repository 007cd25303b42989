#pragma once
// Small tests on the attributes that the diagnostic derives read.
#include "platform/syntax/item.h"

namespace vakto::diagnostics {

// An attribute named `doc` by the last segment of its path, in any form: every
// doc comment reaches a derive as one.
inline bool is_doc_attribute(const AttributeNode& attribute) { return attribute.name() == "doc"; }

inline bool has_no_attributes(const FieldNode& field) { return field.attrs.empty(); }

}  // namespace vakto::diagnostics
