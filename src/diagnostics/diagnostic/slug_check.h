#pragma once
// The check that a slug names a message of the crate being compiled: its first
// segment must begin with the crate name (BREKK_CRATE_NAME) less its "vakto_".
#include <optional>
#include <string>

#include "platform/syntax/type.h"

namespace vakto::diagnostics {

struct SlugCrateMismatch {
  std::string slug_head;        // the slug's first segment, as it prints
  std::string crate_value;      // the whole crate name
  std::string expected_prefix;  // the crate name behind its first "_"
};

// Empty when the slug fits, and when the crate name is unset, not UTF-8, or
// not of the form "vakto_...". The variable is read anew on every call.
std::optional<SlugCrateMismatch> check_slug_crate_prefix(const PathNode& slug);

}  // namespace vakto::diagnostics
