#include "host/file_expander.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/tokens/arena.h"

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
  if (!name || !is_punct(t, i + 1, '!') || is_keyword(name->text())) return i;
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

// Whether an item or statement may begin after what `out` holds, when
// `before` tells what came before it: a `;` after an invocation there belongs
// to the invocation.
bool at_item_start(const TokenStream& out, const OutputTail& before) {
  if (out.empty()) return before.item_start;
  const TokenTree& last = out.back();
  if (is_punct(last, ';')) return true;
  const Group* g = get_if<Group>(&last);
  if (!g) return false;
  if (g->delimiter == Delimiter::Brace) return true;
  if (g->delimiter != Delimiter::Bracket) return false;
  if (out.size() == 1) return before.hash_or_bang;
  const TokenTree& previous = out[out.size() - 2];
  return is_punct(previous, '#') || is_punct(previous, '!');
}

// Whether `attribute` (the brackets of `#[...]`) is `derive(...)`; its list.
const Group* derive_list(const Group& attribute) {
  Trees content = attribute.inner();
  bool is_derive = content.size() == 2 && is_word(content, 0, "derive") && is_group(content, 1, Delimiter::Parenthesis);
  return is_derive ? &get<Group>(content[1]) : nullptr;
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
  // `'name` is a label or lifetime, not the name of a macro.
  if (i > 0 && is_punct(t[i - 1], '\'') && get<Punct>(t[i - 1]).spacing == Spacing::Joint) return nullptr;
  const Group* group = group_at(t, i + 2);
  if (!group || group->delimiter == Delimiter::None) return nullptr;
  const MacroEntry* entry = library_.find(name->text());
  return entry && entry->kind == VAKTO_MACRO_FUNCTION_LIKE ? entry : nullptr;
}

// An item (attributes, visibility, `struct`/`enum`/`union` and its name, up
// to its brace group or `;`) at `i` whose derive attributes name a derive of
// the library.
std::optional<FileExpander::DeriveItem> FileExpander::derive_item_at(Trees t, size_t i) const {
  size_t j = i;
  while (attribute_end(t, j) != j && !is_punct(t, j + 1, '!')) j = attribute_end(t, j);
  if (j == i) return std::nullopt;
  size_t k = j;
  if (is_word(t, k, "pub")) k += is_group(t, k + 1, Delimiter::Parenthesis) ? 2 : 1;
  if (!(is_word(t, k, "struct") || is_word(t, k, "enum") || is_word(t, k, "union")) || !ident_at(t, k + 1))
    return std::nullopt;
  size_t end = k + 2;
  while (end < t.size() && !is_group(t, end, Delimiter::Brace) && !is_punct(t, end, ';')) ++end;
  if (end == t.size()) return std::nullopt;
  for (size_t a = i; a < j; a += 2) {
    const Group* list = derive_list(get<Group>(t[a + 1]));
    if (!list) continue;
    for (const TokenStream& path : split_paths(list->inner())) {
      if (derive_named(path)) return DeriveItem{j, end + 1};
    }
  }
  return std::nullopt;
}

void FileExpander::expand_derive_item(Trees t, size_t i, const DeriveItem& found, size_t depth, TokenStream& out) {
  struct Derive {
    const MacroEntry* entry;
    Span call_site;
  };
  std::vector<Derive> derives;
  TokenStream item;
  for (size_t a = i; a < found.attributes_end; a += 2) {
    const Group& bracket = get<Group>(t[a + 1]);
    const Group* list = derive_list(bracket);
    if (!list) {
      item.push(t[a]);
      item.push(t[a + 1]);
      continue;
    }
    std::vector<TokenStream> kept;
    size_t before = derives.size();
    for (TokenStream& path : split_paths(list->inner())) {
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
        if (p) rest.push(Punct{',', Spacing::Alone, list->span});
        rest.append(kept[p]);
      }
      item.push(t[a]);
      item.push(Group(Delimiter::Bracket, {bracket.inner()[0], Group(Delimiter::Parenthesis, rest, list->span)},
                      bracket.span));
    }
  }
  item.append(t.subview(found.attributes_end, found.end - found.attributes_end));
  out.append(item);
  for (const Derive& d : derives) {
    if (std::optional<TokenStream> expansion = run_(*d.entry, item, d.call_site, depth)) out.append(*expansion);
  }
}

size_t FileExpander::expand_use(Trees t, size_t i, size_t depth, TokenStream& out, const OutputTail& before) {
  if (std::optional<DeriveItem> item = derive_item_at(t, i)) {
    expand_derive_item(t, i, *item, depth, out);
    return item->end;
  }
  const MacroEntry* entry = function_like_at(t, i);
  if (!entry) return i;
  drop_path_prefix(out);
  bool statement = at_item_start(out, before);
  const Group& args = get<Group>(t[i + 2]);
  Span call_site = spans_.join(span_of(t[i]), args.span).value_or(span_of(t[i]));
  if (std::optional<TokenStream> expansion = run_(*entry, args.inner(), call_site, depth)) out.append(*expansion);
  i += 3;
  if (statement && args.delimiter != Delimiter::Brace && is_punct(t, i, ';')) ++i;
  return i;
}

size_t FileExpander::expand_one(Trees t, size_t i, size_t depth, TokenStream& out, const OutputTail& before) {
  if (size_t next = expand_use(t, i, depth, out, before); next != i) return next;
  if (size_t end = std::max(macro_call_end(t, i), attribute_end(t, i)); end != i) {
    out.append(t.subview(i, end - i));
    return end;
  }
  const Group* g = get_if<Group>(&t[i]);
  // A lexed file has no invisible groups: every group is a level.
  std::optional<TokenStream> inner = g ? expand_group(g->inner(), depth + 1) : std::nullopt;
  out.push(inner ? Group(g->delimiter, *inner, g->span) : t[i]);
  return i + 1;
}

// Only what holds a use of a macro is built anew; the rest stays the file's
// own trees, shared. Each tree is looked at once, whatever its depth.
std::optional<TokenStream> FileExpander::expand_group(Trees t, size_t depth) {
  std::optional<TokenStream> out;
  auto start_output = [&](size_t unchanged) {
    out.emplace();
    out->reserve(t.size());
    out->append(t.subview(0, unchanged));
  };
  for (size_t i = 0; i < t.size();) {
    if (out) {
      i = expand_one(t, i, depth, *out, OutputTail{});
      continue;
    }
    // What may start a use: a `#` (an item's attributes), an identifier before
    // `!` (an invocation), or a group holding one. The same tests as in
    // `expand_one`, in the same order, for the trees that can pass them.
    const TokenTree& tree = t[i];
    if (tree.is_punct('#')) {
      if (derive_item_at(t, i)) {
        start_output(i);
        continue;
      }
      if (size_t end = attribute_end(t, i); end != i) {
        i = end;
        continue;
      }
    } else if (tree.kind() == TokenKind::Ident && is_punct(t, i + 1, '!')) {
      if (function_like_at(t, i)) {
        start_output(i);
        continue;
      }
      if (size_t end = macro_call_end(t, i); end != i) {
        i = end;
        continue;
      }
    } else if (const Group* g = tree.get_if<Group>()) {
      if (std::optional<TokenStream> inner = expand_group(g->inner(), depth + 1)) {
        start_output(i);
        out->push(Group(g->delimiter, *inner, g->span));
      }
    }
    ++i;
  }
  return out;
}

void OutputTail::after(const TokenTree& tree) {
  const Group* g = get_if<Group>(&tree);
  item_start = is_punct(tree, ';') || (g && g->delimiter == Delimiter::Brace) ||
               (g && g->delimiter == Delimiter::Bracket && hash_or_bang);
  hash_or_bang = is_punct(tree, '#') || is_punct(tree, '!');
}

// A step looks at most four trees ahead, but for the item of a derive, which
// runs to its brace group or `;`.
bool FileExpander::needs_more(size_t i) {
  if (i + 4 > pending_.size()) return true;
  if (!pending_[i].is_punct('#')) return false;
  terminator_search_ = std::max(terminator_search_, i);
  while (terminator_search_ < pending_.size()) {
    const TokenTree& t = pending_[terminator_search_];
    if (t.is_punct(';') || t.is_group(Delimiter::Brace)) return false;
    ++terminator_search_;
  }
  return true;
}

void FileExpander::feed(Trees trees, bool last) {
  pending_.append(trees);
  size_t i = 0;
  while (i < pending_.size() && (last || !needs_more(i))) {
    {
      ArenaScope scope(expansions_);
      i = expand_one(pending_, i, 0, out_, tail_);
    }
    hand_over();
  }
  if (last) {
    for (const TokenTree& tree : out_) sink_(tree);
    out_.clear();
  }
  pending_.trees().erase(pending_.trees().begin(), pending_.trees().begin() + static_cast<ptrdiff_t>(i));
  terminator_search_ = terminator_search_ > i ? terminator_search_ - i : 0;
  consumed_ += i;
}

// Identifiers and `:` at the end may still be a path that the next
// invocation takes with it; everything before them is final.
void FileExpander::hand_over() {
  size_t keep = out_.size();
  while (keep > 0 && (holds<Ident>(out_[keep - 1]) || is_punct(out_[keep - 1], ':'))) --keep;
  for (size_t k = 0; k < keep; ++k) {
    sink_(out_[k]);
    tail_.after(out_[k]);
  }
  out_.trees().erase(out_.trees().begin(), out_.trees().begin() + static_cast<ptrdiff_t>(keep));
  if (out_.empty()) expansions_.clear();
}

TokenStream FileExpander::expand(Trees file) {
  TokenStream out;
  OutputTail tail;
  for (size_t i = 0; i < file.size();) i = expand_one(file, i, 0, out, tail);
  return out;
}

}  // namespace vakto::driver
