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
  switch (tree.index()) {
    case 0: {
      const Group& g = std::get<Group>(tree);
      static const char* const names[] = {"( )", "{ }", "[ ]", "none-delimited"};
      return std::string("group ") + names[static_cast<int>(g.delimiter)];
    }
    case 1: {
      const Ident& id = std::get<Ident>(tree);
      return "ident `" + id.to_string() + "`";
    }
    case 2: {
      const Punct& p = std::get<Punct>(tree);
      return std::string("punct `") + p.ch + (p.spacing == Spacing::Joint ? "` joint" : "` alone");
    }
    default: return "literal `" + std::get<Literal>(tree).text + "`";
  }
}

namespace detail {

inline std::optional<std::string> first_difference(const TokenStream& a, const TokenStream& b, bool spans,
                                                   const std::string& where) {
  for (size_t i = 0; i < a.size() || i < b.size(); ++i) {
    std::string at = where + "/" + std::to_string(i);
    if (i >= a.size()) return at + ": missing " + describe(b[i]);
    if (i >= b.size()) return at + ": extra " + describe(a[i]);
    const TokenTree& x = a[i];
    const TokenTree& y = b[i];
    if (describe(x) != describe(y) || (x.index() == 1 && std::get<Ident>(x).raw != std::get<Ident>(y).raw))
      return at + ": " + describe(x) + " where " + describe(y) + " was expected";
    if (spans && span_of(x) != span_of(y))
      return at + ": " + describe(x) + " has span " + std::to_string(span_of(x).handle) + ", expected " +
             std::to_string(span_of(y).handle);
    if (x.index() == 0) {
      if (auto d = first_difference(std::get<Group>(x).inner(), std::get<Group>(y).inner(), spans, at)) return d;
    }
  }
  return std::nullopt;
}

}  // namespace detail

// `actual` against `expected`; positions are written as /index/index...
inline std::string token_difference(const TokenStream& actual, const TokenStream& expected, bool compare_spans) {
  return detail::first_difference(actual, expected, compare_spans, "").value_or("");
}

}  // namespace vakto::testing
