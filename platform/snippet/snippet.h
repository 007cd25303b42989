#pragma once
// Renders an error report over a piece of source text for a terminal, without
// colour. For an error on line 12, column 9 of locales/a.ftl:
//
//   error: expected a value
//     --> locales/a.ftl:12:9
//      |
//   12 | key = { ... }
//      |         ^^^
//      |
//
// The gutter is as wide as the line number. Columns count characters; the
// carets are placed by display width (wide characters take two columns,
// characters without a width none), and there is always at least one. Only
// the line that holds the start of the range is shown, with the part of the
// range that lies on it.
#include <cstddef>
#include <string>
#include <string_view>

namespace vakto::snippet {

struct Snippet {
  std::string_view title;   // "__" marks emphasis and is not printed
  std::string_view source;  // text that begins at the start of line `first_line`
  size_t first_line = 1;
  std::string_view origin;  // where the text comes from, such as a path
  size_t start = 0;         // the marked range: byte offsets into `source`, end exclusive
  size_t end = 0;
};

// The report's lines, each but the last ended by "\n".
std::string render(const Snippet& snippet);

}  // namespace vakto::snippet
