// Set-once slots, the suggestion keyword tables with their generated paths,
// and the per-thread numbering of code identifiers.
#include <gtest/gtest.h>

#include <thread>

#include "derive_test_host.h"
#include "src/diagnostics/utils/code_ident.h"
#include "src/diagnostics/utils/keywords.h"
#include "src/diagnostics/utils/spanned_slot.h"

namespace vakto::diagnostics {
namespace {

using testing::DeriveTestHost;

// Each refused store reports at its own span and puts its note at the span of the value that was
// kept. The third report therefore names `first` and not `second`, which shows that a refused
// store leaves the stored span alone as well as the value.
TEST(SpannedSlot, KeepsTheFirstValueAndReportsEachRepeatAtItsPlace) {
  DeriveTestHost t("first second third");
  SpannedSlot<int> slot;
  EXPECT_EQ(slot.peek_value(), nullptr);
  slot.store_once(1, span_of(t.tokens()[0]));
  slot.store_once(2, span_of(t.tokens()[1]));
  slot.store_once(3, span_of(t.tokens()[2]));
  ASSERT_NE(slot.peek_value(), nullptr);
  EXPECT_EQ(*slot.peek_value(), 1);
  EXPECT_EQ(t.text_of(slot.stored_span()), "first");
  EXPECT_EQ(t.diagnostics(),
            "specified multiple times @ `second` | note: previously specified here @ `first`\n"
            "specified multiple times @ `third` | note: previously specified here @ `first`");
  // Taking moves the value out and leaves the slot empty, so a second take gives nullopt and not a
  // stale 1.
  EXPECT_EQ(slot.take_value(), 1);
  EXPECT_FALSE(slot.has_value());
  EXPECT_EQ(slot.take_value(), std::nullopt);
}

// A repeat is judged by what the slot holds now, not by whether it was ever filled. After the
// take, the store of "b" is a first store again and must add nothing to the host's diagnostics.
TEST(SpannedSlot, TakenSlotAcceptsANewValueQuietly) {
  DeriveTestHost t("a b");
  SpannedSlot<std::string> slot;
  slot.store_once("a", span_of(t.tokens()[0]));
  EXPECT_EQ(slot.take_value(), "a");
  slot.store_once("b", span_of(t.tokens()[1]));
  EXPECT_EQ(*slot.peek_value(), "b");
  EXPECT_TRUE(t.host.diagnostics.empty());
}

// Keywords match by exact text: a capital letter, an underscore in place of the hyphen, or an
// empty text gives nullopt. Accepted values are then printed as tokens and compared with the full
// path.
TEST(Keywords, ApplicabilityTextsAndTheirPaths) {
  DeriveTestHost t("");
  const struct {
    const char* text;
    const char* path;  // null: no such keyword
  } cases[] = {
      {"machine-applicable", "vakto_errors :: Applicability :: MachineApplicable"},
      {"maybe-incorrect", "vakto_errors :: Applicability :: MaybeIncorrect"},
      {"has-placeholders", "vakto_errors :: Applicability :: HasPlaceholders"},
      {"unspecified", "vakto_errors :: Applicability :: Unspecified"},
      {"Unspecified", nullptr},
      {"machine_applicable", nullptr},
      {"", nullptr},
  };
  for (const auto& c : cases) {
    std::optional<ApplicabilityKeyword> value = parse_applicability(c.text);
    // This check has to end the test when it fails: a text accepted by mistake would otherwise go
    // on to be compared with a null path.
    ASSERT_EQ(value.has_value(), c.path != nullptr) << c.text;
    if (!value) continue;
    TokenStream tokens;
    applicability_tokens(*value, tokens);
    EXPECT_EQ(print(tokens), c.path);
    // Generated tokens have no place in the input, so each must carry the host's call-site span.
    for (const TokenTree& tree : tokens) EXPECT_EQ(span_of(tree), t.host.call_site());
  }
}

TEST(Keywords, StyleTextsSuffixesAndPaths) {
  DeriveTestHost t("");
  const struct {
    StyleKeyword style;
    const char* text;
    const char* suffix;  // null: selected by no suffix
    const char* path;
  } cases[] = {
      {StyleKeyword::Normal, "normal", "", "vakto_errors :: SuggestionStyle :: ShowCode"},
      {StyleKeyword::Short, "short", "_short", "vakto_errors :: SuggestionStyle :: HideCodeInline"},
      {StyleKeyword::Hidden, "hidden", "_hidden", "vakto_errors :: SuggestionStyle :: HideCodeAlways"},
      {StyleKeyword::Verbose, "verbose", "_verbose", "vakto_errors :: SuggestionStyle :: ShowAlways"},
      {StyleKeyword::ToolOnly, "tool-only", nullptr, "vakto_errors :: SuggestionStyle :: CompletelyHidden"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parse_style_keyword(c.text), c.style);
    EXPECT_EQ(style_keyword_text(c.style), c.text);
    if (c.suffix) {
      EXPECT_EQ(style_from_suffix(c.suffix), c.style);
    }
    EXPECT_EQ(print(style_tokens(c.style)), c.path);
  }
  for (const char* text : {"Short", "tool_only", "_short", ""})
    EXPECT_EQ(parse_style_keyword(text), std::nullopt) << text;
  for (const char* text : {"short", "_Short", "_tool-only", "_tool_only", "_normal"})
    EXPECT_EQ(style_from_suffix(text), std::nullopt) << text;
}

// A new thread is used because identifiers drawn earlier on the main thread would have moved its
// count. Only a thread that has drawn none can be expected to start at __code_0.
TEST(FreshCodeIdent, CountsPerThreadFromZero) {
  std::vector<std::string> names;
  std::thread worker([&] {
    DeriveTestHost t("");
    for (int i = 0; i < 3; ++i) {
      const Ident ident = fresh_code_ident();
      EXPECT_EQ(ident.span, t.host.call_site());
      names.push_back(ident.to_string());
    }
  });
  // The worker fills `names` without a lock, so the vector may be read only after the join.
  worker.join();
  EXPECT_EQ(names, (std::vector<std::string>{"__code_0", "__code_1", "__code_2"}));

  // Another thread's numbers do not touch this one's.
  DeriveTestHost t("");
  // This thread's count may already be above zero, so the test compares two draws with each other
  // and expects no fixed number.
  const std::string before = fresh_code_ident().to_string();
  std::thread([] {
    DeriveTestHost other("");
    fresh_code_ident();
  }).join();
  const std::string after = fresh_code_ident().to_string();
  // The prefix "__code_" is 7 characters long, so substr(7) leaves the digits: "__code_12" gives
  // 12. A count shared between threads would make the difference 2, because the other thread draws
  // once in between.
  EXPECT_EQ(std::stoul(after.substr(7)), std::stoul(before.substr(7)) + 1);
}

}  // namespace
}  // namespace vakto::diagnostics
