#include "src/newtype/index_options.h"

#include "platform/host/panic.h"

namespace vakto::newtype {

namespace {

// Stores the literal of `#[NAME = LITERAL]` in `slot`. A second one is an
// error that shows the first.
void take_literal_option(const AttributeNode& attribute, std::optional<LiteralNode>& slot, std::string_view malformed,
                         std::string_view repeated) {
  ParseResult<MetaNode> meta = attribute.parse_meta();
  if (!meta || meta->kind != MetaKind::NameValue) panic(std::string(malformed));
  if (slot) panic(std::string(repeated) + slot->debug());
  slot = std::move(meta->value);
}

}  // namespace

bool take_option_attribute(const AttributeNode& attribute, IndexOptions& options) {
  const Ident* name = attribute.path.get_ident();
  // A path that is no single identifier cannot be an option, so the attribute is kept.
  if (!name) return true;
  if (name->is("custom_encodable")) {
    options.emit_codec_impls = false;
  } else if (name->is("no_ord_impl")) {
    options.emit_ordering = false;
  } else if (name->is("max")) {
    take_literal_option(attribute, options.max, "#[max = NUMBER] attribute requires max value",
                        "Specified multiple max: ");
  } else if (name->is("debug_format")) {
    take_literal_option(attribute, options.debug_format, "#[debug_format = FMT] attribute requires a format",
                        "Specified multiple debug format options: ");
  } else {
    return true;
  }
  return false;
}

LiteralNode default_debug_format() { return LiteralNode::from_token(Literal::string("{}")); }

LiteralNode default_max() { return LiteralNode::from_token(Literal::from_source("0xFFFF_FF00", Span::call_site())); }

std::optional<uint32_t> max_as_u32(const LiteralNode& max) {
  // The default gives 4294967040. A string literal, or 5000000000, gives nullopt.
  if (max.kind != LiteralKind::Int) return std::nullopt;
  std::optional<IntLiteralNode> integer = IntLiteralNode::from_literal(max.literal);
  return integer ? integer->value_u32() : std::nullopt;
}

}  // namespace vakto::newtype
