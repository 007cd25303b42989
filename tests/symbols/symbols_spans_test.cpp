// Which tokens of a symbol table expansion keep a span of the input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/host/local_host.h"
#include "platform/print/printer.h"
#include "src/symbols/symbols.h"

namespace vakto {
namespace {

// Every token of `stream`, groups included, that is not at the call site.
void collect_input_spans(TokenView stream, std::vector<std::string>& out) {
  for (const TokenTree& tree : stream) {
    if (span_of(tree) != Span::call_site()) out.push_back(print(tree));
    if (const Group* group = get_if<Group>(&tree)) collect_input_spans(group->inner(), out);
  }
}

TEST(SymbolTables, KeepInputSpansOnNamesAndKeywordLiteralsOnly) {
  LocalHost host;
  HostScope scope(host);
  // A keyword literal is copied as written; a symbol's text is written anew.
  const TokenStream output = symbols::expand_symbols(
      host.lex_file(R"(Keywords { Raw: r#"r"#, Esc: "\x65", } Symbols { letter: "\x41", plain, r#try })"));
  std::vector<std::string> kept;
  collect_input_spans(output, kept);
  EXPECT_EQ(kept, (std::vector<std::string>{"Raw", "Esc", "letter", "plain", "r#try", "r#\"r\"#", "\"\\x65\""}));
  const std::string printed = print(output);
  EXPECT_NE(printed.find("prefill (& [r#\"r\"# , \"\\x65\" , \"A\" , \"plain\" , \"r#try\" , \"0\" ,"),
            std::string::npos)
      << printed;
}

}  // namespace
}  // namespace vakto
