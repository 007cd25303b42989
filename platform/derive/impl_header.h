#pragma once
// The pieces of an impl header that come from the definition: the impl's
// parameter list, the type's arguments and the where clause. Input tokens keep
// their spans; the `<`, `>`, commas and `where` written here are at the call
// site unless the input had them.
#include <functional>
#include <optional>
#include <vector>

#include "platform/syntax/item.h"

namespace vakto {

// The generic parameters of an impl, each with the comma that follows it.
class ImplParamList {
 public:
  // Parameters with the commas written after them.
  void push_written(const SeparatedList<GenericParamNode>& params);
  // A parameter without a comma; the one before it gets a comma if it has none.
  void append(const GenericParamNode& param);

  bool empty() const { return params_.empty(); }
  const std::vector<const GenericParamNode*>& params() const { return params_; }

  // Nothing for an empty list; else `<`, the lifetimes, then the type and
  // const parameters (defaults left out), `>`. `lt` and `gt` are the angle
  // brackets to print, or none for new ones.
  void print(TokenStream& out, const Punct* lt, const Punct* gt) const;

 private:
  std::vector<const GenericParamNode*> params_;
  std::vector<std::optional<Punct>> commas_;
};

// The definition's own parameters as arguments of its type: `<'a, T, N>`, each
// followed by its input comma, lifetimes first. Nothing without parameters.
void print_type_generics(TokenStream& out, const GenericsNode& generics);
// The same with each argument written by `argument(out, param)`.
void print_type_generics(TokenStream& out, const GenericsNode& generics,
                         const std::function<void(TokenStream&, const GenericParamNode&)>& argument);

// A where clause assembled from written and appended predicates.
class WhereClauseBuilder {
 public:
  // `keyword` is the input's `where`; none makes one at the call site.
  explicit WhereClauseBuilder(std::optional<Ident> keyword) : keyword_(std::move(keyword)) {}

  // The predicates of a clause as written, with their commas; before any
  // other predicate.
  void push_written(const WhereClauseNode& clause);
  // A predicate without a comma; a comma goes before it when the previous one
  // has none.
  void append(const WherePredicateNode& predicate);
  void append(const TokenStream& predicate);

  // Nothing when no predicate was added; else `where` and the predicates.
  void print(TokenStream& out) const;

 private:
  void separate();

  std::optional<Ident> keyword_;
  TokenStream predicates_;
  bool any_ = false;
  bool last_has_comma_ = false;
};

// `impl <IG> <trait> for <Name> <TG> <W>`, the impl keyword and `for` at the
// call site.
void push_impl_head(TokenStream& out, const ImplParamList& params, const Punct* lt, const Punct* gt,
                    const TokenStream& trait, const ItemNode& item, const WhereClauseBuilder& where);

}  // namespace vakto
