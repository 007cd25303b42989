/*
 * Lexes code written by a derive with quote, so its tokens stand at the call site, and parses it
 * into one syntax node. The description passed along serves only the panic message, which also
 * quotes the code.
 */
#include "platform/derive/added_nodes.h"

#include <string>

#include "platform/builder/quote.h"
#include "platform/host/panic.h"

namespace vakto {

namespace {

template <class Node>
Node parse_code(std::string_view code, const char* what) {
  ParseResult<Node> node = parse_all<Node>(quote(code));
  if (!node) panic(std::string("invalid ") + what + " `" + std::string(code) + "`: " + node.error().message());
  return std::move(node).value();
}

}  // namespace

GenericParamNode generic_param_from(std::string_view code) {
  return parse_code<GenericParamNode>(code, "generic parameter");
}

WherePredicateNode where_predicate_from(std::string_view code) {
  return parse_code<WherePredicateNode>(code, "where predicate");
}

}  // namespace vakto
