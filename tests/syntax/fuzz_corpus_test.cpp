// Replays the item parser's fuzz corpus with the target's own check.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "fuzz/parse_item_check.h"

namespace vakto {
namespace {

TEST(FuzzCorpus, ItemParserHoldsOnEveryInput) {
  const std::filesystem::path dir = std::filesystem::path(VAKTO_SOURCE_DIR) / "fuzz" / "corpus" / "parse_item";
  size_t replayed = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(fuzzcheck::check_parse_item(text.str()), "") << entry.path();
    ++replayed;
  }
  EXPECT_GT(replayed, 0u) << "no corpus in " << dir;
}

}  // namespace
}  // namespace vakto
