#pragma once
// The property that the lex-print-relex fuzz target checks, shared with the
// test that replays the committed corpus: whatever lexes prints as text that
// lexes back to the same tokens (kinds, texts, spacing, groups), and printing
// those gives the same text again.
#include <string>
#include <string_view>

#include "platform/lex/lexer.h"
#include "platform/print/printer.h"

namespace vakto::fuzzcheck {

inline std::string describe_tree(const TokenTree& tree) { return "`" + print(tree) + "`"; }

// Empty when equal, else the first difference.
inline std::string compare(const TokenStream& a, const TokenStream& b) {
  for (size_t i = 0; i < a.size() || i < b.size(); ++i) {
    if (i == a.size()) return "relexed has more tokens: " + describe_tree(b[i]);
    if (i == b.size()) return "relexed lost " + describe_tree(a[i]);
    const TokenTree& x = a[i];
    const TokenTree& y = b[i];
    if (x.index() != y.index()) return "kind changed: " + describe_tree(x) + " became " + describe_tree(y);
    bool same = true;
    if (const auto* g = std::get_if<Group>(&x)) {
      const auto& h = std::get<Group>(y);
      if (g->delimiter != h.delimiter) return "delimiter changed: " + describe_tree(x);
      std::string inner = compare(g->inner(), h.inner());
      if (!inner.empty()) return inner;
    } else if (const auto* id = std::get_if<Ident>(&x)) {
      const auto& jd = std::get<Ident>(y);
      same = id->text == jd.text && id->raw == jd.raw;
    } else if (const auto* p = std::get_if<Punct>(&x)) {
      const auto& q = std::get<Punct>(y);
      same = p->ch == q.ch && p->spacing == q.spacing;
    } else {
      same = std::get<Literal>(x).text == std::get<Literal>(y).text;
    }
    if (!same) return "token changed: " + describe_tree(x) + " became " + describe_tree(y);
  }
  return {};
}

inline std::string check_lex_roundtrip(std::string_view text, SpacingRule rule) {
  FixedSpanSource spans(Span{1});
  LexOptions options{rule, nullptr};
  LexResult first = lex(text, spans, options);
  if (first.error) return {};
  std::string printed = print(first.tokens);
  LexResult second = lex(printed, spans, options);
  if (second.error) return "printed text does not lex (" + second.error->message + "): " + printed;
  std::string difference = compare(first.tokens, second.tokens);
  if (!difference.empty()) return difference + " in: " + printed;
  std::string reprinted = print(second.tokens);
  if (reprinted != printed) return "printing is not stable: " + printed + " then " + reprinted;
  return {};
}

// Both spacing rules; empty when the property holds (or the text does not lex).
inline std::string check_lex_roundtrip(std::string_view text) {
  std::string problem = check_lex_roundtrip(text, SpacingRule::Adjacent);
  if (problem.empty()) problem = check_lex_roundtrip(text, SpacingRule::Operators);
  return problem;
}

}  // namespace vakto::fuzzcheck
