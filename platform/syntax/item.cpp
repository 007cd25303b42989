/*
 * Parses struct, enum and union definitions, with their fields and variants, into an ItemNode.
 * ItemNode::parse reads the shared head (attributes, visibility, keyword, name, generics) and then
 * branches on the kind, since each body has its own shape and place for the where clause.
 * Delimited bodies are read through an inner cursor over the group's contents, while the outer
 * cursor continues after the group.
 */
#include "platform/syntax/item.h"

#include "platform/syntax/expr.h"

namespace vakto {

namespace {

// Attributes, visibility, `name:` when named, and the type.
ParseResult<FieldNode> parse_field(ParseCursor& c, bool named) {
  uint32_t start = c.mark();
  FieldNode field;
  PARSE_TRY(field.attrs, parse_outer_attributes(c));
  PARSE_TRY(field.vis, VisibilityNode::parse(c));
  if (named) {
    PARSE_TRY(field.ident, c.parse_name());
    PARSE_TRY(OpToken colon, c.expect_op(":"));
    field.colon = colon.chars[0];
  }
  PARSE_TRY(field.type, TypeNode::parse(c));
  field.tokens = c.slice_since(start);
  return field;
}

}  // namespace

ParseResult<FieldNode> FieldNode::parse_named(ParseCursor& c) { return parse_field(c, true); }
ParseResult<FieldNode> FieldNode::parse_unnamed(ParseCursor& c) { return parse_field(c, false); }

// With neither braces nor parentheses ahead, nothing is consumed and the style keeps its default;
// parse_struct_body tests that as Unit, and a variant such as `A = 1` goes straight on to its
// discriminant.
ParseResult<FieldsNode> FieldsNode::parse(ParseCursor& c) {
  uint32_t start = c.mark();
  FieldsNode fields;
  if (auto braces = c.eat_group(Delimiter::Brace)) {
    fields.style = FieldsStyle::Named;
    fields.group = braces->group;
    PARSE_TRY(fields.fields, braces->inner.parse_terminated<FieldNode>(FieldNode::parse_named, ','));
  } else if (auto parens = c.eat_group(Delimiter::Parenthesis)) {
    fields.style = FieldsStyle::Unnamed;
    fields.group = parens->group;
    PARSE_TRY(fields.fields, parens->inner.parse_terminated<FieldNode>(FieldNode::parse_unnamed, ','));
  }
  fields.tokens = c.slice_since(start);
  return fields;
}

ParseResult<VariantNode> VariantNode::parse(ParseCursor& c) {
  uint32_t start = c.mark();
  VariantNode variant;
  PARSE_TRY(variant.attrs, parse_outer_attributes(c));
  PARSE_TRY(variant.ident, c.parse_name());
  PARSE_TRY(variant.fields, FieldsNode::parse(c));
  if (auto eq = c.eat_op("=")) {
    variant.eq = eq->chars[0];
    // A full expression is fine here, as the comma between variants ends it: `A = 1 + 2, B` gives
    // A the whole sum.
    PARSE_TRY(ExprNode discriminant, ExprNode::parse(c));
    variant.discriminant = share(std::move(discriminant));
  }
  variant.tokens = c.slice_since(start);
  return variant;
}

namespace {

// A where clause precedes braces but follows parentheses. For `struct P<T>(T) where T: Copy;` the
// first attempt sees `(` and reads nothing, the fields are read, and the second attempt takes the
// clause before `;`.
ParseStatus parse_struct_body(ParseCursor& c, ItemNode& item) {
  PARSE_CHECK(item.generics.parse_where_clause(c));
  if (c.peek_group(Delimiter::Brace)) {
    PARSE_TRY(item.fields, FieldsNode::parse(c));
    return parse_ok();
  }
  // Once a clause has been read, parentheses are no longer accepted, so the second
  // parse_where_clause call cannot overwrite an earlier clause.
  if (!item.generics.where_clause && c.peek_group(Delimiter::Parenthesis)) {
    PARSE_TRY(item.fields, FieldsNode::parse(c));
    PARSE_CHECK(item.generics.parse_where_clause(c));
  }
  if (!c.peek_op(";")) {
    // The wide list of choices holds only while neither fields nor a clause has been read; after
    // either, `;` is all that can follow.
    if (item.fields.style == FieldsStyle::Unit && !item.generics.where_clause)
      return c.error("expected one of: `where`, parentheses, curly braces, `;`");
    return c.punct_error("expected `;`");
  }
  item.semi = c.eat_op(";")->chars[0];
  return parse_ok();
}

}  // namespace

ParseResult<ItemNode> ItemNode::parse(ParseCursor& c) {
  uint32_t start = c.mark();
  ItemNode item;
  PARSE_TRY(item.attrs, parse_outer_attributes(c));
  PARSE_TRY(item.vis, VisibilityNode::parse(c));
  if (auto kw = c.eat_keyword("struct")) {
    item.kind = ItemKind::Struct;
    item.keyword = *kw;
  } else if (auto kw = c.eat_keyword("enum")) {
    item.kind = ItemKind::Enum;
    item.keyword = *kw;
  } else if (auto kw = c.eat_keyword("union")) {
    item.kind = ItemKind::Union;
    item.keyword = *kw;
  } else {
    return c.error("expected one of: `struct`, `enum`, `union`");
  }
  PARSE_TRY(item.ident, c.parse_name());
  PARSE_TRY(item.generics, GenericsNode::parse(c));
  if (item.kind == ItemKind::Struct) {
    PARSE_CHECK(parse_struct_body(c, item));
  } else {
    // Enums and unions take the clause only before the body, and the braces are required, so there
    // is no `;` to read.
    PARSE_CHECK(item.generics.parse_where_clause(c));
    PARSE_TRY(GroupCursor body, c.enter_group(Delimiter::Brace));
    if (item.kind == ItemKind::Enum) {
      item.variants_group = body.group;
      PARSE_TRY(item.variants, body.inner.parse_terminated<VariantNode>(VariantNode::parse, ','));
    } else {
      item.fields.style = FieldsStyle::Named;
      item.fields.group = body.group;
      PARSE_TRY(item.fields.fields, body.inner.parse_terminated<FieldNode>(FieldNode::parse_named, ','));
      // The union's fields are filled in here without FieldsNode::parse, which would also accept
      // parentheses or no body. Stepping back one position from the cursor, now just past the
      // body, makes the slice cover the brace group alone.
      item.fields.tokens = c.slice_since(c.mark() - 1);
    }
  }
  item.tokens = c.slice_since(start);
  return item;
}

}  // namespace vakto
