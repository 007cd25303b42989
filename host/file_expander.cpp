#include "host/file_expander.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace vakto::driver {

namespace {

using Trees = TokenView;

const Ident* ident_at(Trees t, size_t i) {
  if (i >= t.size()) return nullptr;
  const Ident* id = get_if<Ident>(&t[i]);
  return id && !id->raw ? id : nullptr;
}

bool is_word(Trees t, size_t i, std::string_view word) {
  const Ident* id = ident_at(t, i);
  return id && id->text() == word;
}

bool is_punct(const TokenTree& tree, char ch) {
  const Punct* p = get_if<Punct>(&tree);
  return p && p->ch == ch;
}

bool is_punct(Trees t, size_t i, char ch) { return i < t.size() && is_punct(t[i], ch); }

const Group* group_at(Trees t, size_t i) { return i < t.size() ? get_if<Group>(&t[i]) : nullptr; }

bool is_group(Trees t, size_t i, Delimiter d) {
  const Group* g = group_at(t, i);
  return g && g->delimiter == d;
}

// Words that may stand before `!` without naming a macro (`if !(a)`).
bool is_keyword(std::string_view word) {
  static constexpr std::array<std::string_view, 16> words = {"if",  "while", "match", "return", "in",   "else",
                                                             "let", "break", "yield", "as",     "move", "mut",
                                                             "ref", "for",   "where", "unsafe"};
  return std::find(words.begin(), words.end(), word) != words.end();
}

// `NAME ! GROUP`, or `macro_rules ! NAME GROUP`: the index after the call.
size_t macro_call_end(Trees t, size_t i) {
  const Ident* name = ident_at(t, i);
  if (!name || is_keyword(name->text()) || !is_punct(t, i + 1, '!')) return i;
  size_t g = ident_at(t, i + 2) && group_at(t, i + 3) ? i + 3 : i + 2;
  const Group* group = group_at(t, g);
  return group && group->delimiter != Delimiter::None ? g + 1 : i;
}

// `#[...]` or `#![...]`: the index after the attribute.
size_t attribute_end(Trees t, size_t i) {
  if (!is_punct(t, i, '#')) return i;
  size_t g = is_punct(t, i + 1, '!') ? i + 2 : i + 1;
  return is_group(t, g, Delimiter::Bracket) ? g + 1 : i;
}

// Removes from the end of `out` the path that leads to a macro name
// (`a::b::`, `::a::`).
void drop_path_prefix(TokenStream& out) {
  std::vector<TokenTree>& t = out.trees();
  size_t k = t.size();
  while (k >= 2 && is_punct(t[k - 1], ':') && is_punct(t[k - 2], ':')) {
    k -= 2;
    if (k == 0 || !holds<Ident>(t[k - 1])) break;
    --k;
  }
  t.erase(t.begin() + static_cast<ptrdiff_t>(k), t.end());
}

// Whether an item or statement may begin after what `out` holds: a `;`
// after an invocation there belongs to the invocation.
bool at_item_start(const TokenStream& out) {
  Trees t = out;
  if (t.empty()) return true;
  const TokenTree& last = t.back();
  if (is_punct(last, ';')) return true;
  const Group* g = get_if<Group>(&last);
  if (!g) return false;
  return g->delimiter == Delimiter::Brace || (g->delimiter == Delimiter::Bracket && t.size() >= 2 &&
                                              (is_punct(t[t.size() - 2], '#') || is_punct(t[t.size() - 2], '!')));
}

// Splits the contents of `derive(...)` at its commas.
std::vector<TokenStream> split_paths(TokenView list) {
  std::vector<TokenStream> paths(1);
  for (const TokenTree& tree : list) {
    if (is_punct(tree, ',')) {
      paths.emplace_back();
    } else {
      paths.back().push(tree);
    }
  }
  if (paths.back().empty()) paths.pop_back();
  return paths;
}

}  // namespace

const MacroEntry* FileExpander::derive_named(TokenView path) const {
  // The last segment names the derive: `HashStable`, `vakto_macros::HashStable`.
  if (path.empty()) return nullptr;
  const Ident* name = get_if<Ident>(&path[path.size() - 1]);
  if (!name || name->raw) return nullptr;
  const MacroEntry* entry = library_.find(name->text());
  return entry && entry->kind == VAKTO_MACRO_DERIVE ? entry : nullptr;
}

const MacroEntry* FileExpander::function_like_at(Trees t, size_t i) const {
  const Ident* name = ident_at(t, i);
  if (!name || !is_punct(t, i + 1, '!')) return nullptr;
  const Group* group = group_at(t, i + 2);
  if (!group || group->delimiter == Delimiter::None) return nullptr;
  const MacroEntry* entry = library_.find(name->text());
  return entry && entry->kind == VAKTO_MACRO_FUNCTION_LIKE ? entry : nullptr;
}

size_t FileExpander::expand_derive_item(Trees t, size_t i, size_t depth, TokenStream& out) {
  size_t j = i;
  while (attribute_end(t, j) != j && !is_punct(t, j + 1, '!')) j = attribute_end(t, j);
  if (j == i) return i;
  size_t k = j;
  if (is_word(t, k, "pub")) k += is_group(t, k + 1, Delimiter::Parenthesis) ? 2 : 1;
  if (!(is_word(t, k, "struct") || is_word(t, k, "enum") || is_word(t, k, "union")) || !ident_at(t, k + 1)) return i;
  size_t end = k + 2;
  while (end < t.size() && !is_group(t, end, Delimiter::Brace) && !is_punct(t, end, ';')) ++end;
  if (end == t.size()) return i;
  ++end;

  struct Derive {
    const MacroEntry* entry;
    Span call_site;
  };
  std::vector<Derive> derives;
  TokenStream item;
  for (size_t a = i; a < j; a += 2) {
    const Group& bracket = get<Group>(t[a + 1]);
    Trees content = bracket.inner();
    bool is_derive =
        content.size() == 2 && is_word(content, 0, "derive") && is_group(content, 1, Delimiter::Parenthesis);
    if (!is_derive) {
      item.push(t[a]);
      item.push(t[a + 1]);
      continue;
    }
    const Group& list = get<Group>(content[1]);
    std::vector<TokenStream> kept;
    size_t before = derives.size();
    for (TokenStream& path : split_paths(list.inner())) {
      if (const MacroEntry* entry = derive_named(path)) {
        derives.push_back({entry, span_of(path[path.size() - 1])});
      } else {
        kept.push_back(std::move(path));
      }
    }
    if (derives.size() == before) {
      item.push(t[a]);
      item.push(t[a + 1]);
    } else if (!kept.empty()) {
      TokenStream rest;
      for (size_t p = 0; p < kept.size(); ++p) {
        if (p) rest.push(Punct{',', Spacing::Alone, list.span});
        rest.append(kept[p]);
      }
      item.push(t[a]);
      item.push(Group(Delimiter::Bracket,
                      TokenStream{content[0], Group(Delimiter::Parenthesis, std::move(rest), list.span)},
                      bracket.span));
    }
  }
  if (derives.empty()) return i;
  for (size_t m = j; m < end; ++m) item.push(t[m]);
  out.append(item);
  for (const Derive& d : derives) {
    if (std::optional<TokenStream> expansion = run_(*d.entry, item, d.call_site, depth))
      out.append(std::move(*expansion));
  }
  return end;
}

TokenStream FileExpander::expand_stream(TokenView in, size_t depth) {
  Trees t = in;
  TokenStream out;
  out.reserve(t.size());
  size_t i = 0;
  while (i < t.size()) {
    if (size_t next = expand_derive_item(t, i, depth, out); next != i) {
      i = next;
      continue;
    }
    if (const MacroEntry* entry = function_like_at(t, i)) {
      drop_path_prefix(out);
      bool statement = at_item_start(out);
      const Group& args = get<Group>(t[i + 2]);
      Span call_site = spans_.join(span_of(t[i]), args.span).value_or(span_of(t[i]));
      if (std::optional<TokenStream> expansion = run_(*entry, args.inner(), call_site, depth))
        out.append(std::move(*expansion));
      i += 3;
      if (statement && args.delimiter != Delimiter::Brace && is_punct(t, i, ';')) ++i;
      continue;
    }
    if (size_t end = std::max(macro_call_end(t, i), attribute_end(t, i)); end != i) {
      for (; i < end; ++i) out.push(t[i]);
      continue;
    }
    const TokenTree& tree = t[i++];
    if (const Group* g = get_if<Group>(&tree)) {
      // A lexed file has no invisible groups: every group is a level.
      out.push(Group(g->delimiter, expand_stream(g->inner(), depth + 1), g->span));
    } else {
      out.push(tree);
    }
  }
  return out;
}

}  // namespace vakto::driver
