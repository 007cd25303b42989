/*
 * Answers which type parameters a type mentions by combining two passes. A walk over the syntax
 * tree looks for macros; if it finds none, a flat scan of the type's tokens marks the matching
 * parameters.
 */
#include "platform/derive/used_type_params.h"

namespace vakto {

namespace {

// The raw mark counts too, so `r#T` and `T` are different names here.
bool same_ident(const Ident& a, const Ident& b) { return a.raw == b.raw && a.text() == b.text(); }

// Sets used[i] when an identifier matches params[i]; it never clears a flag. Both vectors are held
// by reference, must outlive the scan and need equal sizes. Tokens must arrive in source order,
// because the apostrophe flag carries over from one call to the next.
class IdentScan {
 public:
  IdentScan(const std::vector<const GenericParamNode*>& params, std::vector<bool>& used)
      : params_(params), used_(used) {}

  void scan(const TokenTree& tree) {
    if (const auto* p = get_if<Punct>(&tree)) {
      after_apostrophe_ = p->ch == '\'';
      return;
    }
    // In `&'a T` the apostrophe sets the flag, `a` is skipped and clears it, and `T` is then
    // compared as usual.
    bool lifetime_name = after_apostrophe_;
    after_apostrophe_ = false;
    if (const auto* g = get_if<Group>(&tree)) {
      for (const TokenTree& inner : g->inner()) scan(inner);
      // Without this reset, an apostrophe ending the group would hide an identifier right after
      // it.
      after_apostrophe_ = false;
    } else if (const auto* id = get_if<Ident>(&tree); id && !lifetime_name) {
      for (size_t i = 0; i < params_.size(); ++i) {
        if (same_ident(*id, params_[i]->ident)) used_[i] = true;
      }
    }
  }

 private:
  const std::vector<const GenericParamNode*>& params_;
  std::vector<bool>& used_;
  bool after_apostrophe_ = false;
};

// A null pointer counts as no macro, so optional parts can be passed unchecked.
bool type_ptr_has_macro(const NodePtr<TypeNode>& type) { return type && type_has_macro(*type); }

// Declared early because paths and bounds can contain each other.
bool bounds_have_macro(const SeparatedList<TypeParamBound>& bounds);

bool path_has_macro(const PathNode& path) {
  if (path.qself && type_ptr_has_macro(path.qself->self_type)) return true;
  for (const PathSegmentNode& segment : path.segments) {
    for (const GenericArgNode& arg : segment.angle_args) {
      if (type_ptr_has_macro(arg.type)) return true;
      for (const TypeParamBound& bound : arg.bounds) {
        // Bounds of other kinds hold no path to search and are passed over.
        if (bound.kind == TypeParamBound::Kind::Trait && path_has_macro(bound.path)) return true;
      }
    }
    for (const TypeNode& input : segment.inputs) {
      if (type_has_macro(input)) return true;
    }
    if (type_ptr_has_macro(segment.output)) return true;
  }
  return false;
}

bool bounds_have_macro(const SeparatedList<TypeParamBound>& bounds) {
  for (const TypeParamBound& bound : bounds) {
    if (bound.kind == TypeParamBound::Kind::Trait && path_has_macro(bound.path)) return true;
  }
  return false;
}

}  // namespace

bool type_has_macro(const TypeNode& type) {
  switch (type.kind) {
    case TypeKind::Macro: return true;
    case TypeKind::Path: return path_has_macro(type.path);
    case TypeKind::Reference:
    case TypeKind::Ptr:
    case TypeKind::Slice:
    case TypeKind::Array:
    case TypeKind::Paren:
    // For an array this looks at the element type only, not at its length.
    case TypeKind::Group: return type_ptr_has_macro(type.elem);
    case TypeKind::Tuple:
      for (const TypeNode& elem : type.elems) {
        if (type_has_macro(elem)) return true;
      }
      return false;
    case TypeKind::BareFn:
      for (const BareFnArg& arg : type.fn_inputs) {
        if (type_ptr_has_macro(arg.type)) return true;
      }
      return type_ptr_has_macro(type.fn_output);
    case TypeKind::TraitObject:
    case TypeKind::ImplTrait: return bounds_have_macro(type.bounds);
    case TypeKind::Never:
    case TypeKind::Infer: return false;
  }
  return false;
}

TypeParamUse used_type_params(const TypeNode& type, const std::vector<const GenericParamNode*>& type_params) {
  TypeParamUse use;
  // Computed before the early return, so has_macro is right even when there are no type
  // parameters.
  use.has_macro = type_has_macro(type);
  if (type_params.empty()) return use;
  std::vector<bool> used(type_params.size(), false);
  if (use.has_macro) {
    used.assign(type_params.size(), true);
  } else {
    IdentScan scan(type_params, used);
    for (size_t i = 0; i < type.tokens.size(); ++i) scan.scan(type.tokens.at(i));
  }
  // Walking the flags in index order keeps params ascending and free of duplicates, however often
  // a name occurs.
  for (uint32_t i = 0; i < used.size(); ++i) {
    if (used[i]) use.params.push_back(i);
  }
  return use;
}

}  // namespace vakto
