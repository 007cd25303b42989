#include "host/source_printer.h"

#include "platform/print/printer.h"

namespace vakto::driver {

namespace {

bool ends_line(const TokenStream& file, size_t i) {
  const TokenTree& tree = file[i];
  if (const Punct* p = std::get_if<Punct>(&tree)) return p->ch == ';' && p->spacing == Spacing::Alone;
  const Group* g = std::get_if<Group>(&tree);
  if (!g) return false;
  bool next_is_punct = i + 1 < file.size() && std::holds_alternative<Punct>(file[i + 1]);
  if (g->delimiter == Delimiter::Brace) return !next_is_punct;
  // The brackets of an attribute: `#[...]`, `#![...]`.
  bool attribute = i >= 1 && std::holds_alternative<Punct>(file[i - 1]) &&
                   (std::get<Punct>(file[i - 1]).ch == '#' || std::get<Punct>(file[i - 1]).ch == '!');
  return g->delimiter == Delimiter::Bracket && attribute;
}

}  // namespace

std::string print_source(const TokenStream& file) {
  // Each line is printed as a stream of its own; a line never ends in a joint
  // punct, so the break stands where the printer would put a space.
  std::string out;
  TokenStream line;
  for (size_t i = 0; i < file.size(); ++i) {
    line.push(file[i]);
    if (ends_line(file, i) || i + 1 == file.size()) {
      print_to(out, line);
      out.push_back('\n');
      line = TokenStream();
    }
  }
  return out;
}

}  // namespace vakto::driver
