/*
 * Feeds each case's resources to one Bundle in order and compares what every add_resource call
 * returns with the list at the same position in the case. An entry is expected to be reported when
 * its identifier is already held, whether it came from an earlier resource or from earlier in the
 * same one.
 */
#include <gtest/gtest.h>

#include "platform/fluent/bundle.h"

namespace vakto::fluent {
namespace {

struct BundleCase {
  const char* what;
  std::vector<std::string> resources;
  // A resource without clashes still needs its empty list, as the sizes are compared too. Three
  // `a` entries in one resource give two errors, none for the first.
  std::vector<std::vector<OverridingError>> errors;  // per added resource
};
void PrintTo(const BundleCase& c, std::ostream* os) { *os << c.what; }

class BundleAdd : public testing::TestWithParam<BundleCase> {};

TEST_P(BundleAdd, ReportsIdentifiersAlreadyHeld) {
  Bundle bundle;
  std::vector<std::vector<OverridingError>> errors;
  // The loop variable is a reference because a parsed resource points into its source: the strings
  // belong to the test parameter and outlive the bundle.
  for (const std::string& source : GetParam().resources) errors.push_back(bundle.add_resource(parse_resource(source)));
  EXPECT_EQ(errors, GetParam().errors) << GetParam().what;
}

constexpr EntryKind M = EntryKind::Message;
constexpr EntryKind T = EntryKind::Term;

INSTANTIATE_TEST_SUITE_P(
    Fluent, BundleAdd,
    testing::Values(BundleCase{"distinct identifiers", {"a = 1\n-b = 2\n", "c = 3\n"}, {{}, {}}},
                    BundleCase{"a message in two resources", {"a = 1\n", "b = 2\na = 3\n"}, {{}, {{M, "a"}}}},
                    BundleCase{
                        "twice in one resource, every later one", {"a = 1\na = 2\na = 3\n"}, {{{M, "a"}, {M, "a"}}}},
                    BundleCase{"a term clashes with a message of its name without the dash",
                               {"brand = 1\n", "-brand = 2\n"},
                               {{}, {{T, "brand"}}}},
                    BundleCase{"the kind is that of the later entry", {"-brand = 1\nbrand = 2\n"}, {{{M, "brand"}}}},
                    BundleCase{"attributes, comments and junk hold no identifier",
                               {"a =\n    .b = 1\n# c\n", "b = 1\nc = 2\n1 = junk\n", "1 = junk\n"},
                               {{}, {}, {}}}));

}  // namespace
}  // namespace vakto::fluent
