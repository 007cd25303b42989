#pragma once
// Turns byte offsets into 1-based line and column (in characters). Tokens are
// located in increasing order, so the locator walks forward from the last
// position it gave and the whole text is scanned once.
#include <cstdint>
#include <cstring>

namespace vakto {

class LineLocator {
 public:
  LineLocator(const char* text, const char* first) : text_(text), first_(first), pos_(first) {}

  struct Position {
    uint32_t line;
    uint32_t column;
  };

  Position at(const char* target) {
    if (target < pos_) {  // only for an error before the last token; rescan
      pos_ = first_;
      line_ = 1;
      column_ = 1;
    }
    while (pos_ < target) {
      const void* nl = std::memchr(pos_, '\n', static_cast<size_t>(target - pos_));
      const char* stop = nl ? static_cast<const char*>(nl) : target;
      column_ += count_chars(pos_, stop);
      pos_ = stop;
      if (nl) {
        ++line_;
        column_ = 1;
        ++pos_;
      }
    }
    return {line_, column_};
  }

  uint32_t offset(const char* p) const { return static_cast<uint32_t>(p - text_); }

 private:
  // Characters in [p, end): every byte but UTF-8 continuation bytes.
  static uint32_t count_chars(const char* p, const char* end) {
    uint32_t n = static_cast<uint32_t>(end - p);
    for (; p < end; ++p) n -= (static_cast<unsigned char>(*p) & 0xC0) == 0x80;
    return n;
  }

  const char* text_;
  const char* first_;  // where line 1, column 1 is (after a byte order mark)
  const char* pos_;
  uint32_t line_ = 1;
  uint32_t column_ = 1;
};

}  // namespace vakto
