// Where the Fluent reference fixtures are. They live outside the checkout, so
// their location is a setting: the environment variable when the tests run,
// else the build's cache variable, else the folder beside the checkout when
// it is there.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vakto::fluent {

// The name of both the environment variable and the CMake cache variable.
inline constexpr const char* kFixtureSetting = "VAKTO_FLUENT_REFERENCE";

struct FixtureLocation {
  std::filesystem::path folder;  // empty: none set and none beside the checkout
  std::string origin;            // what gave `folder`, or what was looked for when nothing did
};

// An unset or empty environment value defers to the build's setting, an
// empty setting to `beside_checkout`, which counts only when it is a folder.
// A location that is set is kept whether or not it exists, so that a wrong
// one is reported rather than skipped.
FixtureLocation resolve_fixture_location(const char* environment, const std::string& build_setting,
                                         const std::filesystem::path& beside_checkout);

// The location for this run, from the environment and the build's settings.
FixtureLocation fixture_location();

// The stems of the .ftl files in `folder`, sorted; empty when it cannot be read.
std::vector<std::string> fixture_names(const std::filesystem::path& folder);

}  // namespace vakto::fluent
