#include "platform/print/printer.h"

namespace vakto {

void TextWriter::spaces(size_t count) {
  static constexpr std::string_view kSpaces = "                                                                ";
  for (; count > kSpaces.size(); count -= kSpaces.size()) put(kSpaces);
  put(kSpaces.substr(0, count));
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
