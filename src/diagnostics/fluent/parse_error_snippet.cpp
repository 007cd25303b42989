/*
 * Renders Fluent parser errors as source snippets and writes them to standard error.
 * `print_parse_errors` indexes the line starts once, then `render_parse_error` uses that index to
 * turn byte offsets into a line number and columns.
 */
#include "src/diagnostics/fluent/parse_error_snippet.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/host/panic.h"
#include "platform/snippet/snippet.h"

namespace vakto::fluent_macro {
namespace {

void write_to_stderr(std::string_view text) {
  // `write` may accept just part of the text, so the loop drops what was taken and goes on; an
  // interrupted call is simply retried.
  while (!text.empty()) {
    ssize_t written = ::write(STDERR_FILENO, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) {
      char buffer[256];
      panic(std::string("failed printing to stderr: ") + strerror_r(errno, buffer, sizeof buffer));
    }
    text.remove_prefix(size_t(written));
  }
}

}  // namespace

LineStarts::LineStarts(std::string_view text) {
  starts_.push_back(0);
  for (size_t i = text.find('\n'); i != std::string_view::npos; i = text.find('\n', i + 1)) starts_.push_back(i + 1);
}

ErrorLine LineStarts::parse_error_line(size_t offset) const {
  auto after = std::upper_bound(starts_.begin(), starts_.end(), offset);
  return {size_t(after - starts_.begin()), *(after - 1)};
}

std::string render_parse_error(std::string_view text, std::string_view path, const fluent::ParserError& error,
                               const LineStarts& lines) {
  std::string title = fluent::describe(error);
  if (!title.empty() && title[0] >= 'A' && title[0] <= 'Z') title[0] = char(title[0] - 'A' + 'a');
  // Keeps `substr` within the text when an error lies past its end. The range below is relative to
  // the line start, and its end is never before its start.
  size_t start = std::min(error.range.start, text.size());
  ErrorLine line = lines.parse_error_line(start);
  return snippet::render({title, text.substr(line.line_start), line.line, path, start - line.line_start,
                          std::max(error.range.end, start) - line.line_start});
}

void print_parse_errors(std::string_view text, std::string_view path, const std::vector<fluent::ParserError>& errors) {
  LineStarts lines(text);
  for (const fluent::ParserError& error : errors)
    write_to_stderr(render_parse_error(text, path, error, lines) + "\n\n");
}

}  // namespace vakto::fluent_macro
