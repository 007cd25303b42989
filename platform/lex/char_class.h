#pragma once
// Character classes of the host language's lexical grammar, for ASCII bytes.
#include <array>
#include <cstdint>
#include <string_view>

namespace vakto::lexchar {

enum : uint8_t {
  kIdStart = 1,     // a-z A-Z _
  kIdContinue = 2,  // a-z A-Z 0-9 _
  kPunct = 4,       // = < > ! ~ + - * / % ^ & | @ . , ; : # $ ? '
  kSpace = 8,       // space \t \n \r \v \f
  kDigit = 16,      // 0-9
  kHexDigit = 32,   // 0-9 a-f A-F
};

inline constexpr std::array<uint8_t, 256> kTable = [] {
  std::array<uint8_t, 256> t{};
  for (int c = 'a'; c <= 'z'; ++c) t[c] |= kIdStart | kIdContinue;
  for (int c = 'A'; c <= 'Z'; ++c) t[c] |= kIdStart | kIdContinue;
  t['_'] |= kIdStart | kIdContinue;
  for (int c = '0'; c <= '9'; ++c) t[c] |= kIdContinue | kDigit | kHexDigit;
  for (int c = 'a'; c <= 'f'; ++c) t[c] |= kHexDigit;
  for (int c = 'A'; c <= 'F'; ++c) t[c] |= kHexDigit;
  for (char c : std::string_view("=<>!~+-*/%^&|@.,;:#$?'")) t[static_cast<unsigned char>(c)] |= kPunct;
  for (char c : std::string_view(" \t\n\r\v\f")) t[static_cast<unsigned char>(c)] |= kSpace;
  return t;
}();

constexpr bool has(unsigned char c, uint8_t cls) { return (kTable[c] & cls) != 0; }
constexpr bool is_punct(char c) { return has(static_cast<unsigned char>(c), kPunct); }
constexpr bool is_digit(char c) { return has(static_cast<unsigned char>(c), kDigit); }
constexpr bool is_hex_digit(char c) { return has(static_cast<unsigned char>(c), kHexDigit); }

// Whitespace beyond ASCII: NEL, the two directional marks and the line and
// paragraph separators.
inline bool is_unicode_space(char32_t c) {
  return c == 0x85 || c == 0x200E || c == 0x200F || c == 0x2028 || c == 0x2029;
}

}  // namespace vakto::lexchar
