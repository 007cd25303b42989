/*
 * Runs parse, shape and body in turn, and returns the first failure as compile-error tokens in
 * place of an expansion.
 */
#include "src/lib/derive_frame.h"

namespace vakto::entries {

TokenStream run_derive_frame(const TokenStream& input, DeriveBody body) {
  ParseResult<ItemNode> item = parse_all<ItemNode>(input);
  if (!item) return item.error().to_compile_error();
  ParseResult<DeriveShape> shape = shape_from_item(*item);
  if (!shape) return shape.error().to_compile_error();
  return body(*shape);
}

}  // namespace vakto::entries
