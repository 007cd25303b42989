#pragma once
// Shows the parser errors of a Fluent resource as source snippets on
// standard error, each followed by an empty line.
#include <string>
#include <string_view>
#include <vector>

#include "platform/fluent/resource.h"

namespace vakto::fluent_macro {

struct ErrorLine {
  size_t line;        // from 1
  size_t line_start;  // byte offset
};

// The line starts of a text: offset 0 and the offset after every "\n".
class LineStarts {
 public:
  explicit LineStarts(std::string_view text);
  // The line on which `offset` lies; a "\n" belongs to the line it ends.
  ErrorLine parse_error_line(size_t offset) const;

 private:
  std::vector<size_t> starts_;
};

// The snippet of one error; `path` is the resource path as written.
std::string render_parse_error(std::string_view text, std::string_view path, const fluent::ParserError& error,
                               const LineStarts& lines);

// Writes the snippet of each error, in order, each followed by "\n\n".
// A failed write panics with "failed printing to stderr: " and the reason.
void print_parse_errors(std::string_view text, std::string_view path, const std::vector<fluent::ParserError>& errors);

}  // namespace vakto::fluent_macro
