#pragma once
// The field attributes of the `Subdiagnostic` derive: `skip_arg`,
// `primary_span`, `applicability` and `suggestion_part`. They fill the arm's
// slots and format prelude and give the code that each attribute adds.
#include "platform/derive/shape.h"
#include "src/diagnostics/subdiagnostic/arm_state.h"

namespace vakto::diagnostics {

// The code of all of the field's attributes in order, each run once per
// present value of an optional or list field. A failed attribute leaves its
// error tokens in its place; the other attributes go on.
TokenStream emit_field_attributes(SubdiagnosticArmState& state, const FieldBinding& binding,
                                  const KindSummary& summary);

}  // namespace vakto::diagnostics
