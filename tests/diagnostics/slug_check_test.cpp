// The slug's crate prefix check against BREKK_CRATE_NAME: which crate names
// take part, where the expected prefix comes from, and what is compared.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "derive_test_host.h"
#include "src/diagnostics/diagnostic/slug_check.h"

namespace vakto::diagnostics {
namespace {

using testing::DeriveTestHost;

// Sets the variable for one test and restores the value it had.
class CrateNameScope {
 public:
  explicit CrateNameScope(const std::optional<std::string>& value) {
    // The value is copied into a string at once, since the pointer from getenv may no longer hold
    // the old text after setenv or unsetenv.
    if (const char* old = std::getenv(kName)) saved_ = old;
    // Nullopt removes the variable, while an empty string sets it to an empty value; the cases
    // cover both states.
    if (value) {
      setenv(kName, value->c_str(), 1);
    } else {
      unsetenv(kName);
    }
  }
  // An empty `saved_` means the variable was not set before, so it is removed again and not left
  // as an empty string. This also runs when a failed ASSERT leaves the test early.
  ~CrateNameScope() {
    if (saved_) {
      setenv(kName, saved_->c_str(), 1);
    } else {
      unsetenv(kName);
    }
  }

 private:
  static constexpr const char* kName = "BREKK_CRATE_NAME";
  std::optional<std::string> saved_;
};

struct SlugCase {
  // Nullopt runs the case with the variable unset.
  std::optional<std::string> crate;
  std::string slug;
  // Nullopt expects the check to report nothing.
  std::optional<std::string> mismatch;  // "head|crate|prefix"
};

// The expected prefix is what follows "vakto_" in the crate name, so "vakto_hir_analysis" asks for
// "hir_analysis". Only the first path segment counts, and it needs just to begin with that text:
// "hir_analysisfoo" passes, while "typeck::hir_analysis_a" fails on "typeck". Names without the
// lowercase "vakto_" start, or with nothing behind it, take no part.
TEST(SlugCratePrefix, ComparesTheSlugHeadWithTheCrateNameBehindVakto) {
  const SlugCase cases[] = {
      {std::nullopt, "anything_at_all", std::nullopt},
      {"vakto_hir_analysis", "hir_analysis_example", std::nullopt},
      {"vakto_hir_analysis", "hir_analysisfoo", std::nullopt},
      {"vakto_hir_analysis", "typeck_foo", "typeck_foo|vakto_hir_analysis|hir_analysis"},
      {"vakto_hir_analysis", "hir_analysis_a::b", std::nullopt},
      {"vakto_hir_analysis", "typeck::hir_analysis_a", "typeck|vakto_hir_analysis|hir_analysis"},
      {"vakto_hir_analysis", "::hir_analysis_a", std::nullopt},
      {"vakto_hir_analysis", "r#hir_analysis_a", "r#hir_analysis_a|vakto_hir_analysis|hir_analysis"},
      {"vakto_middle_x", "middle_y", "middle_y|vakto_middle_x|middle_x"},
      {"vakto_middle_x", "middle_x_y", std::nullopt},
      {"vakto", "typeck_foo", std::nullopt},
      {"Vakto_middle", "typeck_foo", std::nullopt},
      {"brekk_middle", "typeck_foo", std::nullopt},
      {"vakto_", "typeck_foo", std::nullopt},
      {"", "typeck_foo", std::nullopt},
      {"vakto_middle\xff", "typeck_foo", std::nullopt},
  };
  for (const SlugCase& c : cases) {
    SCOPED_TRACE(c.crate.value_or("<unset>") + " / " + c.slug);
    // The variable must be set before the check below reads it. The scope ends with each turn of
    // the loop, so no case sees the crate name of the one before.
    CrateNameScope scope(c.crate);
    DeriveTestHost t(c.slug);
    ParseResult<PathNode> slug = parse_all<PathNode>(t.tokens());
    ASSERT_TRUE(slug);
    std::optional<SlugCrateMismatch> mismatch = check_slug_crate_prefix(*slug);
    std::optional<std::string> got;
    // Joining the three fields lets one comparison cover both whether a mismatch was found and
    // what it holds.
    if (mismatch) got = mismatch->slug_head + "|" + mismatch->crate_value + "|" + mismatch->expected_prefix;
    EXPECT_EQ(got, c.mismatch);
  }
}

}  // namespace
}  // namespace vakto::diagnostics
