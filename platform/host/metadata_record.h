#pragma once
// The library's metadata record: what the host reads to learn which macros
// the library offers, without running any of its code. The library exports
// it as `vell_metadata_vakto_macros_b31cfb85ba2c3e72` in a section of its own
// (written at build time by tools/gen_metadata.cpp).
//
// Record := header (16 bytes) + zlib stream of the payload
//   header:  "VKMR", format version (u32), length of the zlib stream (u32),
//            length of the payload (u32); integers little-endian
//   payload: u32 macro count, then per macro in table order:
//            u8 kind (0 derive, 2 function-like), text name,
//            u32 helper count, helper texts, u32 doc line count, doc line texts
//   text:    u32 byte length, UTF-8 bytes
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vakto {

struct MacroMetadata {
  uint8_t kind = 0;
  std::string name;
  std::vector<std::string> helpers;
  std::vector<std::string> doc;  // one element per doc line, without "///"

  friend bool operator==(const MacroMetadata&, const MacroMetadata&) = default;
};

inline constexpr uint32_t kMetadataFormatVersion = 1;
inline constexpr size_t kMetadataHeaderSize = 16;

std::string encode_metadata_record(const std::vector<MacroMetadata>& macros);

// Total size of the record that starts at `record` (header included), read
// from its header; empty when the header is not ours. Reads 16 bytes.
std::optional<size_t> metadata_record_size(const uint8_t* record);

// Decodes a whole record; empty when it is damaged or not ours.
std::optional<std::vector<MacroMetadata>> decode_metadata_record(const uint8_t* record, size_t size);

}  // namespace vakto
