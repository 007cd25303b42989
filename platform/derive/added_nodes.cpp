/*
 * Both functions hand over to one template that parses the tokens as the wanted node; `code` and
 * `what` serve only the panic message, never the parse.
 */
#include "platform/derive/added_nodes.h"

#include <string>

#include "platform/host/panic.h"

namespace vakto {

namespace {

template <class Node>
Node parse_code(const TokenStream& tokens, std::string_view code, const char* what) {
  ParseResult<Node> node = parse_all<Node>(tokens);
  if (!node) panic(std::string("invalid ") + what + " `" + std::string(code) + "`: " + node.error().message());
  // Moving the node out relies on `panic` not returning after a failed parse.
  return std::move(node).value();
}

}  // namespace

GenericParamNode parse_added_generic_param(const TokenStream& tokens, std::string_view code) {
  return parse_code<GenericParamNode>(tokens, code, "generic parameter");
}

WherePredicateNode parse_added_where_predicate(const TokenStream& tokens, std::string_view code) {
  return parse_code<WherePredicateNode>(tokens, code, "where predicate");
}

}  // namespace vakto
