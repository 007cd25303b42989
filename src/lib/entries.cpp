/*
 * Defines the entry functions as stubs that ignore their input and stop the expansion with a
 * panic.
 */
#include "src/lib/entries.h"

#include "platform/host/panic.h"

namespace vakto::entries {

namespace {
// `[[noreturn]]` lets the stub bodies below do without a return statement.
[[noreturn]] TokenStream not_built(const char* name) {
  panic(std::string("the macro `") + name + "` is not built yet");
}
}  // namespace

// One argument gives both the function name and the message text, so `Lift` reports "the macro
// `Lift` is not built yet".
#define VAKTO_NOT_BUILT(name) \
  TokenStream name(const TokenStream&) { not_built(#name); }
VAKTO_NOT_BUILT(vakto_queries)
VAKTO_NOT_BUILT(symbols)
VAKTO_NOT_BUILT(newtype_index)
VAKTO_NOT_BUILT(fluent_messages)
VAKTO_NOT_BUILT(HashStable)
VAKTO_NOT_BUILT(HashStable_Generic)
VAKTO_NOT_BUILT(Decodable)
VAKTO_NOT_BUILT(Encodable)
VAKTO_NOT_BUILT(TyDecodable)
VAKTO_NOT_BUILT(TyEncodable)
VAKTO_NOT_BUILT(MetadataDecodable)
VAKTO_NOT_BUILT(MetadataEncodable)
VAKTO_NOT_BUILT(TypeFoldable)
VAKTO_NOT_BUILT(TypeVisitable)
VAKTO_NOT_BUILT(Lift)
VAKTO_NOT_BUILT(Diagnostic)
VAKTO_NOT_BUILT(LintDiagnostic)
VAKTO_NOT_BUILT(Subdiagnostic)
#undef VAKTO_NOT_BUILT

}  // namespace vakto::entries
