/*
 * Stops an expansion of `LintDiagnostic` with a panic naming the macro.
 */
#include "src/lib/entries.h"
#include "src/lib/not_built.h"

namespace vakto::entries {

TokenStream LintDiagnostic(const TokenStream&) { not_built("LintDiagnostic"); }

}  // namespace vakto::entries
