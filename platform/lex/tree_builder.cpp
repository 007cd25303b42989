#include "platform/lex/tree_builder.h"

namespace vakto::lexflat {
namespace {

Delimiter delimiter_of(char open) {
  return open == '(' ? Delimiter::Parenthesis : open == '[' ? Delimiter::Bracket : Delimiter::Brace;
}

}  // namespace

void TreeBuilder::build(const std::vector<FlatToken>& records, size_t top_level, size_t trees,
                        std::vector<TokenTree>& out) {
  ranges_.resize(records.size());
  spans_of_.resize(records.size());
  for (size_t i = 0; i < records.size(); ++i) ranges_[i] = {records[i].lo, records[i].hi};
  spans_.spans_for(ranges_.data(), records.size(), spans_of_.data());
  first_ = records.data();
  size_t start = out.size();
  out.resize(start + trees);
  build_trees(records.data(), top_level, out.data() + start);
}

size_t TreeBuilder::build_trees(const FlatToken* records, size_t count, TokenTree* out) {
  const FlatToken* r = records;
  for (size_t i = 0; i < count; ++i, ++r) {
    Span span = spans_of_[static_cast<size_t>(r - first_)];
    switch (r->kind) {
      case Kind::Ident: *out++ = Ident::borrowing({text_ + r->lo, r->hi - r->lo}, span, false); break;
      case Kind::RawIdent: *out++ = Ident::borrowing({text_ + r->lo + 2, r->hi - r->lo - 2}, span, true); break;
      case Kind::Punct: *out++ = Punct{r->ch, r->joint ? Spacing::Joint : Spacing::Alone, span}; break;
      case Kind::Literal: *out++ = Literal::borrowing({text_ + r->lo, r->hi - r->lo}, span); break;
      case Kind::Group: {
        TokenTree* inner;
        *out++ = Group::allocate(delimiter_of(r->ch), r->count, span, inner);
        r += build_trees(r + 1, r->records, inner);
        break;
      }
      case Kind::OuterDoc:
      case Kind::InnerDoc: out = build_doc(*r, span, out); break;
    }
  }
  return static_cast<size_t>(r - records);
}

TokenTree* TreeBuilder::build_doc(const FlatToken& r, Span s, TokenTree* out) {
  std::string_view text(text_ + r.lo + 3, r.count);
  std::string without_cr;  // a CRLF line ending inside the comment reads as LF
  if (text.find('\r') != std::string_view::npos) {
    for (char c : text) {
      if (c != '\r') without_cr.push_back(c);
    }
    text = without_cr;
  }
  *out++ = Punct{'#', Spacing::Alone, s};
  if (r.kind == Kind::InnerDoc) *out++ = Punct{'!', Spacing::Alone, s};
  *out++ = Group(Delimiter::Bracket,
                 {Ident::borrowing("doc", s, false), Punct{'=', Spacing::Alone, s}, Literal::string(text, s)}, s);
  return out;
}

}  // namespace vakto::lexflat
