#pragma once
// The token model that macros consume and produce. Every type is a small value:
// identifiers and literals keep their text (short texts stay inline in the
// string), a group shares its inner stream, so copying a tree never copies a
// subtree.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/tokens/span.h"

namespace vakto {

enum class Delimiter : uint8_t { Parenthesis, Brace, Bracket, None };
enum class Spacing : uint8_t { Alone, Joint };

class TokenStream;

struct Ident {
  std::string text;  // without the "r#" of a raw identifier
  Span span;
  bool raw = false;

  Ident() = default;
  Ident(std::string text, Span span, bool raw = false) : text(std::move(text)), span(span), raw(raw) {}
  // "r#name" makes a raw identifier of "name".
  static Ident make(std::string_view text, Span span);
  static Ident make(std::string_view text) { return make(text, Span::call_site()); }

  // The identifier as it prints: "r#" before a raw one.
  std::string to_string() const { return raw ? "r#" + text : text; }
  // True for a non-raw identifier spelled exactly `word` (how keywords match).
  bool is(std::string_view word) const { return !raw && text == word; }
  // Compares the printed form, so `r#foo` differs from "foo".
  bool operator==(std::string_view printed) const;
};

struct Punct {
  char ch = 0;
  Spacing spacing = Spacing::Alone;
  Span span;
};

struct Literal {
  std::string text;  // the literal's source text, exactly as it prints
  Span span;

  // Checks that `source` lexes as exactly one literal token; panics otherwise.
  static Literal from_source(std::string_view source, Span span);
  // A string literal whose value is `value`: `"`, `\` and control characters
  // are escaped, every other character is kept as it is.
  static Literal string(std::string_view value, Span span);
  static Literal string(std::string_view value) { return string(value, Span::call_site()); }
  static Literal u32(uint32_t value, Span span);
  static Literal u32(uint32_t value) { return u32(value, Span::call_site()); }
  static Literal usize(uint64_t value, Span span);
  static Literal usize(uint64_t value) { return usize(value, Span::call_site()); }
  static Literal unsuffixed(uint64_t value, Span span);
  static Literal unsuffixed(uint64_t value) { return unsuffixed(value, Span::call_site()); }
};

struct Group {
  Delimiter delimiter = Delimiter::None;
  std::shared_ptr<const TokenStream> stream;  // never null
  Span span;

  Group(Delimiter delimiter, TokenStream inner, Span span);
  Group(Delimiter delimiter, std::shared_ptr<const TokenStream> inner, Span span)
      : delimiter(delimiter), stream(std::move(inner)), span(span) {}
  const TokenStream& inner() const { return *stream; }
};

using TokenTree = std::variant<Group, Ident, Punct, Literal>;

Span span_of(const TokenTree& tree);
void set_span(TokenTree& tree, Span span);

class TokenStream {
 public:
  TokenStream() = default;
  TokenStream(std::initializer_list<TokenTree> trees) : trees_(trees) {}
  explicit TokenStream(std::vector<TokenTree> trees) : trees_(std::move(trees)) {}

  void push(TokenTree tree) { trees_.push_back(std::move(tree)); }
  // Builds the tree in place: g++ 12 warns falsely ("may be used
  // uninitialized") when a temporary alternative goes through a TokenTree.
  template <class T>
  requires(!std::is_same_v<std::remove_cvref_t<T>, TokenTree>) void push(T&& tree) {
    trees_.emplace_back(std::forward<T>(tree));
  }
  void append(const TokenStream& other) { trees_.insert(trees_.end(), other.trees_.begin(), other.trees_.end()); }
  void append(TokenStream&& other);
  void reserve(size_t n) { trees_.reserve(n); }

  bool empty() const { return trees_.empty(); }
  size_t size() const { return trees_.size(); }
  const TokenTree& operator[](size_t i) const { return trees_[i]; }
  TokenTree& operator[](size_t i) { return trees_[i]; }
  auto begin() const { return trees_.begin(); }
  auto end() const { return trees_.end(); }
  auto begin() { return trees_.begin(); }
  auto end() { return trees_.end(); }
  const std::vector<TokenTree>& trees() const { return trees_; }
  std::vector<TokenTree>& trees() { return trees_; }

  // The printed text (see platform/print/printer.h).
  std::string to_string() const;

 private:
  std::vector<TokenTree> trees_;
};

}  // namespace vakto
