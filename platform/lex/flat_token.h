#pragma once
// The scanner's output: one small record per token, in source order, before
// the records become token trees. Building the trees from complete records
// lets every group's stream be allocated once at its final size.
#include <cstdint>

namespace vakto::lexflat {

enum class Kind : uint8_t {
  Ident,
  RawIdent,  // the range includes the `r#`
  Punct,
  Literal,
  Group,     // `ch` is the opening delimiter; its `records` children follow
  OuterDoc,  // a doc comment: `#[doc = "..."]`, text after the 3-byte marker
  InnerDoc,  // `#![doc = "..."]`
};

struct FlatToken {
  uint32_t lo;  // byte range of the token (a group: open to close)
  uint32_t hi;
  uint32_t count;    // Group: direct child trees; doc: text length
  uint32_t records;  // Group: direct child records (a doc comment is one record, two or three trees)
  Kind kind;
  char ch;     // Punct: the character; Group: the opening delimiter
  bool joint;  // Punct
};

}  // namespace vakto::lexflat
