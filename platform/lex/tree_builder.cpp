#include "platform/lex/tree_builder.h"

#include <memory>

namespace vakto::lexflat {
namespace {

SourceRange range_of(const FlatToken& r) { return SourceRange{r.lo, r.hi, r.line, r.column}; }

Delimiter delimiter_of(char open) {
  return open == '(' ? Delimiter::Parenthesis : open == '[' ? Delimiter::Bracket : Delimiter::Brace;
}

}  // namespace

void TreeBuilder::build(const std::vector<FlatToken>& records, size_t top_level, std::vector<TokenTree>& out) {
  build_trees(records.data(), top_level, out, top_after_hash_);
}

// Builds the trees of `count` records into `out`; returns the records used.
size_t TreeBuilder::build_trees(const FlatToken* records, size_t count, std::vector<TokenTree>& out, bool& after_hash) {
  const FlatToken* r = records;
  for (size_t i = 0; i < count; ++i, ++r) {
    switch (r->kind) {
      case Kind::Ident: {
        std::string_view name(text_ + r->lo, r->hi - r->lo);
        if (after_hash && splice(name, out)) {
          after_hash = false;
          continue;
        }
        out.push_back(Ident::borrowing(name, spans_.span_for(range_of(*r)), false));
        break;
      }
      case Kind::RawIdent:
        out.push_back(Ident::borrowing({text_ + r->lo + 2, r->hi - r->lo - 2}, spans_.span_for(range_of(*r)), true));
        break;
      case Kind::Punct:
        out.push_back(Punct{r->ch, r->joint ? Spacing::Joint : Spacing::Alone, spans_.span_for(range_of(*r))});
        after_hash = r->ch == '#' && splicer_;
        continue;
      case Kind::Literal:
        out.push_back(Literal::borrowing({text_ + r->lo, r->hi - r->lo}, spans_.span_for(range_of(*r))));
        break;
      case Kind::Group: {
        Span span = spans_.span_for(range_of(*r));
        Delimiter delimiter = delimiter_of(r->ch);
        std::vector<TokenTree> inner;
        inner.reserve(r->count);
        bool inner_after_hash = false;
        size_t used = build_trees(r + 1, r->records, inner, inner_after_hash);
        out.push_back(Group(delimiter, TokenView(inner.data(), inner.size()), span));
        r += used;
        break;
      }
      case Kind::OuterDoc:
      case Kind::InnerDoc: build_doc(*r, out); break;
    }
    after_hash = false;
  }
  return static_cast<size_t>(r - records);
}

void TreeBuilder::build_doc(const FlatToken& r, std::vector<TokenTree>& out) {
  std::string_view text(text_ + r.lo + 3, r.count);
  std::string without_cr;  // a CRLF line ending inside the comment reads as LF
  if (text.find('\r') != std::string_view::npos) {
    for (char c : text) {
      if (c != '\r') without_cr.push_back(c);
    }
    text = without_cr;
  }
  Span s = spans_.span_for(range_of(r));
  out.push_back(Punct{'#', Spacing::Alone, s});
  if (r.kind == Kind::InnerDoc) out.push_back(Punct{'!', Spacing::Alone, s});
  out.push_back(Group(Delimiter::Bracket,
                      {Ident::borrowing("doc", s, false), Punct{'=', Spacing::Alone, s}, Literal::string(text, s)}, s));
}

bool TreeBuilder::splice(std::string_view name, std::vector<TokenTree>& out) {
  // The `#` was the last tree out; the value takes its place.
  Punct hash = get<Punct>(out.back());
  out.pop_back();
  if (splicer_->splice(name, out)) return true;
  out.push_back(hash);
  return false;
}

}  // namespace vakto::lexflat
