// Replays the Fluent parser's fuzz corpus with the target's own check, on a
// small stack: the deep seeds nest far past the parser's bound.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "fuzz/fluent_parse_check.h"
#include "small_stack.h"

namespace vakto::fluent {
namespace {

TEST(FluentFuzzCorpus, ParserHoldsOnEveryInput) {
  const std::filesystem::path dir = std::filesystem::path(VAKTO_SOURCE_DIR) / "fuzz" / "corpus" / "fluent";
  size_t replayed = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string source = text.str();
    std::string problem = "not run";
    EXPECT_TRUE(run_on_small_stack([&] { problem = fuzzcheck::check_fluent_parse(source); }));
    EXPECT_EQ(problem, "") << entry.path();
    ++replayed;
  }
  EXPECT_GT(replayed, 0u) << "no corpus in " << dir;
}

}  // namespace
}  // namespace vakto::fluent
