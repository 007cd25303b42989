/*
 * Assembles an impl head from two collectors, a parameter list and a where clause, each filled
 * first with what the input wrote and then with additions, and printed at the end. Commas are
 * tracked beside the parameters and as flags in the clause, so written ones keep their tokens and
 * new ones appear only where a separator is lacking. The parameter list and the type's arguments
 * go through the same lifetimes-first printer, one writing full declarations and the other, by
 * default, bare names.
 */
#include "platform/derive/impl_header.h"

namespace vakto {

namespace {

Punct new_punct(char ch) { return Punct{ch, Spacing::Alone, Span::call_site()}; }

void push_attrs(TokenStream& out, const GenericParamNode& param) {
  for (const AttributeNode& attr : param.attrs) attr.to_tokens(out);
}

// A parameter as an impl declares it: no default, and a type parameter's `:`
// only when bounds follow it.
void push_declared(TokenStream& out, const GenericParamNode& param) {
  push_attrs(out, param);
  switch (param.kind) {
    case GenericParamKind::Lifetime:
      param.lifetime->to_tokens(out);
      // A written colon stays even with no bounds after it, as `'a:` is valid Rust.
      if (param.colon) {
        out.push(*param.colon);
        param.lifetime_bounds.to_tokens(out);
      }
      break;
    case GenericParamKind::Type:
      out.push(param.ident);
      // `T:` with nothing after the colon is printed as `T`; bounds without a written colon get a
      // new one.
      if (!param.bounds.empty()) {
        out.push(param.colon ? *param.colon : new_punct(':'));
        param.bounds.to_tokens(out);
      }
      break;
    case GenericParamKind::Const:
      out.push(*param.const_token);
      out.push(param.ident);
      out.push(param.colon ? *param.colon : new_punct(':'));
      param.const_type->to_tokens(out);
      break;
  }
}

// A parameter as an argument of the type: its name alone.
void push_argument(TokenStream& out, const GenericParamNode& param) {
  if (param.kind == GenericParamKind::Lifetime) {
    param.lifetime->to_tokens(out);
  } else {
    out.push(param.ident);
  }
}

// Prints a parameter list lifetimes first, each parameter followed by its
// comma; when the last lifetime has no comma and other parameters follow, one
// comma goes between them.
template <class Push>
void print_lifetimes_first(TokenStream& out, const std::vector<const GenericParamNode*>& params,
                           const std::vector<std::optional<Punct>>& commas, Push&& push) {
  bool any_lifetime = false;
  bool last_lifetime_has_comma = false;
  bool any_other = false;
  for (size_t i = 0; i < params.size(); ++i) {
    // The first pass only notes that other parameters exist; the second loop writes them and keeps
    // their relative order.
    if (params[i]->kind != GenericParamKind::Lifetime) {
      any_other = true;
      continue;
    }
    push(out, *params[i]);
    if (commas[i]) out.push(*commas[i]);
    any_lifetime = true;
    last_lifetime_has_comma = commas[i].has_value();
  }
  // From `<T, 'a>` the first pass leaves `'a` without a comma, as it was written last; this adds
  // one, and `T` keeps its own, giving `<'a, T,>`.
  if (any_lifetime && !last_lifetime_has_comma && any_other) out.push(new_punct(','));
  for (size_t i = 0; i < params.size(); ++i) {
    if (params[i]->kind == GenericParamKind::Lifetime) continue;
    push(out, *params[i]);
    if (commas[i]) out.push(*commas[i]);
  }
}

}  // namespace

void ImplParamList::push_written(const SeparatedList<GenericParamNode>& params) {
  for (size_t i = 0; i < params.size(); ++i) {
    const Punct* comma = params.separator_after(i);
    // Only addresses are kept, so the parameters must outlive this list.
    params_.push_back(&params[i]);
    commas_.push_back(comma ? std::optional<Punct>(*comma) : std::nullopt);
  }
}

void ImplParamList::append(const GenericParamNode& param) {
  // Appending `'tcx` to `<T>` gives `T` a comma here, and printing then moves the lifetime
  // forward: `<'tcx, T,>`.
  if (!commas_.empty() && !commas_.back()) commas_.back() = new_punct(',');
  params_.push_back(&param);
  commas_.emplace_back(std::nullopt);
}

void ImplParamList::print(TokenStream& out, const Punct* lt, const Punct* gt) const {
  if (params_.empty()) return;
  out.push(lt ? *lt : new_punct('<'));
  print_lifetimes_first(out, params_, commas_, push_declared);
  out.push(gt ? *gt : new_punct('>'));
}

void print_type_generics(TokenStream& out, const GenericsNode& generics) {
  print_type_generics(out, generics, push_argument);
}

void print_type_generics(TokenStream& out, const GenericsNode& generics,
                         const std::function<void(TokenStream&, const GenericParamNode&)>& argument) {
  if (generics.params.empty()) return;
  std::vector<const GenericParamNode*> params;
  std::vector<std::optional<Punct>> commas;
  params.reserve(generics.params.size());
  commas.reserve(generics.params.size());
  for (size_t i = 0; i < generics.params.size(); ++i) {
    params.push_back(&generics.params[i]);
    const Punct* comma = generics.params.separator_after(i);
    commas.push_back(comma ? std::optional<Punct>(*comma) : std::nullopt);
  }
  out.push(generics.lt ? *generics.lt : new_punct('<'));
  print_lifetimes_first(out, params, commas, argument);
  out.push(generics.gt ? *generics.gt : new_punct('>'));
}

void WhereClauseBuilder::push_written(const WhereClauseNode& clause) {
  const SeparatedList<WherePredicateNode>& predicates = clause.predicates;
  // An empty written clause leaves `any_` false, so a bare `where` is dropped unless something is
  // appended later.
  if (predicates.empty()) return;
  predicates.to_tokens(predicates_);
  any_ = true;
  last_has_comma_ = predicates.trailing_separator();
}

void WhereClauseBuilder::separate() {
  // After a written `T: A` the first append adds a comma, after `T: A,` it does not; the flags are
  // then set for the predicate about to be written, which brings no comma of its own.
  if (any_ && !last_has_comma_) predicates_.push(new_punct(','));
  any_ = true;
  last_has_comma_ = false;
}

void WhereClauseBuilder::append(const WherePredicateNode& predicate) {
  separate();
  predicate.to_tokens(predicates_);
}

void WhereClauseBuilder::append(const TokenStream& predicate) {
  separate();
  predicates_.append(predicate);
}

void WhereClauseBuilder::print(TokenStream& out) const {
  if (!any_) return;
  out.push(keyword_ ? *keyword_ : Ident("where", Span::call_site()));
  out.append(predicates_);
}

void push_impl_head(TokenStream& out, const ImplParamList& params, const Punct* lt, const Punct* gt,
                    const TokenStream& trait, const ItemNode& item, const WhereClauseBuilder& where) {
  out.push(Ident("impl", Span::call_site()));
  // `lt` and `gt` serve only the impl's list; the type's arguments take their brackets from the
  // item's own generics.
  params.print(out, lt, gt);
  out.append(trait);
  out.push(Ident("for", Span::call_site()));
  out.push(item.ident);
  print_type_generics(out, item.generics);
  where.print(out);
}

}  // namespace vakto
