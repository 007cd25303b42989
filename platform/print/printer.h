#pragma once
// Prints tokens as text that lexes back to the same tokens, with one fixed
// spacing: one space between trees, none after a joint punct, `(a , b)`,
// `[a]`, `{ a }`, `{ }`, and a none-delimited group as its contents alone.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/tokens/token.h"

namespace vakto {

// Collects text in a local buffer and appends it to a string in large
// pieces: most tokens are a few bytes, and a string append per token costs
// more than the bytes. The text reaches the string at `flush` (and when the
// writer goes).
class TextWriter {
 public:
  explicit TextWriter(std::string& out) : out_(out) {}
  ~TextWriter() { flush(); }
  TextWriter(const TextWriter&) = delete;
  TextWriter& operator=(const TextWriter&) = delete;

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
    copy(buffer_ + used_, text.data(), text.size());
    used_ += text.size();
  }

  // `count` spaces.
  void spaces(size_t count);

  void flush() {
    out_.append(buffer_, used_);
    used_ = 0;
  }

 private:
  // Most texts are a few bytes, for which a call to copy them costs more than
  // the copy: two moves that may overlap cover 4 to 16 bytes.
  static void copy(char* to, const char* from, size_t n) {
    if (n >= 8 && n <= 16) {
      uint64_t head, tail;
      std::memcpy(&head, from, 8);
      std::memcpy(&tail, from + n - 8, 8);
      std::memcpy(to, &head, 8);
      std::memcpy(to + n - 8, &tail, 8);
    } else if (n >= 4 && n < 8) {
      uint32_t head, tail;
      std::memcpy(&head, from, 4);
      std::memcpy(&tail, from + n - 4, 4);
      std::memcpy(to, &head, 4);
      std::memcpy(to + n - 4, &tail, 4);
    } else if (n < 4) {
      for (size_t i = 0; i < n; ++i) to[i] = from[i];
    } else {
      std::memcpy(to, from, n);
    }
  }

  std::string& out_;
  size_t used_ = 0;
  char buffer_[8192];
};

// Writes trees one after another with the fixed spacing.
//
// The text lexes back to the same tokens, with limits that no spacing can
// lift: a joint punct followed by anything but a punct relexes as alone (its
// jointness has nothing to join with in text), and a `'` that is not followed
// by an identifier does not lex at all. Where the fixed spacing would change
// the tokens, the spacing gives way: a joint `/` before `/` or `*` gets a
// space, because the two would start a comment (that `/` then relexes as
// alone), and a `'` is never followed by a space, so that an alone `'` before
// an identifier still prints, and relexes, as a lifetime.
class TokenPrinter {
 public:
  explicit TokenPrinter(TextWriter& out) : out_(out) {}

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
  void group(const Group& group);
  // The next tree starts a new run of text: no space before it.
  void restart() {
    space_owed_ = false;
    after_joint_slash_ = false;
  }

 private:
  // Emits the separator owed before a token that starts with `first`.
  void begin_token(char first) {
    if (space_owed_ || (after_joint_slash_ && (first == '/' || first == '*'))) out_.put(' ');
    after_joint_slash_ = false;
  }

  TextWriter& out_;
  bool space_owed_ = false;
  bool after_joint_slash_ = false;
};

void print_to(std::string& out, TokenView stream);
void print_to(std::string& out, const TokenTree& tree);
std::string print(TokenView stream);
std::string print(const TokenTree& tree);

}  // namespace vakto
