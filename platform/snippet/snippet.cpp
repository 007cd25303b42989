#include "platform/snippet/snippet.h"

#include <algorithm>

#include "platform/unicode/display_width.h"

namespace vakto::snippet {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

struct Char {
  char32_t code_point;
  size_t length;
};

// Decodes the character at `i`. A byte that does not begin a well-formed
// sequence is taken as a replacement character of its own, so any text can
// be shown.
Char char_at(std::string_view s, size_t i) {
  auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char b = byte(i);
  size_t length = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
  if (length == 0 || i + length > s.size()) return {kReplacement, 1};
  char32_t cp = length == 1 ? b : b & (0x7F >> length);
  for (size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return {kReplacement, 1};
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  return {cp, length};
}

size_t width_of(std::string_view s) {
  size_t width = 0;
  for (size_t i = 0; i < s.size();) {
    Char c = char_at(s, i);
    width += unicode::display_width(c.code_point);
    i += c.length;
  }
  return width;
}

size_t chars_in(std::string_view s) {
  return std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
}

std::string without_emphasis(std::string_view title) {
  std::string out;
  for (size_t i = 0; i < title.size(); ++i) {
    if (title.compare(i, 2, "__") == 0) {
      ++i;
    } else {
      out += title[i];
    }
  }
  return out;
}

}  // namespace

std::string render(const Snippet& snippet) {
  std::string_view source = snippet.source;
  size_t start = std::min(snippet.start, source.size());
  size_t end = std::clamp(snippet.end, start, source.size());

  // The line that holds `start`, without its line break.
  // A range that starts on a line break belongs to the line that it ends.
  size_t line_start = 0;
  if (size_t newline = start == 0 ? std::string_view::npos : source.rfind('\n', start - 1);
      newline != std::string_view::npos) {
    line_start = newline + 1;
  }
  size_t line_number = snippet.first_line + std::count(source.begin(), source.begin() + line_start, '\n');
  size_t text_end = std::min(source.find('\n', line_start), source.size());
  if (text_end > line_start && source[text_end - 1] == '\r' && text_end < source.size()) --text_end;
  std::string_view text = source.substr(line_start, text_end - line_start);

  size_t before = std::min(start, text_end) - line_start;
  // `start` may lie past the text: on the "\n" of a "\r\n" line break.
  size_t marked_end = std::max(start, std::min(end, text_end));
  size_t carets = marked_end > start ? width_of(source.substr(start, marked_end - start)) : 0;
  carets = std::max<size_t>(carets, 1);

  std::string number = std::to_string(line_number);
  std::string gutter(number.size(), ' ');
  std::string out = "error: " + without_emphasis(snippet.title) + "\n";
  out += gutter + "--> " + std::string(snippet.origin) + ":" + number + ":" +
         std::to_string(chars_in(source.substr(line_start, start - line_start)) + 1) + "\n";
  out += gutter + " |\n";
  out += number + " | " + std::string(text) + "\n";
  out += gutter + " | " + std::string(width_of(text.substr(0, before)), ' ') + std::string(carets, '^') + "\n";
  out += gutter + " |";
  return out;
}

}  // namespace vakto::snippet
