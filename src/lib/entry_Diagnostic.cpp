/*
 * Expands `Diagnostic` by handing the parsed definition to `derive_diagnostic` through the shared
 * derive frame.
 */
#include "src/diagnostics/diagnostic/diagnostic_derive.h"
#include "src/lib/derive_frame.h"
#include "src/lib/entries.h"

namespace vakto::entries {

TokenStream Diagnostic(const TokenStream& input) { return run_derive_frame(input, diagnostics::derive_diagnostic); }

}  // namespace vakto::entries
