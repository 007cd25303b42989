/*
 * Reads paths and their generic arguments, with one routine, parse_path, serving type, expression
 * and attribute positions. It loops over segments, and parse_segment hands `<...>` and `(...)` to
 * readers of their own. Those go back to the type reader in type.cpp for each type argument, so
 * the two files call each other as deep as the input nests. Each node keeps the slice from the
 * mark taken before its first token to where the cursor stands when it is finished, so the slice
 * has to be taken last.
 */
#include "platform/syntax/expr.h"
#include "platform/syntax/type.h"

namespace vakto {

// Declared ahead because parse_angle_args calls it while it reaches parse_angle_args again through
// types. It stays outside the unnamed namespace like its definition; inside, this would declare a
// different function.
ParseStatus parse_generic_arg(ParseCursor& c, GenericArgNode& arg);

namespace {

// What may open arguments after a name: Type takes `<`, `::<` and `(`; Expr only `::<`, as a plain
// `<` there can be a comparison; Mod takes none, and accepts reserved words as segments.
enum class ArgsStyle { Type, Expr, Mod };

// The segment of a type that, before `=` or `:`, names an associated item:
// one name, perhaps with its own generic arguments (`Item`, `Item<'a>`).
const PathSegmentNode* assoc_item_name(const TypeNode& type) {
  if (type.kind != TypeKind::Path || type.path.qself || type.path.leading_colon || type.path.segments.size() != 1)
    return nullptr;
  const PathSegmentNode& segment = type.path.segments[0];
  bool is_name = segment.ident.raw || !is_reserved_word(segment.ident.text());
  // `Item::<'a>` and `Fn(A)` do not fit, so a `=` after them stays unread and the list fails at
  // its closing `>`.
  bool args_fit =
      segment.args_kind == PathArgsKind::None || (segment.args_kind == PathArgsKind::Angle && !segment.turbofish);
  return is_name && args_fit ? &segment : nullptr;
}

// The `<` that opens generic arguments; `<<` is that `<` and one that starts
// a qualified path (`Vec<<T as Tr>::X>`). Never the first half of `<=`.
bool peek_args_open(const ParseCursor& c, size_t n = 0) { return c.peek_op("<", n) || c.peek_op("<<", n); }

// `<` args `>` after the `<` (and `::`) were seen; fills the segment. The
// closing `>` may be the first half of `>>` (two lists closing) or of `>=`.
[[gnu::noinline]] ParseStatus parse_angle_args(ParseCursor& c, PathSegmentNode& segment) {
  PARSE_CHECK(c.expect_punct('<'));
  segment.args_kind = PathArgsKind::Angle;
  // For `<A, B,>` the loop runs twice and the `>` after the last comma ends it, leaving two items
  // and two separators. `<>` gives an empty list, still marked Angle.
  while (!c.peek_punct('>')) {
    auto arg = std::make_unique<GenericArgNode>();  // kept off the recursive frame
    PARSE_CHECK(parse_generic_arg(c, *arg));
    segment.angle_args.push(std::move(*arg));
    auto comma = c.eat_op(",");
    if (!comma) break;
    segment.angle_args.push_separator(comma->chars[0]);
  }
  PARSE_CHECK(c.expect_punct('>'));
  return parse_ok();
}

// `(A, B) -> C` of the Fn traits.
[[gnu::noinline]] ParseStatus parse_paren_args(ParseCursor& c, PathSegmentNode& segment) {
  PARSE_TRY(GroupCursor group, c.enter_group(Delimiter::Parenthesis));
  segment.args_kind = PathArgsKind::Paren;
  ParseCursor& in = group.inner;
  while (!in.at_end()) {
    PARSE_TRY(NodePtr<TypeNode> input, parse_shared_type(in));
    segment.inputs.push(*input);
    if (in.at_end()) break;
    PARSE_TRY(OpToken comma, in.expect_op(","));
    segment.inputs.push_separator(comma.chars[0]);
  }
  if (c.eat_op("->")) {
    // Read without `+`, so that in `Fn(A) -> B + Send` the `+ Send` is left for the bounds around
    // the path.
    PARSE_TRY(TypeNode output, TypeNode::parse_no_plus(c));
    segment.output = share(std::move(output));
  }
  return parse_ok();
}

[[gnu::noinline]] ParseStatus parse_segment(ParseCursor& c, ArgsStyle style, ArenaVector<PathSegmentNode>& out) {
  uint32_t start = c.mark();
  const TokenTree* tree = c.peek();
  const Ident* id = tree ? get_if<Ident>(tree) : nullptr;
  if (!id || (style != ArgsStyle::Mod && !is_path_segment_ident(*id))) return c.error("expected identifier");
  auto built = std::make_unique<PathSegmentNode>();  // kept off the recursive frame
  PathSegmentNode& segment = *built;
  segment.ident = *id;
  c.next();
  if (style != ArgsStyle::Mod) {
    // `::` counts as two tokens, hence the offset 2. It is eaten only when `<` follows; in `a::b`
    // it is left for the loop in parse_path.
    if (c.peek_op("::") && peek_args_open(c, 2)) {
      c.eat_op("::");
      segment.turbofish = true;
      PARSE_CHECK(parse_angle_args(c, segment));
    } else if (style == ArgsStyle::Type && peek_args_open(c)) {
      PARSE_CHECK(parse_angle_args(c, segment));
    } else if (style == ArgsStyle::Type && c.peek_group(Delimiter::Parenthesis)) {
      PARSE_CHECK(parse_paren_args(c, segment));
    }
  }
  segment.tokens = c.slice_since(start);
  out.push_back(std::move(segment));
  return parse_ok();
}

// `<T as Trait>::` or `<T>::` in front of the segments.
[[gnu::noinline]] ParseStatus parse_qualified_self(ParseCursor& c, PathNode& path) {
  // Takes a single `<`, so in `<<T as A>::B as C>::D` the second one is left to open the inner
  // type.
  c.eat_punct('<');
  QualifiedSelf qself;
  PARSE_TRY(qself.self_type, parse_shared_type(c));
  if (c.eat_keyword("as")) {
    PARSE_TRY(PathNode trait_path, PathNode::parse(c));
    path.leading_colon = trait_path.leading_colon;
    // For `<T as a::Tr>::X` this is 2, and parse_path then appends `X` as the third segment. The
    // count has to be read before the segments are moved away.
    qself.trait_segments = trait_path.segments.size();
    path.segments = std::move(trait_path.segments);
  }
  PARSE_CHECK(c.expect_punct('>'));
  PARSE_CHECK(c.expect_op("::"));
  path.qself = std::move(qself);
  return parse_ok();
}

ParseResult<PathNode> parse_path(ParseCursor& c, ArgsStyle style) {
  uint32_t start = c.mark();
  PathNode path;
  if (style != ArgsStyle::Mod && c.peek_punct('<')) {
    PARSE_CHECK(parse_qualified_self(c, path));
  } else if (c.eat_op("::")) {
    path.leading_colon = true;
  }
  for (;;) {
    PARSE_CHECK(parse_segment(c, style, path.segments));
    // A `::` is eaten only when a further segment follows. In `a::b::{c}` two segments are read
    // and `::{c}` stays for the caller.
    if (!c.peek_op("::") || peek_args_open(c, 2) || !c.peek_ident(2)) break;
    c.eat_op("::");
  }
  path.tokens = c.slice_since(start);
  return path;
}

}  // namespace

// type.cpp also asks this to decide whether a token can start a type or a bound, so a change here
// shifts those choices too.
bool is_path_segment_ident(const Ident& ident) {
  if (ident.raw || !is_reserved_word(ident.text())) return true;
  return ident.text() == "self" || ident.text() == "Self" || ident.text() == "super" || ident.text() == "crate";
}

ParseResult<GenericArgNode> GenericArgNode::parse(ParseCursor& c) {
  GenericArgNode arg;
  PARSE_CHECK(parse_generic_arg(c, arg));
  return arg;
}

// Lifetimes, literals, `-` and braces cannot start a type, so they are told apart first. A bare
// `N` is read as a Type even where it names a const parameter, since the tokens look the same.
ParseStatus parse_generic_arg(ParseCursor& c, GenericArgNode& arg) {
  uint32_t start = c.mark();
  if (c.peek_lifetime()) {
    arg.kind = GenericArgKind::Lifetime;
    PARSE_TRY(arg.lifetime, LifetimeNode::parse(c));
  } else if (c.peek_literal() || c.peek_op("-") || c.peek_group(Delimiter::Brace)) {
    arg.kind = GenericArgKind::Const;
    PARSE_TRY(arg.value, parse_shared_const_argument(c));
  } else {
    // `Item<'a> = T` starts as a type does; the `=` or `:` after it says that
    // it named an associated item. Reading it once keeps nesting linear.
    arg.kind = GenericArgKind::Type;
    PARSE_TRY(arg.type, parse_shared_type(c));
    const PathSegmentNode* item = assoc_item_name(*arg.type);
    if (item && (c.peek_op("=") || c.peek_op(":"))) {
      // `item` points into the node held by `arg.type`, so the name and its arguments are copied
      // out before that pointer is replaced below.
      arg.name = item->ident;
      arg.name_args = item->angle_args;
      if (c.eat_op("=")) {
        arg.kind = GenericArgKind::AssocType;
        PARSE_TRY(arg.type, parse_shared_type(c));
      } else {
        c.eat_op(":");
        arg.kind = GenericArgKind::Constraint;
        arg.type = nullptr;
        PARSE_TRY(auto bounds, parse_bounds(c));
        // Only the bounds are kept here; the `+` signs between them remain in `arg.tokens`.
        arg.bounds = bounds.items();
      }
    }
  }
  arg.tokens = c.slice_since(start);
  return parse_ok();
}

ParseResult<PathNode> PathNode::parse(ParseCursor& cursor) { return parse_path(cursor, ArgsStyle::Type); }
ParseResult<PathNode> PathNode::parse_expr_style(ParseCursor& cursor) { return parse_path(cursor, ArgsStyle::Expr); }
ParseResult<PathNode> PathNode::parse_mod_style(ParseCursor& cursor) { return parse_path(cursor, ArgsStyle::Mod); }

// `Vec` gives its identifier, while `Vec<u8>`, `::Vec` and even `Vec<>` give null, because empty
// brackets still set the kind to Angle.
const Ident* PathNode::get_ident() const {
  if (leading_colon || qself || segments.size() != 1) return nullptr;
  if (segments[0].args_kind != PathArgsKind::None) return nullptr;
  return &segments[0].ident;
}

}  // namespace vakto
