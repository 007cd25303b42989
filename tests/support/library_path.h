#pragma once
// Where the build puts the macro library and the driver.
#include <string>

namespace vakto::testing {

inline std::string library_path() { return VAKTO_BINARY_DIR "/libvakto_macros.so"; }
inline std::string driver_path() { return VAKTO_BINARY_DIR "/vakto-expand"; }

}  // namespace vakto::testing
