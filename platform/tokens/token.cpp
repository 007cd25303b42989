/*
 * Splits the "r#" off raw identifiers, compares printed forms, and reads or replaces the span of
 * whichever alternative a tree holds.
 */
#include "platform/tokens/token.h"

namespace vakto {

Ident Ident::make(std::string_view text, Span span) {
  if (text.starts_with("r#")) return Ident(std::string(text.substr(2)), span, true);
  return Ident(std::string(text), span, false);
}

// Compares without building the printed string: raw `foo` equals "r#foo" since 5 == 3 + 2 and the
// tail matches.
bool Ident::operator==(std::string_view printed) const {
  if (raw) return printed.size() == text.size() + 2 && printed.starts_with("r#") && printed.substr(2) == text;
  return text == printed;
}

Group::Group(Delimiter delimiter, TokenStream inner, Span span)
    : delimiter(delimiter), stream(std::make_shared<const TokenStream>(std::move(inner))), span(span) {}

Span span_of(const TokenTree& tree) {
  return std::visit([](const auto& t) { return t.span; }, tree);
}

// Changes the outermost token only; a group's inner stream is shared and const, so its tokens keep
// their spans.
void set_span(TokenTree& tree, Span span) {
  std::visit([span](auto& t) { t.span = span; }, tree);
}

// An empty stream takes over the other's storage whole.
void TokenStream::append(TokenStream&& other) {
  if (trees_.empty()) {
    trees_ = std::move(other.trees_);
    return;
  }
  trees_.insert(trees_.end(), std::make_move_iterator(other.trees_.begin()),
                std::make_move_iterator(other.trees_.end()));
}

}  // namespace vakto
