#pragma once
// Compares two token streams tree by tree: kinds, texts, raw flags, punct
// characters and spacing, delimiters, and optionally span handles. Gives the
// first difference as text, or nothing when the streams are equal.
#include <optional>
#include <string>
#include <vector>

#include "platform/tokens/token.h"

namespace vakto::testing {

inline std::string describe(const TokenTree& tree) {
  switch (tree.kind()) {
    case TokenKind::Group: {
      const Group& g = get<Group>(tree);
      static const char* const names[] = {"( )", "{ }", "[ ]", "none-delimited"};
      return std::string("group ") + names[static_cast<int>(g.delimiter)];
    }
    case TokenKind::Ident: {
      const Ident& id = get<Ident>(tree);
      return "ident `" + id.to_string() + "`";
    }
    case TokenKind::Punct: {
      const Punct& p = get<Punct>(tree);
      return std::string("punct `") + p.ch + (p.spacing == Spacing::Joint ? "` joint" : "` alone");
    }
    default: return "literal `" + std::string(get<Literal>(tree).text()) + "`";
  }
}

namespace detail {

inline std::optional<std::string> first_difference(TokenView a, TokenView b, bool spans, const std::string& where) {
  for (size_t i = 0; i < a.size() || i < b.size(); ++i) {
    std::string at = where + "/" + std::to_string(i);
    if (i >= a.size()) return at + ": missing " + describe(b[i]);
    if (i >= b.size()) return at + ": extra " + describe(a[i]);
    const TokenTree& x = a[i];
    const TokenTree& y = b[i];
    if (describe(x) != describe(y) || (x.kind() == TokenKind::Ident && get<Ident>(x).raw != get<Ident>(y).raw))
      return at + ": " + describe(x) + " where " + describe(y) + " was expected";
    if (spans && span_of(x) != span_of(y))
      return at + ": " + describe(x) + " has span " + std::to_string(span_of(x).handle) + ", expected " +
             std::to_string(span_of(y).handle);
    if (x.kind() == TokenKind::Group) {
      if (auto d = first_difference(get<Group>(x).inner(), get<Group>(y).inner(), spans, at)) return d;
    }
  }
  return std::nullopt;
}

}  // namespace detail

// `actual` against `expected`; positions are written as /index/index...
inline std::string token_difference(TokenView actual, TokenView expected, bool compare_spans) {
  return detail::first_difference(actual, expected, compare_spans, "").value_or("");
}

}  // namespace vakto::testing
