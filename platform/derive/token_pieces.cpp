/*
 * Builds short token runs straight into streams, with the call-site span on the tokens it makes
 * itself. try_global_call chains the other helpers: path first, then the argument group, then the
 * question mark.
 */
#include "platform/derive/token_pieces.h"

#include "platform/builder/quote.h"

namespace vakto {

Ident call_site_ident(std::string_view text) { return Ident::borrowing(text, Span::call_site(), false); }

Punct call_site_punct(char ch) { return Punct{ch, Spacing::Alone, Span::call_site()}; }

void push_global_path(TokenStream& out, std::initializer_list<std::string_view> segments) {
  Span span = Span::call_site();
  // Three tokens per segment, two colons and an identifier, so two segments reserve room for six.
  out.reserve(out.size() + 3 * segments.size());
  for (std::string_view segment : segments) {
    // Joint ties this colon to the next one, so the pair reads as a single `::`.
    out.push(Punct{':', Spacing::Joint, span});
    out.push(Punct{':', Spacing::Alone, span});
    out.push(Ident::borrowing(segment, span, false));
  }
}

Group call_site_args(std::initializer_list<TokenTree> items, bool trailing_comma) {
  TokenStream inner;
  inner.reserve(items.size() * 2);
  size_t i = 0;
  for (const TokenTree& item : items) {
    inner.push(item);
    // i counts items already pushed: with two items the comma follows the first only, unless
    // trailing_comma is set. An empty list gets no comma.
    if (++i < items.size() || trailing_comma) inner.push(call_site_punct(','));
  }
  return Group(Delimiter::Parenthesis, inner, Span::call_site());
}

TokenStream try_global_call(std::initializer_list<std::string_view> path, std::initializer_list<TokenTree> args) {
  TokenStream call;
  push_global_path(call, path);
  call.push(call_site_args(args, false));
  call.push(call_site_punct('?'));
  return call;
}

}  // namespace vakto
