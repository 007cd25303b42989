#include "src/query/expand.h"

#include <string>

#include "platform/builder/quote.h"
#include "platform/host/panic.h"
#include "src/query/parse.h"

namespace vakto::query {
namespace {

// The flags that a query's line lists, in the order the line lists them.
constexpr FlagField kListedFlags[] = {
    &QueryModifiers::fatal_cycle,
    &QueryModifiers::arena_cache,
    &QueryModifiers::cycle_delay_bug,
    &QueryModifiers::no_hash,
    &QueryModifiers::anon,
    &QueryModifiers::eval_always,
    &QueryModifiers::depth_limit,
    &QueryModifiers::separate_provide_extern,
    &QueryModifiers::remap_env_constness,
};

template <class Node>
TokenStream tokens_of(const Node& node) {
  TokenStream tokens;
  node.to_tokens(tokens);
  return tokens;
}

// `(fatal_cycle), (arena_cache), ..., (cache)`; the commas carry the query
// name's span.
TokenStream modifier_list(const Query& query) {
  TokenStream list;
  auto add = [&](TokenTree item) {
    // The comma goes in before an item and only when the list has one already, so there is no
    // trailing comma.
    if (!list.empty()) list.push(Punct{',', Spacing::Alone, query.name.span});
    list.push(group(Delimiter::Parenthesis, TokenStream{std::move(item)}));
  };
  // The table decides the order, not the input: `anon fatal_cycle` gives `(fatal_cycle), (anon)`.
  // `feedable` is not in the table and shows only through the second macro.
  for (FlagField flag : kListedFlags) {
    if (const std::optional<Ident>& written = query.modifiers.*flag) add(*written);
  }
  // CacheModifier keeps no identifier, so a new one is made, and the line says `cache` where the
  // input says `cache_on_disk_if`.
  if (query.modifiers.cache) add(ident("cache"));
  return list;
}

// DOCS [MODS] fn NAME(KEYTYPE) -> RESULT,
TokenStream query_line(const Query& query) {
  TokenStream line;
  for (const AttributeNode& doc : query.doc_attributes) doc.to_tokens(line);
  // A query without listed modifiers still gets an empty `[]`. For example, `query foo(k: Key) ->
  // bool` with `anon` gives `[(anon)] fn foo(Key) -> bool,` after its docs.
  line.push(group(Delimiter::Bracket, modifier_list(query)));
  line.push(ident("fn"));
  line.push(query.name);
  line.push(group(Delimiter::Parenthesis, tokens_of(query.key_type)));
  // A query without a return type is written with `-> ()`, so the lines all have the same shape
  // for the macro that matches them.
  if (query.result) {
    query.result->arrow.to_tokens(line);
    query.result->type.to_tokens(line);
  } else {
    push_op(line, "->");
    line.push(group(Delimiter::Parenthesis, TokenStream{}));
  }
  line.push(punct(',', Spacing::Alone, Span::call_site()));
  return line;
}

// A feedable query is written to by its providers' callers, which rules out
// the two modifiers under which its result is no plain function of its key.
void check_feedable(const Query& query) {
  const QueryModifiers& modifiers = query.modifiers;
  if (!modifiers.feedable) return;
  // When both modifiers are present, the message names `anon`.
  const char* conflict = modifiers.anon ? "anon" : modifiers.eval_always ? "eval_always" : nullptr;
  if (!conflict) return;
  panic("Query " + query.name.to_string() + " cannot be both `feedable` and `" + conflict + "`.");
}

}  // namespace

void emit_query_functions(const Query& query, TokenStream& descs, TokenStream& cached) {
  const QueryModifiers& modifiers = query.modifiers;
  TokenStream key = tokens_of(query.key);

  if (!modifiers.cache) {
    quote_into<
        "#[allow(vakto::pass_by_value)] #[inline] "
        "pub fn #name<'tcx>(_: TyCtxt<'tcx>, _: &crate::ty::query::query_keys::#name<'tcx>) -> bool { false }">(
        cached, {{"name", query.name}});
  } else {
    const CacheModifier& cache = *modifiers.cache;
    TokenStream condition_arg = cache.arg ? tokens_of(*cache.arg) : TokenStream{ident("_")};
    TokenStream block = tokens_of(cache.block);
    quote_into<
        "#[allow(unused_variables, unused_braces, vakto::pass_by_value)] #[inline] "
        "pub fn #name<'tcx>(#arg: TyCtxt<'tcx>, #key: &crate::ty::query::query_keys::#name<'tcx>) -> bool "
        "{ #block }">(cached, {{"name", query.name}, {"arg", condition_arg}, {"key", key}, {"block", block}});
  }

  const DescModifier& desc = *modifiers.desc;
  TokenStream param = desc.closure_param ? TokenStream{*desc.closure_param} : TokenStream{ident("_")};
  TokenStream args = tokens_of(desc.args);
  quote_into<
      "#[allow(unused_variables)] "
      "pub fn #name<'tcx>(tcx: TyCtxt<'tcx>, key: crate::ty::query::query_keys::#name<'tcx>) -> String { "
      "let (#param, #key) = (tcx, key); "
      "::vakto_middle::ty::print::with_no_trimmed_paths!(format!(#args)) }">(
      descs, {{"name", query.name}, {"param", param}, {"key", key}, {"args", args}});
}

TokenStream expand_queries(const TokenStream& input) {
  ParseCursor cursor(input);
  ParseResult<QueryList> queries = parse_query_list(cursor);
  if (!queries) return queries.error().to_compile_error();

  TokenStream lines;
  TokenStream feedable_lines;
  TokenStream descs;
  TokenStream cached;
  for (const Query& query : *queries) {
    TokenStream line = query_line(query);
    if (query.modifiers.feedable) {
      check_feedable(query);
      feedable_lines.append(line);
    }
    lines.append(line);
    emit_query_functions(query, descs, cached);
  }

  return quote<
      "#[macro_export] macro_rules! vakto_query_append { "
      "($macro:ident! $( [$($other:tt)*] )?) => { $macro! { $( $($other)* )? #lines } } } "
      "macro_rules! vakto_feedable_queries { ($macro:ident!) => { $macro!(#feedable_lines); } } "
      "pub mod descs { use super::*; #descs } "
      "pub mod cached { use super::*; #cached }">(
      {{"lines", lines}, {"feedable_lines", feedable_lines}, {"descs", descs}, {"cached", cached}});
}

}  // namespace vakto::query
