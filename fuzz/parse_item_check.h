#pragma once
// The property that the item-parser fuzz target checks, shared with the test
// that replays the committed corpus: any text that lexes gives an ItemNode or
// a SyntaxError, never a crash; a parsed item prints back to exactly the
// tokens it read, spans included; attribute contents read as meta items or
// fail cleanly; an error turns into compile-error tokens.
#include <string>
#include <string_view>

#include "fuzz/lex_roundtrip_check.h"
#include "platform/host/local_host.h"
#include "platform/host/panic.h"
#include "platform/syntax/item.h"

namespace vakto::fuzzcheck {

inline std::string same_spans(TokenView a, TokenView b) {
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
    if (span_of(a[i]) != span_of(b[i])) return "span changed at " + describe_tree(a[i]);
    if (const auto* g = get_if<Group>(&a[i])) {
      std::string inner = same_spans(g->inner(), get<Group>(b[i]).inner());
      if (!inner.empty()) return inner;
    }
  }
  return {};
}

inline std::string check_parse_item(std::string_view text) {
  LocalHost host;
  HostScope scope(host);
  TokenStream input;
  try {
    input = host.lex_file(text);
  } catch (const Panic&) {
    return {};  // not a token stream at all
  }
  ParseCursor cursor(input);
  auto item = ItemNode::parse(cursor);
  if (!item) {
    if (item.error().messages().empty()) return "error without a message";
    if (item.error().to_compile_error().size() != 3) return "one message must give three compile-error trees";
    return {};
  }
  TokenStream read(std::vector<TokenTree>(input.begin(), input.begin() + cursor.mark()));
  TokenStream printed = item->to_token_stream();
  std::string difference = compare(read, printed);
  if (difference.empty()) difference = same_spans(read, printed);
  if (!difference.empty()) return "item does not print back: " + difference;
  for (const AttributeNode& attr : item->attrs) {
    auto meta = attr.parse_meta();
    if (meta && compare(meta->to_token_stream(), attr.brackets.inner()) != "") return "meta does not print back";
  }
  item->span();
  return {};
}

}  // namespace vakto::fuzzcheck
