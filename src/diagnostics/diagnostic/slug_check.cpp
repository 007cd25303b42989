/*
 * Derives the expected slug prefix from the crate name in the environment and compares it with the
 * slug's first segment.
 */
#include "src/diagnostics/diagnostic/slug_check.h"

#include <cstdlib>
#include <string_view>

#include "platform/unicode/utf8.h"

namespace vakto::diagnostics {

std::optional<SlugCrateMismatch> check_slug_crate_prefix(const PathNode& slug) {
  const char* raw_value = std::getenv("BREKK_CRATE_NAME");
  if (!raw_value) return std::nullopt;
  std::string_view value(raw_value);
  if (unicode::utf8_invalid_offset(value) != std::string_view::npos) return std::nullopt;
  size_t underscore = value.find('_');
  if (underscore == std::string_view::npos || value.substr(0, underscore) != "vakto") return std::nullopt;
  if (slug.segments.empty()) return std::nullopt;
  // Only the first underscore splits: "vakto_hir_analysis" expects "hir_analysis", so
  // `hir_analysis_bad_item` fits and `parse_bad_item` does not.
  std::string_view expected = value.substr(underscore + 1);
  std::string head = slug.first_segment().ident.to_string();
  if (std::string_view(head).starts_with(expected)) return std::nullopt;
  // The result owns copies, as the views point into the environment's storage.
  return SlugCrateMismatch{std::move(head), std::string(value), std::string(expected)};
}

}  // namespace vakto::diagnostics
