// The template form of the impl wrapper (shape_emit_impl in emit.h).
#include <vector>

#include "platform/builder/quote.h"
#include "platform/derive/bounds.h"
#include "platform/derive/constant_name.h"
#include "platform/derive/emit.h"
#include "platform/derive/impl_header.h"
#include "platform/host/panic.h"
#include "platform/print/printer.h"

namespace vakto {

namespace {

// One `gen [unsafe] impl [<params>] <trait> for @ Self [where ...] { body }` block.
struct TemplateBlock {
  std::optional<Ident> unsafe_token;
  GenericsNode generics;  // the block's own parameters and where clause
  TokenStream trait;
  Group body{Delimiter::Brace, TokenStream{}, Span{}};
};

// `before` and `after` hold the tokens around the blocks, which go into the constant unchanged.
struct ParsedTemplate {
  TokenStream before;
  std::vector<TemplateBlock> blocks;
  TokenStream after;
};

ParseResult<TemplateBlock> parse_block(ParseCursor& cursor) {
  TemplateBlock block;
  PARSE_CHECK(cursor.expect_keyword("gen"));
  block.unsafe_token = cursor.eat_keyword("unsafe");
  PARSE_CHECK(cursor.expect_keyword("impl"));
  PARSE_TRY(block.generics, GenericsNode::parse(cursor));
  PARSE_TRY(TypeParamBound trait, TypeParamBound::parse(cursor));
  block.trait = trait.to_token_stream();
  PARSE_CHECK(cursor.expect_keyword("for"));
  PARSE_CHECK(cursor.expect_op("@"));
  PARSE_CHECK(cursor.expect_keyword("Self"));
  // The where clause stands after `Self`, apart from the parameters, so it is read in a second
  // step into the same `generics`.
  PARSE_CHECK(block.generics.parse_where_clause(cursor));
  PARSE_TRY(GroupCursor body, cursor.enter_group(Delimiter::Brace));
  block.body = std::move(body.group);
  return block;
}

ParseResult<ParsedTemplate> parse_template(const TokenStream& tokens) {
  ParsedTemplate parsed;
  ParseCursor cursor(tokens);
  while (!cursor.at_end() && !cursor.peek_keyword("gen")) parsed.before.push(*cursor.next());
  // At least one block is required: without `gen` the loop above runs to the end and `parse_block`
  // then fails on the missing keyword. Blocks must follow one another directly, since the first
  // other token sends all the rest to `after`.
  do {
    PARSE_TRY(TemplateBlock block, parse_block(cursor));
    parsed.blocks.push_back(std::move(block));
  } while (cursor.peek_keyword("gen"));
  while (!cursor.at_end()) parsed.after.push(*cursor.next());
  return parsed;
}

std::string param_text(const GenericParamNode& param) { return print(param.to_token_stream()); }

// The template parameter that `param` of the definition clashes with, if any:
// a type parameter of the same name or an equal lifetime.
const GenericParamNode* clash(const GenericsNode& template_generics, const GenericParamNode& param) {
  if (param.kind == GenericParamKind::Const) return nullptr;
  for (const GenericParamNode& own : template_generics.params) {
    // Lifetimes and types have separate namespaces in Rust, so `'a` and a type `a` may stand side
    // by side.
    if (own.kind != param.kind) continue;
    const Ident& a = own.name();
    const Ident& b = param.name();
    if (a.raw == b.raw && a.text() == b.text()) return &own;
  }
  return nullptr;
}

// The result points into an argument, which must outlive it; null makes the printer create a new
// bracket.
const Punct* first_of(const std::optional<Punct>& a, const std::optional<Punct>& b) {
  if (a) return &*a;
  if (b) return &*b;
  return nullptr;
}

// Writes the impl of one block, or gives the clash that stops the merge.
ParseStatus push_block_impl(TokenStream& out, const DeriveShape& shape, const TemplateBlock& block) {
  const GenericsNode& own = block.generics;
  const GenericsNode& definition = shape.item->generics;

  ImplParamList params;
  // The template's own parameters go in first, so definition `<T>` merged into template `<'x>`
  // prints `<'x, T>`.
  params.push_written(own.params);
  for (const GenericParamNode& param : definition.params) {
    // A clash is found before this block writes anything to `out`, and the error spans the
    // definition's parameter from its first token to its last.
    if (const GenericParamNode* other = clash(own, param)) {
      return SyntaxError(
          span_of(param.tokens.front()), span_of(param.tokens.back()),
          "Attempted to merge conflicting generic parameters: " + param_text(*other) + " and " + param_text(param));
    }
    params.append(param);
  }

  WhereClauseBuilder where(own.where_clause ? std::optional<Ident>(own.where_clause->where_token) : std::nullopt);
  if (own.where_clause) where.push_written(*own.where_clause);
  if (definition.where_clause) {
    // These go in one by one because `push_written` must come before other predicates and resets
    // the comma state; the definition's own commas are left behind and `append` makes new ones
    // where needed.
    for (const WherePredicateNode& predicate : definition.where_clause->predicates) where.append(predicate);
  }
  for (const WherePredicateNode& predicate : shape.extra_predicates) where.append(predicate);
  append_field_bounds(where, shape, block.trait);

  if (block.unsafe_token) out.push(*block.unsafe_token);
  push_impl_head(out, params, first_of(own.lt, definition.lt), first_of(own.gt, definition.gt), block.trait,
                 *shape.item, where);
  out.push(block.body);
  return parse_ok();
}

}  // namespace

TokenStream shape_emit_impl(const DeriveShape& shape, const TokenStream& impl_template) {
  ParseResult<ParsedTemplate> parsed = parse_template(impl_template);
  // A template that does not parse panics, while a clash, which depends on the definition, becomes
  // a compile error.
  if (!parsed) panic("invalid derive impl template: " + parsed.error().message());

  TokenStream contents = std::move(parsed->before);
  for (const TemplateBlock& block : parsed->blocks) {
    ParseStatus status = push_block_impl(contents, shape, block);
    // One clash discards what was gathered, earlier blocks included, so the output is the compile
    // error alone.
    if (!status) return status.error().to_compile_error();
  }
  contents.append(parsed->after);
  // `front()` is valid because parsing yields at least one block; with several, the first block's
  // trait alone names the constant.
  Ident name = hidden_constant_name(parsed->blocks.front().trait, shape.item->ident);
  return quote<"#[allow(non_upper_case_globals)] const #name: () = { #contents };">(
      {{"name", name}, {"contents", contents}});
}

}  // namespace vakto
