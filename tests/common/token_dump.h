#pragma once
// A compact text form of a token stream for test expectations:
//   I(name)  R(raw)  L(text)  P(+) alone punct  J(+) joint punct
//   (...) [...] {...} groups, «...» a none-delimited group.
#include <string>

#include "platform/tokens/token.h"

namespace vakto::testing {

inline void dump_to(std::string& out, TokenView stream);

inline void dump_to(std::string& out, const TokenTree& tree) {
  if (const auto* g = get_if<Group>(&tree)) {
    static const char* const kOpen[] = {"(", "{", "[", "«"};
    static const char* const kClose[] = {")", "}", "]", "»"};
    auto d = static_cast<int>(g->delimiter);
    out += kOpen[d];
    dump_to(out, g->inner());
    out += kClose[d];
  } else if (const auto* i = get_if<Ident>(&tree)) {
    out += (i->raw ? "R(" : "I(") + std::string(i->text()) + ")";
  } else if (const auto* p = get_if<Punct>(&tree)) {
    out += p->spacing == Spacing::Joint ? "J(" : "P(";
    out += p->ch;
    out += ")";
  } else {
    out += "L(" + std::string(get<Literal>(tree).text()) + ")";
  }
}

inline void dump_to(std::string& out, TokenView stream) {
  bool first = true;
  for (const TokenTree& tree : stream) {
    if (!first) out += ' ';
    first = false;
    dump_to(out, tree);
  }
}

inline std::string dump(TokenView stream) {
  std::string out;
  dump_to(out, stream);
  return out;
}

}  // namespace vakto::testing
