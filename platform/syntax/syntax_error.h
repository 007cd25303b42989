#pragma once
// A parse failure: one or more messages, each spanning from a start to an end
// span. It becomes compile-error tokens, one `compile_error! { "message" }`
// per message, which the host then reports at those spans.
#include <string>
#include <vector>

#include "platform/tokens/span.h"
#include "platform/tokens/token.h"

namespace vakto {

struct SyntaxMessage {
  Span start;
  Span end;
  std::string text;
};

class SyntaxError {
 public:
  SyntaxError(Span span, std::string message) : SyntaxError(span, span, std::move(message)) {}
  SyntaxError(Span start, Span end, std::string message) { messages_.push_back({start, end, std::move(message)}); }

  // Appends the messages of `other` after these.
  void combine(SyntaxError other);

  const std::vector<SyntaxMessage>& messages() const { return messages_; }
  // The text of the first message (every error has at least one).
  const std::string& message() const { return messages_.front().text; }

  // For each message: `compile_error` and `!` at its start span, then a brace
  // group at its end span holding the message as one string literal, also at
  // the end span.
  TokenStream to_compile_error() const;
  void to_compile_error_into(TokenStream& out) const;

 private:
  std::vector<SyntaxMessage> messages_;
};

}  // namespace vakto
