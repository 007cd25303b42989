#pragma once
// Types and the paths inside them, in one header because each holds the other:
// `Vec<T>` is a path with a type argument, `<T as Tr>::X` a path with a type.
//
// Paths: `a::b`, `::std::vec::Vec<T>`, `Vec::<T>::new`, `Fn(A) -> B`,
// `<T as Trait>::Assoc`.
// Types: every form the host language has; a none-delimited group (a type
// spliced in by another macro) stays a kind of its own.
#include <optional>
#include <string_view>
#include <vector>

#include "platform/syntax/lifetime.h"
#include "platform/syntax/node.h"

namespace vakto {

struct TypeNode;
struct ExprNode;
struct TypeParamBound;

enum class GenericArgKind : uint8_t {
  Lifetime,    // 'a
  Type,        // T
  Const,       // 3, -1, { N + 1 }
  AssocType,   // Item = T, Item<'a> = T
  Constraint,  // Item: Bound, Item<T>: Bound
};

struct GenericArgNode : SyntaxNode {
  GenericArgKind kind = GenericArgKind::Type;
  std::optional<LifetimeNode> lifetime;     // Lifetime
  NodePtr<TypeNode> type;                   // Type, AssocType
  NodePtr<ExprNode> value;                  // Const
  std::optional<Ident> name;                // AssocType, Constraint
  SeparatedList<GenericArgNode> name_args;  // AssocType, Constraint: the `<'a>` of `Item<'a>`, when written
  ArenaVector<TypeParamBound> bounds;       // Constraint

  static ParseResult<GenericArgNode> parse(ParseCursor& cursor);
};

enum class PathArgsKind : uint8_t { None, Angle, Paren };

struct PathSegmentNode : SyntaxNode {
  Ident ident;
  PathArgsKind args_kind = PathArgsKind::None;
  bool turbofish = false;                    // `::<` rather than `<`
  SeparatedList<GenericArgNode> angle_args;  // Angle
  SeparatedList<TypeNode> inputs;            // Paren: `Fn(A, B)`
  NodePtr<TypeNode> output;                  // Paren: `-> B`, when written
};

// `<T as Trait>::` in front of a qualified path.
struct QualifiedSelf {
  NodePtr<TypeNode> self_type;
  size_t trait_segments = 0;  // how many leading segments name the trait; 0 without `as`
};

struct PathNode : SyntaxNode {
  bool leading_colon = false;
  std::optional<QualifiedSelf> qself;
  ArenaVector<PathSegmentNode> segments;

  // In type position: `Vec<T>`, `Fn(A) -> B` (no `::` needed before `<`).
  static ParseResult<PathNode> parse(ParseCursor& cursor);
  // In expression or pattern position: arguments only after `::<`.
  static ParseResult<PathNode> parse_expr_style(ParseCursor& cursor);
  // Without arguments or qualified self, any identifier as a segment
  // (attribute paths).
  static ParseResult<PathNode> parse_mod_style(ParseCursor& cursor);

  // The identifier of a path that is just one plain identifier: no leading
  // `::`, no qualified self, one segment, no arguments. Null otherwise.
  const Ident* get_ident() const;
  bool is_ident(std::string_view printed) const {
    const Ident* id = get_ident();
    return id && *id == printed;
  }
  const PathSegmentNode& first_segment() const { return segments.front(); }
  const PathSegmentNode& last_segment() const { return segments.back(); }
};

// True for identifiers that may be path segments: names and `self`, `Self`,
// `super`, `crate`.
bool is_path_segment_ident(const Ident& ident);

// `'a`, `Trait`, `?Sized`, `for<'a> Fn(&'a T)`, `(Trait)`, `~const Trait`.
struct TypeParamBound : SyntaxNode {
  enum class Kind : uint8_t { Trait, Lifetime } kind = Kind::Trait;
  std::optional<LifetimeNode> lifetime;  // Lifetime
  PathNode path;                         // Trait
  bool maybe = false;                    // `?Trait`
  bool parenthesized = false;
  ArenaVector<LifetimeNode> for_lifetimes;

  static ParseResult<TypeParamBound> parse(ParseCursor& cursor);
};

// `for<'a, 'b>`: the lifetimes.
ParseResult<ArenaVector<LifetimeNode>> parse_for_lifetimes(ParseCursor& cursor);

// Bounds joined by `+`, as after `T:`, `dyn` or `impl`; stops before any
// other token. May be empty.
ParseResult<SeparatedList<TypeParamBound>> parse_bounds(ParseCursor& cursor);

// True when the next token can start a type.
bool peek_type_start(const ParseCursor& cursor);

// One parameter of a fn pointer type: `u8`, `name: u8`, `_: u8`.
struct BareFnArg : SyntaxNode {
  std::optional<Ident> name;
  NodePtr<TypeNode> type;
};

enum class TypeKind : uint8_t {
  Path,         // Vec<T>, <T as Tr>::X
  Reference,    // &'a mut T
  Ptr,          // *const T, *mut T
  Slice,        // [T]
  Array,        // [T; N]
  Tuple,        // (), (T,), (A, B)
  Paren,        // (T)
  BareFn,       // for<'a> unsafe extern "C" fn(A) -> B
  TraitObject,  // dyn A + 'a, or bare `A + B`
  ImplTrait,    // impl A + B
  Never,        // !
  Infer,        // _
  Macro,        // m!(...)
  Group,        // a none-delimited group around a type
};

struct TypeNode : SyntaxNode {
  TypeKind kind = TypeKind::Path;
  PathNode path;                         // Path; the macro's path for Macro
  NodePtr<TypeNode> elem;                // Reference, Ptr, Slice, Array, Paren, Group
  SeparatedList<TypeNode> elems;         // Tuple
  std::optional<LifetimeNode> lifetime;  // Reference
  bool is_mut = false;                   // Reference, Ptr
  NodePtr<ExprNode> len;                 // Array
  SeparatedList<TypeParamBound> bounds;  // TraitObject, ImplTrait
  bool dyn_keyword = false;              // TraitObject
  SeparatedList<BareFnArg> fn_inputs;    // BareFn
  bool variadic = false;                 // BareFn: `...`
  NodePtr<TypeNode> fn_output;           // BareFn, when written
  std::optional<Group> macro_group;      // Macro: the delimited arguments

  // "expected type"; `A + B` without `dyn` reads as a trait object.
  static ParseResult<TypeNode> parse(ParseCursor& cursor);
  // Without `+` bounds after a bare path, as after `&` or `as`.
  static ParseResult<TypeNode> parse_no_plus(ParseCursor& cursor);

  bool is_unit() const { return kind == TypeKind::Tuple && elems.empty(); }
};

// `TypeNode::parse` giving the shared node, as containing nodes hold it.
ParseResult<NodePtr<TypeNode>> parse_shared_type(ParseCursor& cursor);

}  // namespace vakto
