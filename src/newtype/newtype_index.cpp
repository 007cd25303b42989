#include "src/newtype/newtype_index.h"

#include <vector>

#include "platform/syntax/attribute.h"
#include "platform/syntax/cursor.h"
#include "platform/syntax/expr.h"
#include "platform/syntax/literal.h"
#include "platform/syntax/visibility.h"
#include "src/newtype/index_options.h"
#include "src/newtype/index_type.h"

namespace vakto::newtype {

namespace {

void append_attributes(TokenStream& out, const ArenaVector<AttributeNode>& attributes) {
  for (const AttributeNode& attribute : attributes) attribute.to_tokens(out);
}

// One `ATTRS const NAME = EXPR;` of the brace group, turned into its const item.
ParseStatus parse_entry(ParseCursor& cursor, const TokenStream& visibility, const Ident& type_name,
                        TokenStream& user_consts) {
  PARSE_TRY(ArenaVector<AttributeNode> attributes, parse_outer_attributes(cursor));
  PARSE_CHECK(cursor.expect_keyword("const"));
  PARSE_TRY(Ident name, cursor.parse_name());
  PARSE_CHECK(cursor.expect_op("="));
  PARSE_TRY(ExprNode value, cursor.parse<ExprNode>());
  PARSE_CHECK(cursor.expect_op(";"));
  TokenStream attribute_tokens;
  append_attributes(attribute_tokens, attributes);
  TokenStream value_tokens;
  value.to_tokens(value_tokens);
  user_consts.append(make_const_item(attribute_tokens, visibility, type_name, name, value_tokens));
  return parse_ok();
}

// A declaration that parsed, with its complete expansion.
struct IndexNewtype {
  TokenStream expansion;
};

// The whole declaration: `ATTRS VIS struct NAME { ENTRIES }`.
ParseResult<IndexNewtype> parse_index_newtype(ParseCursor& cursor) {
  PARSE_TRY(ArenaVector<AttributeNode> attributes, parse_outer_attributes(cursor));
  PARSE_TRY(VisibilityNode visibility, cursor.parse<VisibilityNode>());
  PARSE_CHECK(cursor.expect_keyword("struct"));
  PARSE_TRY(Ident name, cursor.parse_name());
  PARSE_TRY(GroupCursor body, cursor.enter_group(Delimiter::Brace));

  // Options come before the entries, so that a bad option wins over a bad entry.
  IndexOptions options;
  IndexTypeParts parts;
  for (const AttributeNode& attribute : attributes) {
    if (take_option_attribute(attribute, options)) attribute.to_tokens(parts.attributes);
  }
  visibility.to_tokens(parts.visibility);
  parts.name = name;

  while (!body.inner.at_end()) PARSE_CHECK(parse_entry(body.inner, parts.visibility, name, parts.user_consts));

  LiteralNode debug_format = options.debug_format ? *options.debug_format : default_debug_format();
  LiteralNode max = options.max ? *options.max : default_max();
  debug_format.to_tokens(parts.debug_format);
  max.to_tokens(parts.max);
  parts.max_u32 = max_as_u32(max);
  parts.emit_codec_impls = options.emit_codec_impls;
  parts.emit_ordering = options.emit_ordering;
  return IndexNewtype{generate_index_type(parts)};
}

// The declaration must take the whole input.
ParseResult<IndexNewtype> tokens_parse_index_newtype(const TokenStream& input) {
  return parse_all_with(input, parse_index_newtype);
}

}  // namespace

TokenStream expand_newtype_index(const TokenStream& input) {
  ParseResult<IndexNewtype> result = tokens_parse_index_newtype(input);
  if (!result) return result.error().to_compile_error();
  return std::move(result->expansion);
}

}  // namespace vakto::newtype
