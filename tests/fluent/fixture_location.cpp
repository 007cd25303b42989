/*
 * Chooses the folder of the reference fixtures from three sources in order of precedence, and
 * lists the fixtures a folder holds. The choice itself depends only on its arguments and the file
 * system, while fixture_location() supplies the process environment and the build's values. File
 * system errors end in an empty result rather than an exception.
 */
#include "fluent/fixture_location.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

namespace vakto::fluent {

namespace fs = std::filesystem;

FixtureLocation resolve_fixture_location(const char* environment, const std::string& build_setting,
                                         const fs::path& beside_checkout) {
  // getenv gives null for an unset variable, so null is ruled out before the first character is
  // read.
  if (environment != nullptr && *environment != '\0') {
    return {environment, std::string("environment variable ") + kFixtureSetting};
  }
  if (!build_setting.empty()) return {build_setting, std::string("CMake cache variable ") + kFixtureSetting};
  std::error_code error;
  if (fs::is_directory(beside_checkout, error)) return {beside_checkout, "the folder beside the checkout"};
  return {{}, "nothing set, nothing at " + beside_checkout.string()};
}

FixtureLocation fixture_location() {
  return resolve_fixture_location(std::getenv(kFixtureSetting), VAKTO_FLUENT_REFERENCE_SETTING,
                                  VAKTO_FLUENT_REFERENCE_BESIDE_CHECKOUT);
}

std::vector<std::string> fixture_names(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code error;
  // The constructor and increment() both report through `error`; a plain ++ would throw instead.
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (it->path().extension() == ".ftl") names.push_back(it->path().stem().string());
  }
  // A listing that breaks off midway is dropped whole, so that part of the fixtures can't pass for
  // all of them.
  if (error) names.clear();
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace vakto::fluent
