#pragma once
// One golden case: the parsed form of a `.case` file (see README.md).
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vakto::golden {

struct SpanCheck {
  std::string token;     // the token's text: an identifier, punct, literal or opening delimiter
  int occurrence = 1;    // which one of the tokens with that text, from 1, in output order
  std::string position;  // "LINE:COL" or "call_site"
  int line_number = 0;   // where the check is written in the case file
};

struct Case {
  std::string description;
  std::optional<std::string> macro;
  std::optional<std::string> crate_name;
  bool fake_library = false;
  std::optional<std::vector<std::string>> args;
  std::string input_name = "input.rs";
  std::optional<std::string> input;
  std::vector<std::pair<std::string, std::string>> files;  // path, contents
  std::optional<std::string> output;
  bool output_exact = false;
  std::string expected_stderr;
  int status = 0;
  std::vector<SpanCheck> spans;
};

struct ParsedCase {
  Case value;
  std::string error;  // set when the file is not a well-formed case
};

ParsedCase parse_case(const std::string& text);

}  // namespace vakto::golden
