/*
 * Keeps the repetition report out of the slot template, so one plain function serves slots of
 * every value type.
 */
#include "src/diagnostics/utils/spanned_slot.h"

#include "src/diagnostics/error/derive_error.h"

namespace vakto::diagnostics {

void report_repeated_store(Span repeated, Span first) {
  HostDiagnostic diagnostic = error_at(repeated, "specified multiple times");
  diagnostic.note(first, "previously specified here");
  diagnostic.emit();
}

}  // namespace vakto::diagnostics
