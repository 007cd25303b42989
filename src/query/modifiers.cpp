/*
 * Reads the inside of a query's braces into a QueryModifiers record. A loop takes a name, lets
 * that name choose how its content is read, and stores the result in the matching field. Modifiers
 * stand in any order without separators, each at most once. Conflicts between modifiers are not
 * judged here.
 */
#include <utility>

#include "src/query/parse.h"

namespace vakto::query {
namespace {

// `{ |param| args, ... }`: the parameter bars belong to the modifier, so this
// is no closure expression.
ParseResult<DescModifier> parse_desc(ParseCursor& cursor) {
  PARSE_TRY(GroupCursor group, cursor.enter_group(Delimiter::Brace));
  ParseCursor& inner = group.inner;
  DescModifier desc;
  // The bars are optional, but once the first is there a name and the closing bar must follow.
  if (inner.eat_op("|")) {
    PARSE_TRY(desc.closure_param, inner.parse_name());
    PARSE_CHECK(inner.expect_op("|"));
  }
  PARSE_TRY(desc.args, inner.parse_terminated<ExprNode>([](ParseCursor& c) { return ExprNode::parse(c); }, ','));
  return desc;
}

// `(pattern)?` then a block.
ParseResult<CacheModifier> parse_cache(ParseCursor& cursor) {
  std::optional<PatNode> arg;
  if (std::optional<GroupCursor> group = cursor.eat_group(Delimiter::Parenthesis)) {
    PARSE_TRY(arg, PatNode::parse_single(group->inner));
    // The group must hold one pattern and nothing more.
    PARSE_CHECK(group->inner.expect_end());
  }
  PARSE_TRY(BlockNode block, BlockNode::parse(cursor));
  return CacheModifier{std::move(arg), std::move(block)};
}

template <class T>
ParseStatus store_once(std::optional<T>& field, const Ident& modifier, T value) {
  // The error points at the second occurrence, and the first value stays in the field.
  if (field) return SyntaxError(modifier.span, "duplicate modifier");
  field = std::move(value);
  return parse_ok();
}

// The result points into the constant table, and null means an unknown name. A new bare modifier
// needs a field and a table row, and also an entry in kListedFlags if query lines are to show it.
const FlagModifier* find_flag(const Ident& modifier) {
  for (const FlagModifier& flag : kFlagModifiers) {
    if (modifier.is(flag.name)) return &flag;
  }
  return nullptr;
}

}  // namespace

ParseResult<QueryModifiers> parse_query_modifiers(ParseCursor& cursor) {
  QueryModifiers modifiers;
  while (!cursor.at_end()) {
    PARSE_TRY(Ident modifier, cursor.parse_name());
    // A repeated `desc` or `cache_on_disk_if` is only noticed once its own
    // content has parsed, so an error inside that content comes first.
    if (modifier.is("desc")) {
      PARSE_TRY(DescModifier desc, parse_desc(cursor));
      PARSE_CHECK(store_once(modifiers.desc, modifier, std::move(desc)));
    } else if (modifier.is("cache_on_disk_if")) {
      PARSE_TRY(CacheModifier cache, parse_cache(cursor));
      PARSE_CHECK(store_once(modifiers.cache, modifier, std::move(cache)));
    } else if (const FlagModifier* flag = find_flag(modifier)) {
      // The flag keeps a copy of the identifier because query_line later emits it.
      PARSE_CHECK(store_once(modifiers.*(flag->field), modifier, Ident(modifier)));
    } else {
      return SyntaxError(modifier.span, "unknown query modifier");
    }
  }
  // Can only be decided after the loop, as `desc` may come last. An empty group ends up here too.
  if (!modifiers.desc) return cursor.error("no description provided");
  return modifiers;
}

}  // namespace vakto::query
