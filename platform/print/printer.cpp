#include "platform/print/printer.h"

namespace vakto {

void TextWriter::spaces(size_t count) {
  static constexpr std::string_view kSpaces = "                                                                ";
  for (; count > kSpaces.size(); count -= kSpaces.size()) put(kSpaces);
  put(kSpaces.substr(0, count));
}

void TokenPrinter::tree(const TokenTree& tree) {
  switch (tree.kind()) {
    case TokenKind::Group: return group(*tree.get_if<Group>());
    case TokenKind::Ident: return ident(*tree.get_if<Ident>());
    case TokenKind::Punct: return punct(*tree.get_if<Punct>());
    default: return literal(*tree.get_if<Literal>());
  }
}

void TokenPrinter::ident(const Ident& ident) {
  std::string_view text = ident.text();
  begin_token(ident.raw ? 'r' : text.empty() ? ' ' : text[0]);
  if (ident.raw) out_.put("r#");
  out_.put(text);
  space_owed_ = true;
}

void TokenPrinter::literal(const Literal& literal) {
  std::string_view text = literal.text();
  begin_token(text.empty() ? ' ' : text[0]);
  out_.put(text);
  space_owed_ = true;
}

void TokenPrinter::punct(const Punct& punct) {
  begin_token(punct.ch);
  out_.put(punct.ch);
  bool joint = punct.spacing == Spacing::Joint;
  space_owed_ = !joint && punct.ch != '\'';
  after_joint_slash_ = joint && punct.ch == '/';
}

void TokenPrinter::group(const Group& group) {
  if (group.delimiter == Delimiter::None) return stream(group.inner());
  bool brace = group.delimiter == Delimiter::Brace;
  begin_token('(');
  out_.put(group.delimiter == Delimiter::Parenthesis ? '(' : brace ? '{' : '[');
  space_owed_ = brace;
  stream(group.inner());
  if (brace) {
    out_.put(" }");
  } else {
    out_.put(group.delimiter == Delimiter::Parenthesis ? ')' : ']');
  }
  space_owed_ = true;
  after_joint_slash_ = false;
}

void print_to(std::string& out, TokenView stream) {
  TextWriter writer(out);
  TokenPrinter(writer).stream(stream);
}

void print_to(std::string& out, const TokenTree& tree) {
  TextWriter writer(out);
  TokenPrinter(writer).tree(tree);
}

std::string print(TokenView stream) {
  std::string out;
  print_to(out, stream);
  return out;
}

std::string print(const TokenTree& tree) {
  std::string out;
  print_to(out, tree);
  return out;
}

std::string TokenStream::to_string() const { return print(*this); }
std::string TokenView::to_string() const { return print(*this); }

}  // namespace vakto
