/*
 * Joins parse failures and turns their messages, in order, into `compile_error!` calls.
 */
#include "platform/syntax/syntax_error.h"

namespace vakto {

void SyntaxError::combine(SyntaxError other) {
  messages_.insert(messages_.end(), std::make_move_iterator(other.messages_.begin()),
                   std::make_move_iterator(other.messages_.end()));
}

TokenStream SyntaxError::to_compile_error() const {
  TokenStream out;
  to_compile_error_into(out);
  return out;
}

void SyntaxError::to_compile_error_into(TokenStream& out) const {
  for (const SyntaxMessage& m : messages_) {
    out.push(Ident("compile_error", m.start));
    out.push(Punct{'!', Spacing::Alone, m.start});
    TokenStream message;
    message.push(Literal::string(m.text, m.end));
    // A macro call in braces needs no `;` after it as an item, so the calls for several messages
    // can simply follow each other.
    out.push(Group(Delimiter::Brace, message, m.end));
  }
}

}  // namespace vakto
