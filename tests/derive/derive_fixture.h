#pragma once
// Shared ground for the derive tests: a local host, definitions parsed from
// source text and kept alive for the test, and a text form of tokens that
// ignores spacing (input tokens carry the host's spacing, generated ones the
// builder's) but keeps `::`, `=>` and `->` together for readability.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <string_view>

#include "platform/derive/shape.h"
#include "platform/host/local_host.h"

namespace vakto::testing {

inline void flat_to(std::string& out, TokenView tokens) {
  for (size_t i = 0; i < tokens.size(); ++i) {
    const TokenTree& tree = tokens[i];
    if (const auto* g = get_if<Group>(&tree)) {
      static const char* const kOpen[] = {"(", "{", "[", "«"};
      static const char* const kClose[] = {")", "}", "]", "»"};
      int d = static_cast<int>(g->delimiter);
      out += kOpen[d];
      if (!g->inner().empty()) {
        out += ' ';
        flat_to(out, g->inner());
        out += ' ';
      }
      out += kClose[d];
    } else if (const auto* id = get_if<Ident>(&tree)) {
      out += id->to_string();
    } else if (const auto* p = get_if<Punct>(&tree)) {
      out += p->ch;
      const Punct* next = i + 1 < tokens.size() ? get_if<Punct>(&tokens[i + 1]) : nullptr;
      if (next && p->spacing == Spacing::Joint) {
        std::string pair{p->ch, next->ch};
        if (pair == "::" || pair == "=>" || pair == "->") continue;
      }
    } else {
      out += get<Literal>(tree).text();
    }
    if (i + 1 < tokens.size()) out += ' ';
  }
}

inline std::string flat(TokenView tokens) {
  std::string out;
  flat_to(out, tokens);
  return out;
}

class DeriveTest : public ::testing::Test {
 protected:
  LocalHost host;
  HostScope scope{host};

  TokenStream lex(std::string_view source) { return host.lex_file(source); }
  // The text form of `source` lexed, for expectations.
  std::string expected(std::string_view source) { return flat(lex(source)); }

  // Parses a definition; it lives as long as the test.
  const ItemNode& item(std::string_view source) {
    ParseResult<ItemNode> parsed = parse_all<ItemNode>(lex(source));
    if (!parsed) {
      ADD_FAILURE() << "does not parse: " << source << ": " << parsed.error().message();
      return items_.emplace_back();
    }
    return items_.emplace_back(std::move(parsed).value());
  }

  DeriveShape shape(std::string_view source) {
    ParseResult<DeriveShape> made = shape_from_item(item(source));
    if (!made) {
      ADD_FAILURE() << "no shape: " << source << ": " << made.error().message();
      return DeriveShape{};
    }
    return std::move(made).value();
  }

 private:
  std::deque<ItemNode> items_;
};

}  // namespace vakto::testing
