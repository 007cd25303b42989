// The tokens of a symbol table expansion and the spans they carry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/host/local_host.h"
#include "platform/print/printer.h"
#include "src/symbols/symbols.h"

namespace vakto {
namespace {

// Every token of `stream`, groups included, that is not at the call site.
void collect_input_spans(const TokenStream& stream, std::vector<std::string>& out) {
  // Entries come out in token order, with a group listed before its own contents, so the expected
  // lists in the tests depend on where the expansion places each token.
  for (const TokenTree& tree : stream) {
    if (span_of(tree) != Span::call_site()) out.push_back(print(tree));
    // Descends even when the group itself is at the call site: the names and literals looked for
    // sit inside module bodies and the `prefill` array.
    if (const Group* group = std::get_if<Group>(&tree)) collect_input_spans(group->inner(), out);
  }
}

TEST(SymbolTables, NumberKeywordsThenSymbolsThenDigits) {
  LocalHost host;
  HostScope scope(host);
  // Numbers run on across the sections: 2 keywords take 0 and 1, 3 symbols take 2 to 4, the digits
  // start at 5, and the total is 2 + 3 + 10 = 15. `sub` names the constant, while its entry in the
  // table is `-`.
  const TokenStream output = symbols::expand_symbols(
      host.lex_file(R"(Keywords { Empty: "", As: "as", } Symbols { Alias, add, sub: "-", })"));
  EXPECT_EQ(print(output),
            "const SYMBOL_DIGITS_BASE : u32 = 5u32 ; "
            "const PREINTERNED_SYMBOLS_COUNT : u32 = 15u32 ; "
            "# [doc (hidden)] # [allow (non_upper_case_globals)] mod kw_generated { use super :: Symbol ; "
            "pub const Empty : Symbol = Symbol :: new (0u32) ; "
            "pub const As : Symbol = Symbol :: new (1u32) ; } "
            "# [allow (non_upper_case_globals)] # [doc (hidden)] pub mod sym_generated { use super :: Symbol ; "
            "pub const Alias : Symbol = Symbol :: new (2u32) ; "
            "pub const add : Symbol = Symbol :: new (3u32) ; "
            "pub const sub : Symbol = Symbol :: new (4u32) ; } "
            "impl Interner { pub (crate) fn fresh () -> Self { Interner :: prefill (& [\"\" , \"as\" , \"Alias\" , "
            "\"add\" , \"-\" , \"0\" , \"1\" , \"2\" , \"3\" , \"4\" , \"5\" , \"6\" , \"7\" , \"8\" , \"9\" ,]) } }");
}

TEST(SymbolTables, KeepInputSpansOnNamesAndKeywordLiteralsOnly) {
  LocalHost host;
  HostScope scope(host);
  // A keyword literal is copied as written; a symbol's text is written anew.
  const TokenStream output = symbols::expand_symbols(
      host.lex_file(R"(Keywords { Raw: r#"r"#, Esc: "\x65", } Symbols { letter: "\x41", plain, r#try })"));
  std::vector<std::string> kept;
  collect_input_spans(output, kept);
  // The five constant names come first because both modules precede the `prefill` array, where the
  // two keyword literals stand.
  EXPECT_EQ(kept, (std::vector<std::string>{"Raw", "Esc", "letter", "plain", "r#try", "r#\"r\"#", "\"\\x65\""}));
  const std::string printed = print(output);
  // The keyword's `\x65` stays an escape, while the symbol's `\x41` is decoded to `A`. A symbol
  // without a text uses its name, `r#` included.
  EXPECT_NE(printed.find("prefill (& [r#\"r\"# , \"\\x65\" , \"A\" , \"plain\" , \"r#try\" , \"0\" ,"), std::string::npos)
      << printed;
}

}  // namespace
}  // namespace vakto
