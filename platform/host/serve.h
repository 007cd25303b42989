#pragma once
// The library's side of a run function: it answers one call of the host.
#include "platform/host/abi.h"
#include "platform/tokens/token.h"

namespace vakto {

using EntryFunction = TokenStream (*)(const TokenStream& input);

// Decodes the input, runs `entry` on the calling thread with a connection
// to the host installed, and delivers the encoded output. A `Panic` is
// delivered with its text, an allocation failure as a panic with the text
// "out of memory", any other exception without a text; either way no output
// tokens are delivered. Returns without delivering anything only when
// the configuration is not one this library understands or has no `deliver`.
void serve(const vakto_run_config* config, EntryFunction entry) noexcept;

}  // namespace vakto
