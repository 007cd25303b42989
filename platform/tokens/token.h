#pragma once
// The token model that macros consume and produce. Every token is a plain
// 16-byte value that owns nothing: an identifier or literal points at its
// text, a group at its contents, and both live in stable memory (the source
// text, a template, or the thread's token arena, platform/tokens/arena.h).
// Copying a tree copies 16 bytes and shares the subtree, which never changes.
//
// A `TokenStream` is a growable list of trees for building output; a
// `TokenView` is a read-only run of trees, such as a group's contents.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/tokens/span.h"

namespace vakto {

enum class Delimiter : uint8_t { Parenthesis, Brace, Bracket, None };
enum class Spacing : uint8_t { Alone, Joint };
// In the order of the token types below.
enum class TokenKind : uint8_t { Group, Ident, Punct, Literal };

class TokenTree;
class TokenStream;
class TokenView;

namespace token_text {

// Texts of up to this many bytes are pointed at directly, with their length
// in the token; a longer one through a record in the arena.
inline constexpr uint8_t kLong = 255;

struct LongText {
  const char* data;
  size_t size;
};

inline std::string_view read(uint8_t size, const char* text) {
  if (size != kLong) return {text, size};
  const auto* long_text = reinterpret_cast<const LongText*>(text);
  return {long_text->data, long_text->size};
}

// A long text's record in the arena.
const char* long_text(std::string_view text);

// Points a token at `text`, which must stay where it is for as long as the
// token is used.
inline void refer(std::string_view text, uint8_t& size, const char*& pointer) {
  if (text.size() < kLong) [[likely]] {
    size = static_cast<uint8_t>(text.size());
    pointer = text.empty() ? "" : text.data();
  } else {
    size = kLong;
    pointer = long_text(text);
  }
}

}  // namespace token_text

// Every token type starts with its kind, so that a tree can tell which one it
// holds (see TokenTree), and names all of its 16 bytes: a copy through any of
// the types then copies the whole token.
struct Ident {
  TokenKind kind_ = TokenKind::Ident;
  bool raw = false;  // `r#name`; the text is `name`
  uint8_t text_size_ = 0;
  uint8_t unused_ = 0;
  Span span;
  const char* text_ = "";

  Ident() = default;
  // Copies `text` (without the "r#" of a raw identifier) into the arena.
  Ident(std::string_view text, Span span, bool raw = false);
  // Points at `text`, which outlives the token (source text, a template).
  static Ident borrowing(std::string_view text, Span span, bool raw) {
    Ident ident;
    ident.raw = raw;
    ident.span = span;
    token_text::refer(text, ident.text_size_, ident.text_);
    return ident;
  }
  // "r#name" makes a raw identifier of "name".
  static Ident make(std::string_view text, Span span);
  static Ident make(std::string_view text) { return make(text, Span::call_site()); }

  std::string_view text() const { return token_text::read(text_size_, text_); }
  // The identifier as it prints: "r#" before a raw one.
  std::string to_string() const;
  // True for a non-raw identifier spelled exactly `word` (how keywords match).
  bool is(std::string_view word) const { return !raw && text() == word; }
  // Compares the printed form, so `r#foo` differs from "foo".
  bool operator==(std::string_view printed) const;
};

struct Punct {
  TokenKind kind_ = TokenKind::Punct;
  Spacing spacing = Spacing::Alone;
  char ch = 0;
  uint8_t unused_ = 0;
  Span span;
  uint64_t unused_tail_ = 0;

  Punct() = default;
  Punct(char ch, Spacing spacing, Span span) : spacing(spacing), ch(ch), span(span) {}
};

struct Literal {
  TokenKind kind_ = TokenKind::Literal;
  uint8_t text_size_ = 0;
  uint16_t unused_ = 0;
  Span span;
  const char* text_ = "";

  Literal() = default;
  // A literal with this source text, copied into the arena; the text is not
  // checked (see `from_source`).
  Literal(std::string_view text, Span span);
  static Literal borrowing(std::string_view text, Span span) {
    Literal literal;
    literal.span = span;
    token_text::refer(text, literal.text_size_, literal.text_);
    return literal;
  }

  // The literal's source text, exactly as it prints.
  std::string_view text() const { return token_text::read(text_size_, text_); }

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
  TokenKind kind_ = TokenKind::Group;
  Delimiter delimiter = Delimiter::None;
  uint16_t unused_ = 0;
  Span span;
  const uint64_t* contents_;  // the number of trees, then the trees

  Group();
  // Copies the trees of `inner` into the arena.
  Group(Delimiter delimiter, TokenView inner, Span span);
  Group(Delimiter delimiter, std::initializer_list<TokenTree> inner, Span span);
  // A group of `size` trees in the arena, for the caller to fill through
  // `trees` before the group is used.
  static Group allocate(Delimiter delimiter, size_t size, Span span, TokenTree*& trees);

  TokenView inner() const;
};

// One token: a group, an identifier, a punctuation character or a literal.
// Holds the token itself, not a pointer to it.
class TokenTree {
 public:
  TokenTree() : punct_() {}
  TokenTree(const Group& group) : group_(group) {}          // NOLINT(google-explicit-constructor)
  TokenTree(const Ident& ident) : ident_(ident) {}          // NOLINT(google-explicit-constructor)
  TokenTree(const Punct& punct) : punct_(punct) {}          // NOLINT(google-explicit-constructor)
  TokenTree(const Literal& literal) : literal_(literal) {}  // NOLINT(google-explicit-constructor)

  // Every member starts with its kind, so reading it through any member is
  // reading the member that is there.
  TokenKind kind() const { return punct_.kind_; }

  template <class T>
  bool is() const {
    return kind() == kind_of<T>();
  }
  // The token as a `T`, or null when it is another kind.
  template <class T>
  const T* get_if() const {
    return is<T>() ? member<T>() : nullptr;
  }
  template <class T>
  T* get_if() {
    return is<T>() ? const_cast<T*>(member<T>()) : nullptr;
  }

  Span span() const;
  void set_span(Span span);

  // Shorthands for the tests macros make most often.
  bool is_punct(char ch) const { return kind() == TokenKind::Punct && punct_.ch == ch; }
  // A non-raw identifier spelled `word`.
  bool is_keyword(std::string_view word) const { return kind() == TokenKind::Ident && ident_.is(word); }
  bool is_group(Delimiter delimiter) const { return kind() == TokenKind::Group && group_.delimiter == delimiter; }

 private:
  template <class T>
  static constexpr TokenKind kind_of() {
    if constexpr (std::is_same_v<T, Group>) return TokenKind::Group;
    if constexpr (std::is_same_v<T, Ident>) return TokenKind::Ident;
    if constexpr (std::is_same_v<T, Punct>) return TokenKind::Punct;
    if constexpr (std::is_same_v<T, Literal>) return TokenKind::Literal;
  }
  template <class T>
  const T* member() const {
    if constexpr (std::is_same_v<T, Group>) return &group_;
    if constexpr (std::is_same_v<T, Ident>) return &ident_;
    if constexpr (std::is_same_v<T, Punct>) return &punct_;
    if constexpr (std::is_same_v<T, Literal>) return &literal_;
  }

  union {
    Group group_;
    Ident ident_;
    Punct punct_;
    Literal literal_;
  };
};

// A run of trees that does not change while it is viewed.
class TokenView {
 public:
  TokenView() = default;
  TokenView(const TokenTree* data, size_t size) : data_(data), size_(size) {}
  TokenView(const TokenStream& stream);  // NOLINT(google-explicit-constructor): every stream is a view

  const TokenTree* begin() const { return data_; }
  const TokenTree* end() const { return data_ + size_; }
  const TokenTree* data() const { return data_; }
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const TokenTree& operator[](size_t i) const { return data_[i]; }
  const TokenTree& front() const { return data_[0]; }
  const TokenTree& back() const { return data_[size_ - 1]; }
  TokenView subview(size_t from, size_t count) const { return {data_ + from, count}; }

  // The printed text (see platform/print/printer.h).
  std::string to_string() const;

 private:
  const TokenTree* data_ = nullptr;
  size_t size_ = 0;
};

static_assert(sizeof(TokenTree) == 16 && std::is_trivially_copyable_v<TokenTree>);
static_assert(sizeof(Ident) == 16 && sizeof(Punct) == 16 && sizeof(Literal) == 16 && sizeof(Group) == 16 &&
              std::has_unique_object_representations_v<Ident> && std::has_unique_object_representations_v<Punct> &&
              std::has_unique_object_representations_v<Literal> && std::has_unique_object_representations_v<Group>);

// Like the standard variant accessors, for trees.
template <class T>
const T* get_if(const TokenTree* tree) {
  return tree->get_if<T>();
}
template <class T>
T* get_if(TokenTree* tree) {
  return tree->get_if<T>();
}
template <class T>
bool holds(const TokenTree& tree) {
  return tree.is<T>();
}
[[noreturn]] void wrong_token_kind();
// The tree as a `T`; panics when it is another kind (a bug of the caller).
template <class T>
const T& get(const TokenTree& tree) {
  if (const T* t = tree.get_if<T>()) return *t;
  wrong_token_kind();
}

inline Span span_of(const TokenTree& tree) { return tree.span(); }
inline void set_span(TokenTree& tree, Span span) { tree.set_span(span); }

class TokenStream {
 public:
  TokenStream() = default;
  TokenStream(std::initializer_list<TokenTree> trees) : trees_(trees) {}
  explicit TokenStream(std::vector<TokenTree> trees) : trees_(std::move(trees)) {}
  explicit TokenStream(TokenView view) : trees_(view.begin(), view.end()) {}

  void push(const TokenTree& tree) {
    if (trees_.size() == trees_.capacity()) grow(1);
    trees_.push_back(tree);
  }
  void append(TokenView other);
  void reserve(size_t n) { trees_.reserve(n); }
  void clear() { trees_.clear(); }

  bool empty() const { return trees_.empty(); }
  size_t size() const { return trees_.size(); }
  const TokenTree& operator[](size_t i) const { return trees_[i]; }
  TokenTree& operator[](size_t i) { return trees_[i]; }
  const TokenTree* begin() const { return trees_.data(); }
  const TokenTree* end() const { return trees_.data() + trees_.size(); }
  TokenTree* begin() { return trees_.data(); }
  TokenTree* end() { return trees_.data() + trees_.size(); }
  const TokenTree& back() const { return trees_.back(); }
  const std::vector<TokenTree>& trees() const { return trees_; }
  std::vector<TokenTree>& trees() { return trees_; }

  // The printed text (see platform/print/printer.h).
  std::string to_string() const;

 private:
  // Room for `more` trees. Streams are built a few trees at a time, so they
  // start with room for several and double from there.
  void grow(size_t more) { trees_.reserve(std::max({trees_.size() + more, 2 * trees_.capacity(), size_t{16}})); }

  std::vector<TokenTree> trees_;
};

inline TokenView::TokenView(const TokenStream& stream) : data_(stream.begin()), size_(stream.size()) {}

inline TokenView Group::inner() const {
  return {reinterpret_cast<const TokenTree*>(contents_ + 1), static_cast<size_t>(contents_[0])};
}

inline Span TokenTree::span() const {
  switch (kind()) {
    case TokenKind::Group: return group_.span;
    case TokenKind::Ident: return ident_.span;
    case TokenKind::Punct: return punct_.span;
    default: return literal_.span;
  }
}

}  // namespace vakto
