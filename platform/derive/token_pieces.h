#pragma once
// Small token pieces that derives write once per field, built directly rather
// than copied from a template: a derive writes one such piece for every field
// of every definition it sees. Texts are literals of the code, which the
// tokens point at rather than copy.
#include <initializer_list>
#include <string_view>

#include "platform/tokens/token.h"

namespace vakto {

// An identifier or a lone punctuation character at the call site.
Ident call_site_ident(std::string_view text);
Punct call_site_punct(char ch);

// `::first::second::...`, at the call site.
void push_global_path(TokenStream& out, std::initializer_list<std::string_view> segments);

// A parenthesis group at the call site holding `items` separated by commas,
// with a comma after the last one when `trailing_comma` is set.
Group call_site_args(std::initializer_list<TokenTree> items, bool trailing_comma);

// `::first::...::last(<args>)?`, at the call site: a call through a global
// path whose error returns early.
TokenStream try_global_call(std::initializer_list<std::string_view> path, std::initializer_list<TokenTree> args);

}  // namespace vakto
