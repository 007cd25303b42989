#pragma once
// Line and column (1-based, in characters) of token starts. The scanner
// reports each newline it passes and each stretch of text that may hold
// newlines or non-ASCII characters (literals, comments, Unicode
// identifiers); on an ASCII line a column is then a subtraction.
#include <cstdint>
#include <cstring>

namespace vakto {

class LineTracker {
 public:
  struct Position {
    uint32_t line;
    uint32_t column;
  };

  // `first` is where line 1, column 1 is (after a byte order mark).
  LineTracker(const char* text, const char* first) : text_(text), first_(first), line_start_(first) {}

  void newline(const char* p) {
    ++line_;
    line_start_ = p + 1;
    non_ascii_ = false;
  }

  // The scanner passed [lo, hi), which may hold anything.
  void passed(const char* lo, const char* hi) {
    for (const char* p = lo; p < hi;) {
      const void* nl = std::memchr(p, '\n', static_cast<size_t>(hi - p));
      if (!nl) break;
      newline(static_cast<const char*>(nl));
      p = line_start_;
    }
    if (!non_ascii_ && line_start_ < hi) non_ascii_ = has_non_ascii(lo > line_start_ ? lo : line_start_, hi);
  }

  // The scanner passed a non-ASCII character on the current line.
  void non_ascii() { non_ascii_ = true; }

  // A position on the current line at or after everything passed so far.
  Position at(const char* p) {
    if (!non_ascii_) return {line_, static_cast<uint32_t>(p - line_start_) + 1};
    if (column_pos_ < line_start_) {
      column_pos_ = line_start_;
      column_ = 1;
    }
    column_ += count_chars(column_pos_, p);
    column_pos_ = p;
    return {line_, column_};
  }

  // Any position, counted from the start of the text (for errors).
  Position exact(const char* p) const {
    uint32_t line = 1;
    const char* start = first_;
    for (const char* q = first_; q < p; ++q) {
      if (*q == '\n') {
        ++line;
        start = q + 1;
      }
    }
    return {line, count_chars(start, p) + 1};
  }

  uint32_t offset(const char* p) const { return static_cast<uint32_t>(p - text_); }

 private:
  static bool has_non_ascii(const char* p, const char* end) {
    for (; p < end; ++p) {
      if (static_cast<unsigned char>(*p) >= 0x80) return true;
    }
    return false;
  }

  // Characters in [p, end): every byte but UTF-8 continuation bytes.
  static uint32_t count_chars(const char* p, const char* end) {
    uint32_t n = 0;
    for (; p < end; ++p) n += (static_cast<unsigned char>(*p) & 0xC0) != 0x80;
    return n;
  }

  const char* text_;
  const char* first_;
  const char* line_start_;
  uint32_t line_ = 1;
  bool non_ascii_ = false;            // the current line holds a non-ASCII character before the scan position
  const char* column_pos_ = nullptr;  // on a non-ASCII line: the last position located, and its column
  uint32_t column_ = 1;
};

}  // namespace vakto
