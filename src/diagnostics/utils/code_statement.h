#pragma once
// The statement that binds a suggestion's code identifier to its formatted
// code text or texts, from the `code` item of a suggestion attribute
// (`code = "..."` or, where lists are allowed, `code("...", "...")`).
#include "platform/syntax/attribute.h"
#include "src/diagnostics/utils/field_binding_map.h"

namespace vakto::diagnostics {

// With lists allowed: `let CODE = [format!(..), ..].into_iter();`; without:
// `let CODE = format!(..);`, or `let CODE = String::new();` when the item
// gives no string. Problems of the item's form and unknown fields in its
// templates are reported as they are met; a statement is always built from
// what is left.
TokenStream build_code_statement(const Ident& code_ident, const MetaNode& code_item, const FieldBindingMap& fields,
                                 bool list_allowed);

// `let CODE = std::iter::empty();`, for a suggestion that gives no code item.
TokenStream build_empty_code_statement(const Ident& code_ident);

}  // namespace vakto::diagnostics
