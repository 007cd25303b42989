#pragma once
// The table as the metadata record gives it, for `--list`.
#include <string>
#include <vector>

#include "platform/host/metadata_record.h"

namespace vakto::driver {

//   NAME (derive) helpers: a, b
//   NAME (function-like)
//       /// doc line
std::string format_listing(const std::vector<MacroMetadata>& macros);

}  // namespace vakto::driver
