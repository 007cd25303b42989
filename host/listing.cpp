/*
 * Builds the whole listing as one string, macros in the order of the vector; an empty vector gives
 * an empty string.
 */
#include "host/listing.h"

#include "platform/host/abi.h"

namespace vakto::driver {

std::string format_listing(const std::vector<MacroMetadata>& macros) {
  std::string out;
  for (const MacroMetadata& m : macros) {
    out += m.name;
    switch (m.kind) {
      case VAKTO_MACRO_DERIVE: out += " (derive)"; break;
      case VAKTO_MACRO_FUNCTION_LIKE: out += " (function-like)"; break;
      // Any other kind is printed as its number, so the macro still appears.
      default: out += " (kind " + std::to_string(m.kind) + ")";
    }
    // The first helper brings the heading, so none leaves the line without it.
    for (size_t i = 0; i < m.helpers.size(); ++i) out += (i ? ", " : " helpers: ") + m.helpers[i];
    out += '\n';
    for (const std::string& line : m.doc) out += "    ///" + line + '\n';
  }
  return out;
}

}  // namespace vakto::driver
