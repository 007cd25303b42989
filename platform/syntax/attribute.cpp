#include "platform/syntax/attribute.h"

namespace vakto {
namespace {

ParseResult<AttributeNode> parse_attribute(ParseCursor& c, AttrStyle style) {
  uint32_t start = c.mark();
  AttributeNode attr;
  attr.style = style;
  PARSE_TRY(OpToken pound, c.expect_op("#"));
  attr.pound = pound.chars[0];
  if (style == AttrStyle::Inner) {
    PARSE_TRY(OpToken bang, c.expect_op("!"));
    attr.bang = bang.chars[0];
  }
  PARSE_TRY(GroupCursor brackets, c.enter_group(Delimiter::Bracket));
  attr.brackets = brackets.group;
  PARSE_TRY(attr.path, PathNode::parse_mod_style(brackets.inner));
  uint32_t args_start = brackets.inner.mark();
  while (brackets.inner.next()) {}
  attr.args = brackets.inner.slice_since(args_start);
  attr.tokens = c.slice_since(start);
  return attr;
}

}  // namespace

ParseResult<AttributeNode> AttributeNode::parse_outer(ParseCursor& cursor) {
  return parse_attribute(cursor, AttrStyle::Outer);
}

ParseResult<AttributeNode> AttributeNode::parse_inner(ParseCursor& cursor) {
  return parse_attribute(cursor, AttrStyle::Inner);
}

ParseResult<MetaNode> AttributeNode::parse_meta() const {
  ParseCursor cursor(brackets.inner(), brackets.span);
  PARSE_TRY(MetaNode meta, MetaNode::parse(cursor));
  PARSE_CHECK(cursor.expect_end());
  return meta;
}

ParseResult<ArenaVector<AttributeNode>> parse_outer_attributes(ParseCursor& cursor) {
  ArenaVector<AttributeNode> attrs;
  while (cursor.peek_op("#")) {
    PARSE_TRY(AttributeNode attr, AttributeNode::parse_outer(cursor));
    attrs.push_back(std::move(attr));
  }
  return attrs;
}

ParseResult<ArenaVector<AttributeNode>> parse_inner_attributes(ParseCursor& cursor) {
  ArenaVector<AttributeNode> attrs;
  while (cursor.peek_op("#") && cursor.peek_op("!", 1)) {
    PARSE_TRY(AttributeNode attr, AttributeNode::parse_inner(cursor));
    attrs.push_back(std::move(attr));
  }
  return attrs;
}

ParseResult<MetaNode> MetaNode::parse(ParseCursor& c) {
  // Nested lists come back here through NestedMetaNode::parse; the guard counts that depth until
  // this call returns.
  PARSE_TRY(auto guard, c.nest());
  uint32_t start = c.mark();
  MetaNode meta;
  PARSE_TRY(meta.path, PathNode::parse_mod_style(c));
  if (c.peek_group(Delimiter::Parenthesis)) {
    GroupCursor list = *c.eat_group(Delimiter::Parenthesis);
    meta.kind = MetaKind::List;
    meta.list_group = list.group;
    PARSE_TRY(meta.nested, list.inner.parse_terminated<NestedMetaNode>(NestedMetaNode::parse, ','));
  } else if (c.peek_op("=")) {
    meta.kind = MetaKind::NameValue;
    meta.eq = c.eat_op("=")->chars[0];
    PARSE_TRY(meta.value, LiteralNode::parse(c));
  }
  meta.tokens = c.slice_since(start);
  return meta;
}

ParseResult<NestedMetaNode> NestedMetaNode::parse(ParseCursor& c) {
  uint32_t start = c.mark();
  NestedMetaNode nested;
  if (c.peek_literal()) {
    PARSE_TRY(nested.literal, LiteralNode::parse(c));
  } else {
    PARSE_TRY(MetaNode meta, MetaNode::parse(c));
    // Held by pointer because a MetaNode itself contains a list of these nodes.
    nested.meta = share(std::move(meta));
  }
  nested.tokens = c.slice_since(start);
  return nested;
}

}  // namespace vakto
