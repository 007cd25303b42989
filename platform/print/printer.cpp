#include "platform/print/printer.h"

#include <cstring>

namespace vakto {
namespace {

// Collects output in a local buffer and appends it to the string in large
// pieces: most tokens are a few bytes, and a string append per byte costs
// more than the bytes.
class Writer {
 public:
  explicit Writer(std::string& out) : out_(out) {}
  ~Writer() { flush(); }
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;

  void put(char c) {
    if (used_ == sizeof buffer_) flush();
    buffer_[used_++] = c;
  }

  void put(std::string_view text) {
    if (text.size() > sizeof buffer_ - used_) {
      flush();
      if (text.size() > sizeof buffer_ / 2) {
        out_.append(text);
        return;
      }
    }
    if (text.size() <= 16) {
      for (char c : text) buffer_[used_++] = c;
    } else {
      std::memcpy(buffer_ + used_, text.data(), text.size());
      used_ += text.size();
    }
  }

  void flush() {
    out_.append(buffer_, used_);
    used_ = 0;
  }

 private:
  std::string& out_;
  size_t used_ = 0;
  char buffer_[8192];
};

// Writes tokens with the fixed spacing: one space between trees, none after a
// joint punct, none inside parentheses and brackets, one inside braces.
//
// The text lexes back to the same tokens, with limits that no spacing can
// lift: a joint punct followed by anything but a punct relexes as alone (its
// jointness has nothing to join with in text), and a `'` that is not followed
// by an identifier does not lex at all. Where the fixed spacing would change
// the tokens, the spacing gives way: a joint `/` before `/` or `*` gets a
// space, because the two would start a comment (that `/` then relexes as
// alone), and a `'` is never followed by a space, so that an alone `'` before
// an identifier still prints, and relexes, as a lifetime.
class Printer {
 public:
  explicit Printer(std::string& out) : out_(out) {}

  void stream(TokenView stream) {
    for (const TokenTree& tree : stream) this->tree(tree);
  }

  void tree(const TokenTree& tree) {
    switch (tree.kind()) {
      case TokenKind::Group: return group(*tree.get_if<Group>());
      case TokenKind::Ident: return ident(*tree.get_if<Ident>());
      case TokenKind::Punct: return punct(*tree.get_if<Punct>());
      default: return literal(*tree.get_if<Literal>());
    }
  }

 private:
  // Emits the separator owed before a token that starts with `first`.
  void begin_token(char first) {
    if (space_owed_ || (after_joint_slash_ && (first == '/' || first == '*'))) out_.put(' ');
    after_joint_slash_ = false;
  }

  void ident(const Ident& ident) {
    std::string_view text = ident.text();
    begin_token(ident.raw ? 'r' : text.empty() ? ' ' : text[0]);
    if (ident.raw) out_.put("r#");
    out_.put(text);
    space_owed_ = true;
  }

  void literal(const Literal& literal) {
    std::string_view text = literal.text();
    begin_token(text.empty() ? ' ' : text[0]);
    out_.put(text);
    space_owed_ = true;
  }

  void punct(const Punct& punct) {
    begin_token(punct.ch);
    out_.put(punct.ch);
    bool joint = punct.spacing == Spacing::Joint;
    space_owed_ = !joint && punct.ch != '\'';
    after_joint_slash_ = joint && punct.ch == '/';
  }

  void group(const Group& group) {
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

  Writer out_;
  bool space_owed_ = false;
  bool after_joint_slash_ = false;
};

}  // namespace

void print_to(std::string& out, TokenView stream) { Printer(out).stream(stream); }
void print_to(std::string& out, const TokenTree& tree) { Printer(out).tree(tree); }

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
