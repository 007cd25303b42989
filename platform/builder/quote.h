#pragma once
// Quasi-quotation: generated code written as a short text template with
// spliced values. `#name` in the template stands for the argument called
// `name`; every other token is lexed from the template and placed at the
// template's span (the call site unless given). A `#` not followed by the name
// of an argument is an ordinary `#` token (so `#[attr]` works). A template that
// does not lex panics with "invalid token stream".
//
//   quote("impl #trait for #name { #body }",
//         {{"trait", trait_path}, {"name", item_name}, {"body", body}});
#include <initializer_list>
#include <string_view>
#include <variant>

#include "platform/tokens/token.h"

namespace vakto {

struct QuoteArg {
  std::string_view name;
  // A stream is read when it is spliced, so `quote_into(out, "#out", {{"out", out}})`
  // splices what `out` holds at that point.
  std::variant<const TokenStream*, TokenView, TokenTree> value;

  QuoteArg(std::string_view name, const TokenStream& stream) : name(name), value(&stream) {}
  QuoteArg(std::string_view name, TokenView stream) : name(name), value(stream) {}
  QuoteArg(std::string_view name, TokenTree tree) : name(name), value(tree) {}
  QuoteArg(std::string_view name, Ident ident) : name(name), value(TokenTree(ident)) {}
  QuoteArg(std::string_view name, Literal literal) : name(name), value(TokenTree(literal)) {}
  QuoteArg(std::string_view name, Punct punct) : name(name), value(TokenTree(punct)) {}
  QuoteArg(std::string_view name, Group group) : name(name), value(TokenTree(group)) {}
};

TokenStream quote(std::string_view tmpl, std::initializer_list<QuoteArg> args = {});
TokenStream quote_spanned(Span span, std::string_view tmpl, std::initializer_list<QuoteArg> args = {});
// Appends the quoted tokens to `out`.
void quote_into(TokenStream& out, std::string_view tmpl, std::initializer_list<QuoteArg> args = {});

// Small pieces for code built token by token.
Ident ident(std::string_view text, Span span);
Ident ident(std::string_view text);
Punct punct(char ch, Spacing spacing, Span span);
// Appends a multi-character operator such as "::" or "=>" (all joint but the last).
void push_op(TokenStream& out, std::string_view op, Span span);
void push_op(TokenStream& out, std::string_view op);
Group group(Delimiter delimiter, TokenView inner, Span span);
Group group(Delimiter delimiter, TokenView inner);

}  // namespace vakto
