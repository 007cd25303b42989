// Kept apart from the reading side: making a literal needs the escaping rule
// of the token layer, reading one does not.
#include "platform/syntax/literal.h"

namespace vakto {

StrLiteralNode::StrLiteralNode(std::string_view value, Span span) : value(value), token(Literal::string(value, span)) {}

}  // namespace vakto
