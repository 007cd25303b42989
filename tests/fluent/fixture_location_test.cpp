// Which setting names the reference fixtures' folder, and reading a folder of
// fixtures that may be missing.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>

#include "fluent/fixture_location.h"

namespace vakto::fluent {
namespace {

namespace fs = std::filesystem;

// Gives each test an empty temporary folder of its own, removed with everything in it afterwards.
class FixtureFolder : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "fluent_fixtures_XXXXXX").string();
    // mkdtemp replaces the six X in place, so it needs a writable buffer, and the folder's real
    // name is read back from `pattern`. After a failure dir_ stays empty and TearDown removes
    // nothing.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path dir_;
};

TEST_F(FixtureFolder, LocationComesFromTheFirstSettingGiven) {
  const std::string beside = dir_.string();
  // Nothing creates this path. The string has to outlive `cases`, which keeps a pointer to its
  // characters.
  const std::string missing = (dir_ / "missing").string();
  struct Case {
    // A pointer rather than a string, so that an unset variable (null) and one set to nothing ("")
    // are separate cases.
    const char* environment;
    std::string build_setting;
    std::string beside_checkout;
    std::string folder;
    std::string origin;
  };
  // "/env" and "/cache" need not exist, because only the folder beside the checkout is looked up
  // on disk.
  const Case cases[] = {
      {"/env", "/cache", beside, "/env", "environment variable VAKTO_FLUENT_REFERENCE"},
      {"", "/cache", beside, "/cache", "CMake cache variable VAKTO_FLUENT_REFERENCE"},
      {nullptr, "/cache", beside, "/cache", "CMake cache variable VAKTO_FLUENT_REFERENCE"},
      {nullptr, "", beside, beside, "the folder beside the checkout"},
      // A location that is set is kept even when missing, so that the tests report it.
      {missing.c_str(), "", beside, missing, "environment variable VAKTO_FLUENT_REFERENCE"},
      {nullptr, missing, beside, missing, "CMake cache variable VAKTO_FLUENT_REFERENCE"},
      {nullptr, "", missing, "", "nothing set, nothing at " + missing},
  };
  for (const Case& c : cases) {
    FixtureLocation location = resolve_fixture_location(c.environment, c.build_setting, c.beside_checkout);
    EXPECT_EQ(location.folder, fs::path(c.folder)) << c.origin;
    EXPECT_EQ(location.origin, c.origin);
  }
}

TEST_F(FixtureFolder, NamesAreTheSortedStemsOfTheFtlFiles) {
  // Each temporary stream creates an empty file and closes it at the end of the statement. The
  // contents don't matter, as only names are read.
  for (const char* file : {"b.ftl", "a.json", "a.ftl", "notes.txt"}) std::ofstream(dir_ / file) << "";
  fs::create_directory(dir_ / "sub");
  EXPECT_EQ(fixture_names(dir_), (std::vector<std::string>{"a", "b"}));
}

TEST_F(FixtureFolder, MissingOrUnreadableFolderHasNoNames) {
  EXPECT_TRUE(fixture_names(dir_ / "missing").empty());
  // A regular file stands in for a folder that can't be read: opening it as a directory fails
  // whatever rights the user running the tests has.
  std::ofstream(dir_ / "file.ftl") << "";
  EXPECT_TRUE(fixture_names(dir_ / "file.ftl").empty());
}

}  // namespace
}  // namespace vakto::fluent
