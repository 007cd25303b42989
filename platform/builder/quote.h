#pragma once
// Quasi-quotation: generated code written as a short text template with
// spliced values. `#name` in the template stands for the argument called
// `name`; every other token is lexed from the template and placed at the
// template's span (the call site unless given). A `#` not followed by the name
// of an argument is an ordinary `#` token (so `#[attr]` works). A template that
// does not lex panics with "invalid token stream".
//
//   quote<"impl #trait for #name { #body }">(
//       {{"trait", trait_path}, {"name", item_name}, {"body", body}});
//
// A template written as a template argument is lexed once per process, the
// first time it is used; each use copies its tokens with the span of the use.
// `quote(text, ...)` with the text as a function argument lexes it at every
// call, for texts made at run time.
#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <variant>

#include "platform/tokens/arena.h"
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

using QuoteArgs = std::initializer_list<QuoteArg>;

// A template's text as a template argument: `quote<"a + #b">(...)`.
template <size_t N>
struct TemplateText {
  char chars[N];
  consteval TemplateText(const char (&text)[N]) { std::copy_n(text, N, chars); }  // NOLINT(google-explicit-constructor)
  constexpr std::string_view view() const { return {chars, N - 1}; }
};

// A template lexed into tokens, ready to be copied out with spliced values.
class CompiledTemplate {
 public:
  // Lexes `text` into tokens kept in `arena` (which must outlive the
  // template); panics with "invalid token stream" when it does not lex.
  CompiledTemplate(std::string_view text, TokenArena& arena);
  // The same with an arena of its own, for templates that live as long as the
  // process.
  explicit CompiledTemplate(std::string_view text);

  // Appends the template's tokens to `out`, each at `span`, with the
  // arguments spliced in.
  void instantiate(TokenStream& out, Span span, QuoteArgs args) const;

 private:
  void compile(std::string_view text);

  std::unique_ptr<TokenArena> own_arena_;
  TokenStream trees_;
};

namespace quote_detail {

template <TemplateText Text>
const CompiledTemplate& compiled() {
  static const CompiledTemplate kTemplate(Text.view());
  return kTemplate;
}

}  // namespace quote_detail

template <TemplateText Text>
TokenStream quote(QuoteArgs args = {}) {
  TokenStream out;
  quote_detail::compiled<Text>().instantiate(out, Span::call_site(), args);
  return out;
}

template <TemplateText Text>
TokenStream quote_spanned(Span span, QuoteArgs args = {}) {
  TokenStream out;
  quote_detail::compiled<Text>().instantiate(out, span, args);
  return out;
}

// Appends the quoted tokens to `out`.
template <TemplateText Text>
void quote_into(TokenStream& out, QuoteArgs args = {}) {
  quote_detail::compiled<Text>().instantiate(out, Span::call_site(), args);
}

// Templates made at run time, lexed at every call.
TokenStream quote(std::string_view tmpl, QuoteArgs args = {});
TokenStream quote_spanned(Span span, std::string_view tmpl, QuoteArgs args = {});
void quote_into(TokenStream& out, std::string_view tmpl, QuoteArgs args = {});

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
