#pragma once
// Fresh `__code_N` identifiers that bind suggestion texts in generated code.
// N comes from a per-thread counter that starts at 0 and is never reset, so
// the numbers of one expansion depend on what ran before it on its thread.
#include "platform/tokens/token.h"

namespace vakto::diagnostics {

// `__code_` and this thread's counter, at the call site; advances the counter.
Ident fresh_code_ident();

}  // namespace vakto::diagnostics
