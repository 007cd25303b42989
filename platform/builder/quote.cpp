/*
 * Lexes template text into a token tree and copies that tree out, replacing `#name` with the trees
 * of an argument. A `CompiledTemplate` holds the lexed trees, and each `instantiate` call walks
 * them with a short-lived `Instantiation` that appends to the caller's stream. Tokens of the
 * template take the span of the use, while spliced trees keep the spans they came with. The
 * helpers at the end build single tokens, and panic on a bad identifier or punctuation character.
 */
#include "platform/builder/quote.h"

#include "platform/host/panic.h"
#include "platform/lex/char_class.h"
#include "platform/lex/lexer.h"
#include "platform/unicode/xid.h"

namespace vakto {
namespace {

// Copies template trees out with the span of the use and the arguments
// spliced in for `#name`.
class Instantiation {
 public:
  Instantiation(Span span, QuoteArgs args) : span_(span), args_(args) {}

  // The size is an upper bound, as `#` and the name stay counted beside the value: `a + #b` with
  // three trees in `b` reserves 4 + 3 = 7 places and fills 5.
  void append(TokenView trees, std::vector<TokenTree>& out) {
    size_t size = out.size() + trees.size();
    for (size_t i = 0; i < trees.size(); ++i) {
      if (const QuoteArg* arg = splice_at(trees, i)) size += value_of(*arg).size();
    }
    // Growing to at least twice the capacity keeps many small appends to one stream from
    // reallocating each time.
    if (size > out.capacity()) out.reserve(std::max(size, 2 * out.capacity()));
    for (size_t i = 0; i < trees.size(); ++i) {
      if (const QuoteArg* arg = splice_at(trees, i)) {
        append_value(*arg, out);
        // Steps over the name; the loop's own increment steps over the `#`.
        ++i;
      } else {
        out.push_back(copy(trees[i]));
      }
    }
  }

 private:
  // The argument that `#name` at `i` stands for, if it is one.
  const QuoteArg* splice_at(TokenView trees, size_t i) const {
    // A `#` that ends its sequence has no name after it and stays an ordinary token.
    if (args_.size() == 0 || i + 1 >= trees.size() || !trees[i].is_punct('#')) return nullptr;
    const Ident* name = trees[i + 1].get_if<Ident>();
    // A raw identifier never names an argument, so `#r#name` is copied as it stands.
    if (!name || name->raw) return nullptr;
    for (const QuoteArg& arg : args_) {
      // With duplicate names the first argument wins.
      if (arg.name == name->text()) return &arg;
    }
    return nullptr;
  }

  // For a single tree the view points into `arg` itself, so it is valid only as long as the
  // argument is.
  static TokenView value_of(const QuoteArg& arg) {
    if (const TokenStream* const* stream = std::get_if<const TokenStream*>(&arg.value)) return **stream;
    if (const TokenView* view = std::get_if<TokenView>(&arg.value)) return *view;
    return TokenView(&std::get<TokenTree>(arg.value), 1);
  }

  // A stream spliced into itself includes what this template has already added: `a #out` appended
  // to a stream holding `x` gives `x a x a`.
  static void append_value(const QuoteArg& arg, std::vector<TokenTree>& out) {
    TokenView value = value_of(arg);
    if (value.data() == out.data() && !out.empty()) {
      // `quote_into(out, "#out", {{"out", out}})`: the trees move as `out` grows.
      std::vector<TokenTree> copy(value.begin(), value.end());
      out.insert(out.end(), copy.begin(), copy.end());
    } else {
      out.insert(out.end(), value.begin(), value.end());
    }
  }

  TokenTree copy(const TokenTree& tree) {
    const Group* group = tree.get_if<Group>();
    if (!group) {
      TokenTree out = tree;
      out.set_span(span_);
      return out;
    }
    // The group's size with its splices, then its trees in place.
    TokenView inner = group->inner();
    // `Group::allocate` needs the final count up front, so this one is exact: `(x, #b)` with three
    // trees in `b` gives 5. The loop that fills the group writes without a bounds check and must
    // therefore find the same splices as this one.
    size_t size = 0;
    for (size_t i = 0; i < inner.size(); ++i) {
      const QuoteArg* arg = splice_at(inner, i);
      size += arg ? value_of(*arg).size() : 1;
      if (arg) ++i;
    }
    TokenTree* trees;
    Group out = Group::allocate(group->delimiter, size, span_, trees);
    for (size_t i = 0; i < inner.size(); ++i) {
      if (const QuoteArg* arg = splice_at(inner, i)) {
        TokenView value = value_of(*arg);
        trees = std::copy(value.begin(), value.end(), trees);
        ++i;
      } else {
        *trees++ = copy(inner[i]);
      }
    }
    return out;
  }

  Span span_;
  // An initializer_list does not own its elements, so this object must not outlive the call that
  // received them.
  QuoteArgs args_;
};

}  // namespace

CompiledTemplate::CompiledTemplate(std::string_view text, TokenArena& arena) {
  ArenaScope scope(arena);
  compile(text);
}

// `own_arena_` is declared before `trees_`, so it is built first and destroyed last, after the
// trees whose tokens it holds.
CompiledTemplate::CompiledTemplate(std::string_view text) : own_arena_(std::make_unique<TokenArena>()) {
  ArenaScope scope(*own_arena_);
  compile(text);
}

void CompiledTemplate::compile(std::string_view text) {
  // These spans are placeholders; `copy` replaces them at each use.
  FixedSpanSource spans(Span{});
  LexOptions options{SpacingRule::Operators};
  if (lex_append(text, spans, options, trees_.trees())) panic("invalid token stream");
}

void CompiledTemplate::instantiate(TokenStream& out, Span span, QuoteArgs args) const {
  Instantiation(span, args).append(trees_, out.trees());
}

TokenStream quote(std::string_view tmpl, QuoteArgs args) { return quote_spanned(Span::call_site(), tmpl, args); }

// Lexes into the current arena, so a template used once needs none of its own.
TokenStream quote_spanned(Span span, std::string_view tmpl, QuoteArgs args) {
  TokenStream out;
  CompiledTemplate(tmpl, current_arena()).instantiate(out, span, args);
  return out;
}

void quote_into(TokenStream& out, std::string_view tmpl, QuoteArgs args) {
  CompiledTemplate(tmpl, current_arena()).instantiate(out, Span::call_site(), args);
}

// `r#type` becomes the name `type` with the raw flag set; the check for reserved names applies
// only to the raw form.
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

// An empty `op` adds nothing. A character that `punct` refuses panics midway, with those before it
// already in `out`.
void push_op(TokenStream& out, std::string_view op, Span span) {
  for (size_t i = 0; i < op.size(); ++i)
    out.push(punct(op[i], i + 1 < op.size() ? Spacing::Joint : Spacing::Alone, span));
}

void push_op(TokenStream& out, std::string_view op) { push_op(out, op, Span::call_site()); }

Group group(Delimiter delimiter, TokenView inner, Span span) { return Group(delimiter, inner, span); }
Group group(Delimiter delimiter, TokenView inner) { return Group(delimiter, inner, Span::call_site()); }

}  // namespace vakto
