#pragma once
// The options of an index declaration, given as attributes on it:
// `custom_encodable`, `no_ord_impl`, `max = LITERAL` and `debug_format = LITERAL`.
#include <cstdint>
#include <optional>

#include "platform/syntax/attribute.h"
#include "platform/syntax/literal.h"

namespace vakto::newtype {

struct IndexOptions {
  bool emit_codec_impls = true;  // cleared by `custom_encodable`
  bool emit_ordering = true;     // cleared by `no_ord_impl`
  std::optional<LiteralNode> max;
  std::optional<LiteralNode> debug_format;
};

// Reads `attribute` as an option when its path is one of the option names.
// Returns true when the attribute is no option and stays on the type. Panics
// on a `max` or `debug_format` without a literal value, or given twice.
bool take_option_attribute(const AttributeNode& attribute, IndexOptions& options);

// The string literal "{}" at the call site.
LiteralNode default_debug_format();
// The integer literal `0xFFFF_FF00` at the call site.
LiteralNode default_max();

// The max's value when it is an integer literal that fits in 32 bits, written
// in any base and with any suffix.
std::optional<uint32_t> max_as_u32(const LiteralNode& max);

}  // namespace vakto::newtype
