#include "host/source_printer.h"

#include "platform/print/printer.h"

namespace vakto::driver {

namespace {

bool is_punct(const TokenTree& tree, char ch) {
  const Punct* p = get_if<Punct>(&tree);
  return p && p->ch == ch;
}

// Whether what follows a closing brace stays on its line: `};`, `},`,
// `}.await`, `} else`, a match arm's `} =>`.
bool continues_line(TokenView s, size_t i) {
  if (i + 1 >= s.size()) return false;
  const TokenTree& next = s[i + 1];
  if (const Punct* p = get_if<Punct>(&next))
    return p->ch == ';' || p->ch == ',' || p->ch == '.' || p->ch == '?' || p->ch == '=';
  const Ident* id = get_if<Ident>(&next);
  return id && id->is("else");
}

// A `;`, or the brackets of an attribute (`#[...]`, `#![...]`).
bool ends_line(TokenView s, size_t i) {
  if (is_punct(s[i], ';')) return true;
  const Group* g = get_if<Group>(&s[i]);
  if (!g || g->delimiter != Delimiter::Bracket || i == 0) return false;
  return is_punct(s[i - 1], '#') || is_punct(s[i - 1], '!');
}

// The number of `<` still open after token `i`, given `open` before it, so
// that a line never breaks inside generic arguments. `<` opens (as in `::<`)
// unless it compares (`<=`); `>` closes unless it ends an arrow (`->`, `=>`).
// A stray comparison only keeps a line whole, so a guess is harmless.
int angles_after(TokenView s, size_t i, int open) {
  const Punct* p = get_if<Punct>(&s[i]);
  if (!p) return open;
  if (p->ch == '<') {
    bool compares = p->spacing == Spacing::Joint && i + 1 < s.size() && is_punct(s[i + 1], '=');
    return compares ? open : open + 1;
  }
  if (p->ch != '>' || open == 0) return open;
  const Punct* before = i > 0 ? get_if<Punct>(&s[i - 1]) : nullptr;
  bool arrow = before && before->spacing == Spacing::Joint && (before->ch == '-' || before->ch == '=');
  return arrow ? open : open - 1;
}

bool holds_block(TokenView s);

// A brace group whose contents are items or statements rather than a list:
// it holds a `;`, an attribute, a function, or a block at any depth (such as
// a closure's body among a call's arguments).
bool is_block(const TokenTree& tree) {
  const Group* g = get_if<Group>(&tree);
  if (!g || g->delimiter != Delimiter::Brace) return false;
  TokenView inner = g->inner();
  for (size_t i = 0; i < inner.size(); ++i) {
    const Ident* id = get_if<Ident>(&inner[i]);
    if (ends_line(inner, i) || (id && id->is("fn"))) return true;
  }
  return holds_block(inner);
}

bool holds_block(TokenView s) {
  for (const TokenTree& tree : s) {
    const Group* g = get_if<Group>(&tree);
    if (g && (g->delimiter == Delimiter::Brace ? is_block(tree) : holds_block(g->inner()))) return true;
  }
  return false;
}

class SourcePrinter {
 public:
  std::string take() { return std::move(out_); }

  void lines(TokenView s, int depth) {
    TokenStream pending;
    int angles = 0;
    bool in_where = false;
    for (size_t i = 0; i < s.size(); ++i) {
      if (is_block(s[i])) {
        angles = 0;
        in_where = false;
        write(pending, depth);
        pending = TokenStream();
        out_ += line_open_ ? " {\n" : indent(depth) + "{\n";
        line_open_ = false;
        lines(get<Group>(s[i]).inner(), depth + 1);
        out_ += indent(depth) + "}";
        line_open_ = true;
        if (!continues_line(s, i)) end_line();
        continue;
      }
      pending.push(s[i]);
      angles = angles_after(s, i, angles);
      const Ident* id = get_if<Ident>(&s[i]);
      in_where = in_where || (id && id->is("where"));
      const Group* g = get_if<Group>(&s[i]);
      // Inside a block, a top-level `,` outside generic arguments and where
      // clauses separates fields or match arms.
      bool separator = depth > 0 && angles == 0 && !in_where && is_punct(s[i], ',');
      bool brace_ends = g && g->delimiter == Delimiter::Brace && angles == 0 && !continues_line(s, i);
      if (ends_line(s, i) || separator || brace_ends) {
        write(pending, depth);
        pending = TokenStream();
        end_line();
        angles = 0;
        in_where = false;
      }
    }
    write(pending, depth);
    if (line_open_) end_line();
  }

 private:
  static std::string indent(int depth) { return std::string(4 * size_t(depth), ' '); }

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

std::string print_source(TokenView file) {
  SourcePrinter printer;
  printer.lines(file, 0);
  return printer.take();
}

}  // namespace vakto::driver
