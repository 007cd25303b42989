/*
 * Makes tokens whose text and contents live in the current arena, and grows the streams that hold
 * them. The constructors taking text or trees copy them there and keep only a pointer, so such a
 * token must not be used after its arena is cleared.
 */
#include "platform/tokens/token.h"

#include "platform/host/panic.h"
#include "platform/tokens/arena.h"

namespace vakto {

namespace token_text {

const char* long_text(std::string_view text) {
  // Needed from 255 bytes on, since that size value marks a long text; the record holds pointer
  // and length, not the characters.
  auto* record = current_arena().allocate_array<LongText>(1);
  *record = LongText{text.data(), text.size()};
  return reinterpret_cast<const char*>(record);
}

}  // namespace token_text

namespace {

// The contents of a group without trees.
constexpr uint64_t kNoTrees[1] = {0};

}  // namespace

void wrong_token_kind() { panic("a token of another kind was expected"); }

Ident::Ident(std::string_view text, Span span, bool raw) : raw(raw), span(span) {
  token_text::refer(current_arena().copy(text), text_size_, text_);
}

Ident Ident::make(std::string_view text, Span span) {
  if (text.starts_with("r#")) return Ident(text.substr(2), span, true);
  return Ident(text, span, false);
}

std::string Ident::to_string() const {
  std::string_view name = text();
  if (!raw) return std::string(name);
  std::string out = "r#";
  out += name;
  return out;
}

bool Ident::operator==(std::string_view printed) const {
  std::string_view name = text();
  // Compares in place without building the printed form: raw `foo` has 3 bytes, so only the 5
  // bytes `r#foo` match.
  if (raw) return printed.size() == name.size() + 2 && printed.starts_with("r#") && printed.substr(2) == name;
  return name == printed;
}

Literal::Literal(std::string_view text, Span span) : span(span) {
  token_text::refer(current_arena().copy(text), text_size_, text_);
}

Group::Group() : contents_(kNoTrees) {}

Group Group::allocate(Delimiter delimiter, size_t size, Span span, TokenTree*& trees) {
  Group group;
  group.delimiter = delimiter;
  group.span = span;
  // An empty group keeps the shared zero count set by the default constructor and takes no arena
  // memory.
  if (size == 0) {
    trees = nullptr;
    return group;
  }
  // One count, then the trees: three trees take 8 + 3 * 16 = 56 bytes.
  auto* contents = static_cast<uint64_t*>(current_arena().allocate(8 + size * sizeof(TokenTree), 8));
  contents[0] = size;
  trees = reinterpret_cast<TokenTree*>(contents + 1);
  group.contents_ = contents;
  return group;
}

Group::Group(Delimiter delimiter, TokenView inner, Span span) {
  TokenTree* trees;
  *this = allocate(delimiter, inner.size(), span, trees);
  if (!inner.empty()) std::memcpy(static_cast<void*>(trees), inner.data(), inner.size() * sizeof(TokenTree));
}

Group::Group(Delimiter delimiter, std::initializer_list<TokenTree> inner, Span span)
    : Group(delimiter, TokenView(inner.begin(), inner.size()), span) {}

void TokenTree::set_span(Span span) {
  switch (kind()) {
    case TokenKind::Group: group_.span = span; return;
    case TokenKind::Ident: ident_.span = span; return;
    case TokenKind::Punct: punct_.span = span; return;
    default: literal_.span = span; return;
  }
}

void TokenStream::append(TokenView other) {
  if (other.empty()) return;
  if (other.data() >= begin() && other.data() < end()) {
    // Appending (part of) the stream to itself: the trees may move as it
    // grows, and a vector never inserts from its own elements.
    std::vector<TokenTree> copy(other.begin(), other.end());
    // The copy lies outside this stream, so the second call goes straight to the insertion.
    append(TokenView(copy.data(), copy.size()));
    return;
  }
  // A full stream of 16 given 3 more reserves max(19, 32, 16) = 32.
  if (trees_.size() + other.size() > trees_.capacity()) grow(other.size());
  trees_.insert(trees_.end(), other.begin(), other.end());
}

}  // namespace vakto
