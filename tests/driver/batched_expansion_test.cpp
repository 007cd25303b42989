// The driver expands a file as its top-level trees arrive, a batch at a time.
// Wherever the batches split the file (inside a derive item's attributes,
// between a path and the macro it names, before the `;` of an invocation),
// the printed file is the one that expanding it whole gives.
#include <gtest/gtest.h>

#include <memory>

#include "host/file_expander.h"
#include "host/source_printer.h"
#include "platform/host/bridge.h"
#include "platform/host/macro_library.h"

namespace vakto::driver {
namespace {

const std::string kFakeLibrary = VAKTO_BINARY_DIR "/libvakto_fake_macros.so";

constexpr const char* kFile = R"(
#[derive(Clone, HashStable)]
#[repr(C)]
pub(crate) struct Point { x: u32 }
vakto_macros::symbols! { a }
::vakto_macros::symbols!(b);
x :: y :: symbols![c];
#[derive(Encodable, Decodable)] enum E { A, B(u8) }
fn f() { let v = symbols![d]; other!(symbols!(e)); }
#[derive(Encodable)] struct Unfinished
)";

class BatchedExpansion : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    library_ = MacroLibrary::open(kFakeLibrary, error);
    ASSERT_TRUE(library_) << error;
  }

  // The file expanded with its top-level trees fed `batch` at a time (all
  // at once for 0), as printed.
  std::string expand(size_t batch) {
    HostBridge bridge(nullptr);
    LexedFile file = bridge.lex_file("input.rs", kFile);
    EXPECT_FALSE(file.lexed.error);
    std::string printed;
    SourcePrinter printer(printed);
    FileExpander expander(
        *library_, bridge.spans(),
        [&](const MacroEntry& entry, TokenView input, Span call_site, size_t) -> std::optional<TokenStream> {
          Expansion e = bridge.run(entry.run, input, call_site);
          if (e.result != Expansion::Result::Tokens) return std::nullopt;
          return std::move(e.tokens);
        },
        [&](const TokenTree& tree) { printer.feed(tree); });
    TokenView trees = file.lexed.tokens;
    if (batch == 0) batch = trees.size();
    for (size_t at = 0; at < trees.size(); at += batch) {
      size_t size = std::min(batch, trees.size() - at);
      expander.feed(trees.subview(at, size), at + size == trees.size());
      EXPECT_LE(expander.consumed(), at + size);
    }
    EXPECT_EQ(expander.consumed(), trees.size());
    printer.finish();
    return printed;
  }

  std::unique_ptr<MacroLibrary> library_;
};

TEST_F(BatchedExpansion, AnyBatchSizeGivesTheWholeFileExpansion) {
  std::string whole = expand(0);
  ASSERT_NE(whole.find("impl HashStable for Point"), std::string::npos) << whole;
  for (size_t batch = 1; batch <= 7; ++batch) EXPECT_EQ(expand(batch), whole) << "batches of " << batch;
}

}  // namespace
}  // namespace vakto::driver
