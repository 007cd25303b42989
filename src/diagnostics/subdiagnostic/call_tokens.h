#pragma once
// The statements of the `Subdiagnostic` arms, built token by token: a derive
// writes several for every variant and field, and lexing a template for each
// would cost more than the rest of the arm.
#include <string_view>

#include "platform/tokens/token.h"

namespace vakto::diagnostics {

// The arguments of a call, separated by commas, at the call site.
class CallArgs {
 public:
  CallArgs& add(TokenTree tree);
  CallArgs& add(const TokenStream& tokens);
  Group group() &&;

 private:
  void separate();
  TokenStream tokens_;
};

// `RECEIVER.METHOD(ARGS);`
void push_method_statement(TokenStream& out, const Ident& receiver, Ident method, CallArgs args);
// `let __message = F(DIAG, vakto_errors::fluent::SLUG.into());`
void push_message_statement(TokenStream& out, const Ident& f, const Ident& diag, const TokenStream& slug);

}  // namespace vakto::diagnostics
