#pragma once
// `HashStable` and `HashStable_Generic`: stable hashing of a struct or enum,
// the enum's discriminant first, then each field of the active variant.
#include <optional>

#include "platform/derive/shape.h"

namespace vakto {

// The `stable_hasher` settings of one field.
struct StableHasherAttrs {
  std::optional<Ident> project;  // hash this member of the field instead
  bool ignore = false;           // leave the field out
};

// Reads the field's `#[stable_hasher(...)]` attributes in order. An attribute
// that sets nothing stops the expansion with "error parsing stable_hasher".
StableHasherAttrs parse_stable_hasher_attrs(const FieldNode& field);

// The statement that hashes one bound field; empty for an ignored field.
TokenStream hash_stable_field_stmt(const FieldBinding& binding);

// For the host's stable hashing context.
TokenStream derive_hash_stable(DeriveShape& shape);
// For any hashing context `__CTX: crate::HashStableContext`.
TokenStream derive_hash_stable_generic(DeriveShape& shape);

}  // namespace vakto
