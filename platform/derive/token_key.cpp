#include "platform/derive/token_key.h"

namespace vakto {

namespace {

// Each tree is written as a tag character and its text, so no two different
// sequences can give the same key.
void append_key(std::string& out, TokenView tokens) {
  for (const TokenTree& tree : tokens) {
    if (const auto* g = get_if<Group>(&tree)) {
      out.push_back('(');
      out.push_back(static_cast<char>('0' + static_cast<int>(g->delimiter)));
      append_key(out, g->inner());
      out.push_back(')');
    } else if (const auto* i = get_if<Ident>(&tree)) {
      out.push_back(i->raw ? 'R' : 'I');
      out.append(i->text());
      out.push_back(' ');
    } else if (const auto* p = get_if<Punct>(&tree)) {
      out.push_back('P');
      out.push_back(p->ch);
    } else {
      const auto& l = get<Literal>(tree);
      out.push_back('L');
      out.append(std::to_string(l.text().size()));
      out.push_back(':');
      out.append(l.text());
    }
  }
}

}  // namespace

std::string token_key(const TokenStream& tokens) {
  std::string key;
  append_key(key, tokens);
  return key;
}

}  // namespace vakto
