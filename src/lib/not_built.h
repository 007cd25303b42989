#pragma once
// The body of an entry whose macro is not written yet: it stops the expansion
// with a message that names the macro.
#include <string>

#include "platform/host/panic.h"
#include "platform/tokens/token.h"

namespace vakto::entries {

[[noreturn]] inline TokenStream not_built(const char* name) {
  panic(std::string("the macro `") + name + "` is not built yet");
}

}  // namespace vakto::entries
