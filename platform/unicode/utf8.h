#pragma once
// Small UTF-8 helpers. Decoding assumes text already checked by
// utf8_invalid_offset (the lexer checks its whole input once).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vakto::unicode {

struct Decoded {
  char32_t code_point;
  unsigned length;  // bytes, 1 to 4
};

// Decodes the character starting at `p`, which must be valid UTF-8.
inline Decoded decode_utf8(const char* p) {
  auto b0 = static_cast<unsigned char>(p[0]);
  if (b0 < 0x80) return {b0, 1};
  auto cont = [p](int i) { return static_cast<char32_t>(static_cast<unsigned char>(p[i]) & 0x3F); };
  if (b0 < 0xE0) return {(char32_t(b0 & 0x1F) << 6) | cont(1), 2};
  if (b0 < 0xF0) return {(char32_t(b0 & 0x0F) << 12) | (cont(1) << 6) | cont(2), 3};
  return {(char32_t(b0 & 0x07) << 18) | (cont(1) << 12) | (cont(2) << 6) | cont(3), 4};
}

// Offset of the first byte that is not part of well-formed UTF-8 (no
// overlong forms, no surrogates, nothing above U+10FFFF); npos when valid.
size_t utf8_invalid_offset(std::string_view text);

// Appends `c` (a Unicode scalar value) encoded as UTF-8.
void append_utf8(std::string& out, char32_t c);

}  // namespace vakto::unicode
