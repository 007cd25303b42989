#pragma once
// The items of one index type, made from a parsed declaration: the struct, its
// constants, the inherent impl and the trait impls that the options leave in.
#include <cstdint>
#include <optional>

#include "platform/tokens/token.h"

namespace vakto::newtype {

struct IndexTypeParts {
  TokenStream attributes;  // the declaration's attributes that are not options
  TokenStream visibility;  // empty for a private type
  Ident name;
  TokenStream user_consts;  // the const items of the entries, in input order
  bool emit_codec_impls = true;
  bool emit_ordering = true;
  TokenStream max;  // the max literal as written
  // The max's value when it is an integer that fits in 32 bits; only then is
  // the `Option` equality specialised.
  std::optional<uint32_t> max_u32;
  TokenStream debug_format;  // the format literal as written
};

TokenStream generate_index_type(const IndexTypeParts& parts);

// `ATTRS VIS const CONST_NAME: TYPE = TYPE::from_u32(VALUE);`
TokenStream make_const_item(const TokenStream& attributes, const TokenStream& visibility, const Ident& type_name,
                            const Ident& const_name, const TokenStream& value);

}  // namespace vakto::newtype
