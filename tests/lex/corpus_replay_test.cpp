// Replays the committed fuzz corpus through the fuzz target's check.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "fuzz/lex_roundtrip_check.h"

namespace vakto {
namespace {

TEST(LexCorpus, EveryInputSurvivesPrintAndRelex) {
  std::filesystem::path dir = std::filesystem::path(VAKTO_SOURCE_DIR) / "fuzz/corpus/lex";
  int lexed = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(fuzzcheck::check_lex_roundtrip(text.str()), "") << entry.path();
    FixedSpanSource spans(Span{1});
    if (!lex(text.str(), spans).error) ++lexed;
  }
  EXPECT_GT(lexed, 0) << "no corpus input lexes; the replay checks nothing";
}

// Long texts are built in batches of top-level trees; nothing may be lost or
// misplaced where one batch ends.
TEST(LexCorpus, LongTextSurvivesPrintAndRelex) {
  std::string text;
  for (int i = 0; i < 3000; ++i) text += "a (b) 'c é; /// doc\n";
  EXPECT_EQ(fuzzcheck::check_lex_roundtrip(text), "");
  FixedSpanSource spans(Span{1});
  LexResult result = lex(text, spans);
  ASSERT_FALSE(result.error);
  EXPECT_EQ(result.tokens.size(), 3000u * 8);  // a () ' c é ; # [...]
}

}  // namespace
}  // namespace vakto
