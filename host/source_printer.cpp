#include "host/source_printer.h"

#include "platform/print/printer.h"

namespace vakto::driver {

namespace {

bool is_punct(const TokenTree& tree, char ch) {
  const Punct* p = std::get_if<Punct>(&tree);
  return p && p->ch == ch;
}

// Whether what follows a closing brace stays on its line: `};`, `},`,
// `}.await`, `} else`.
bool continues_line(const TokenStream& s, size_t i) {
  if (i + 1 >= s.size()) return false;
  const TokenTree& next = s[i + 1];
  if (const Punct* p = std::get_if<Punct>(&next)) return p->ch == ';' || p->ch == ',' || p->ch == '.' || p->ch == '?';
  const Ident* id = std::get_if<Ident>(&next);
  return id && id->is("else");
}

// A `;`, or the brackets of an attribute (`#[...]`, `#![...]`).
bool ends_line(const TokenStream& s, size_t i) {
  if (is_punct(s[i], ';')) return true;
  const Group* g = std::get_if<Group>(&s[i]);
  if (!g || g->delimiter != Delimiter::Bracket || i == 0) return false;
  return is_punct(s[i - 1], '#') || is_punct(s[i - 1], '!');
}

// A brace group whose contents are items or statements rather than a list.
bool is_block(const TokenTree& tree) {
  const Group* g = std::get_if<Group>(&tree);
  if (!g || g->delimiter != Delimiter::Brace) return false;
  const TokenStream& inner = g->inner();
  for (size_t i = 0; i < inner.size(); ++i)
    if (ends_line(inner, i) || is_block(inner[i])) return true;
  return false;
}

class SourcePrinter {
 public:
  std::string take() { return std::move(out_); }

  void lines(const TokenStream& s, int depth) {
    TokenStream pending;
    for (size_t i = 0; i < s.size(); ++i) {
      if (is_block(s[i])) {
        write(pending, depth);
        pending = TokenStream();
        out_ += line_open_ ? " {\n" : indent(depth) + "{\n";
        line_open_ = false;
        lines(std::get<Group>(s[i]).inner(), depth + 1);
        out_ += indent(depth) + "}";
        line_open_ = true;
        if (!continues_line(s, i)) end_line();
        continue;
      }
      pending.push(s[i]);
      const Group* g = std::get_if<Group>(&s[i]);
      // Inside a block, a top-level `,` separates fields or match arms.
      bool separator = depth > 0 && is_punct(s[i], ',');
      if (ends_line(s, i) || separator || (g && g->delimiter == Delimiter::Brace && !continues_line(s, i))) {
        write(pending, depth);
        pending = TokenStream();
        end_line();
      }
    }
    write(pending, depth);
    if (line_open_) end_line();
  }

 private:
  static std::string indent(int depth) { return std::string(4 * depth, ' '); }

  // A line never ends in a joint punct, so a break or a space stands where
  // the printer would put its space.
  void write(const TokenStream& tokens, int depth) {
    if (tokens.empty()) return;
    out_ += line_open_ ? " " : indent(depth);
    print_to(out_, tokens);
    line_open_ = true;
  }

  void end_line() {
    out_ += '\n';
    line_open_ = false;
  }

  std::string out_;
  bool line_open_ = false;
};

}  // namespace

std::string print_source(const TokenStream& file) {
  SourcePrinter printer;
  printer.lines(file, 0);
  return printer.take();
}

}  // namespace vakto::driver
