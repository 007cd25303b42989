/*
 * Appends small pieces of generated Rust to a token stream, one token at a time. CallArgs gathers
 * the arguments of a call and becomes a parenthesised group, which both statement writers place
 * after the name being called. Tokens made here carry the call-site span, while those passed in
 * are added as they come.
 */
#include "src/diagnostics/subdiagnostic/call_tokens.h"

#include "platform/builder/quote.h"

namespace vakto::diagnostics {

void CallArgs::separate() {
  // The test is on the tokens so far, so adding `a` and then `b` gives `a, b`, with no comma
  // before the first or after the last.
  if (!tokens_.empty()) tokens_.push(Punct{',', Spacing::Alone, Span::call_site()});
}

CallArgs& CallArgs::add(TokenTree tree) {
  separate();
  tokens_.push(std::move(tree));
  return *this;
}

CallArgs& CallArgs::add(const TokenStream& tokens) {
  separate();
  tokens_.append(tokens);
  return *this;
}

// Callable only on an rvalue: a named CallArgs has to be given up with std::move, which marks it
// as finished.
Group CallArgs::group() && { return Group(Delimiter::Parenthesis, tokens_, Span::call_site()); }

void push_method_statement(TokenStream& out, const Ident& receiver, Ident method, CallArgs args) {
  const Span site = Span::call_site();
  out.push(receiver);
  out.push(Punct{'.', Spacing::Alone, site});
  out.push(std::move(method));
  out.push(std::move(args).group());
  out.push(Punct{';', Spacing::Alone, site});
}

void push_message_statement(TokenStream& out, const Ident& f, const Ident& diag, const TokenStream& slug) {
  const Span site = Span::call_site();
  TokenStream message;
  message.push(Ident("vakto_errors", site));
  push_op(message, "::", site);
  message.push(Ident("fluent", site));
  push_op(message, "::", site);
  message.append(slug);
  message.push(Punct{'.', Spacing::Alone, site});
  message.push(Ident("into", site));
  message.push(Group(Delimiter::Parenthesis, TokenStream{}, site));
  out.push(Ident("let", site));
  out.push(Ident("__message", site));
  out.push(Punct{'=', Spacing::Alone, site});
  out.push(f);
  CallArgs args;
  args.add(diag).add(message);
  out.push(std::move(args).group());
  out.push(Punct{';', Spacing::Alone, site});
}

}  // namespace vakto::diagnostics
