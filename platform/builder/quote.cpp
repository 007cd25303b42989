#include "platform/builder/quote.h"

#include "platform/host/panic.h"
#include "platform/lex/char_class.h"
#include "platform/lex/lexer.h"
#include "platform/unicode/xid.h"

namespace vakto {
namespace {

class ArgSplicer final : public Splicer {
 public:
  explicit ArgSplicer(std::initializer_list<QuoteArg> args) : args_(args) {}

  bool splice(std::string_view name, std::vector<TokenTree>& out) override {
    for (const QuoteArg& arg : args_) {
      if (arg.name != name) continue;
      if (const TokenStream* const* stream = std::get_if<const TokenStream*>(&arg.value)) {
        if (&(*stream)->trees() == &out) {  // quote_into(out, "#out", {{"out", out}})
          std::vector<TokenTree> copy = out;
          out.insert(out.end(), copy.begin(), copy.end());
        } else {
          out.insert(out.end(), (*stream)->begin(), (*stream)->end());
        }
      } else if (const TokenView* view = std::get_if<TokenView>(&arg.value)) {
        out.insert(out.end(), view->begin(), view->end());
      } else {
        out.push_back(std::get<TokenTree>(arg.value));
      }
      return true;
    }
    return false;
  }

 private:
  std::initializer_list<QuoteArg> args_;
};

void quote_at(TokenStream& out, Span span, std::string_view tmpl, std::initializer_list<QuoteArg> args) {
  FixedSpanSource spans(span);
  ArgSplicer splicer(args);
  LexOptions options{SpacingRule::Operators, args.size() ? &splicer : nullptr};
  if (lex_append(tmpl, spans, options, out.trees())) panic("invalid token stream");
}

}  // namespace

TokenStream quote(std::string_view tmpl, std::initializer_list<QuoteArg> args) {
  return quote_spanned(Span::call_site(), tmpl, args);
}

TokenStream quote_spanned(Span span, std::string_view tmpl, std::initializer_list<QuoteArg> args) {
  TokenStream out;
  quote_at(out, span, tmpl, args);
  return out;
}

void quote_into(TokenStream& out, std::string_view tmpl, std::initializer_list<QuoteArg> args) {
  quote_at(out, Span::call_site(), tmpl, args);
}

Ident ident(std::string_view text, Span span) {
  bool raw = text.starts_with("r#");
  std::string_view name = raw ? text.substr(2) : text;
  if (!is_identifier(name) || (raw && is_reserved_raw_name(name))) {
    panic("`" + std::string(text) + "` is not a valid identifier");
  }
  return Ident(name, span, raw);
}

Ident ident(std::string_view text) { return ident(text, Span::call_site()); }

Punct punct(char ch, Spacing spacing, Span span) {
  if (!lexchar::is_punct(ch)) panic(std::string("unsupported punctuation character `") + ch + "`");
  return Punct{ch, spacing, span};
}

void push_op(TokenStream& out, std::string_view op, Span span) {
  for (size_t i = 0; i < op.size(); ++i)
    out.push(punct(op[i], i + 1 < op.size() ? Spacing::Joint : Spacing::Alone, span));
}

void push_op(TokenStream& out, std::string_view op) { push_op(out, op, Span::call_site()); }

Group group(Delimiter delimiter, TokenView inner, Span span) { return Group(delimiter, inner, span); }
Group group(Delimiter delimiter, TokenView inner) { return Group(delimiter, inner, Span::call_site()); }

}  // namespace vakto
