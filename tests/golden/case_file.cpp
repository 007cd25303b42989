/*
 * Turns the text of a case file into a Case in two passes. The first cuts the text into sections
 * at the lines that begin with `=== `; what comes before the first header is the description. The
 * second takes the sections in file order and fills the matching fields, stopping at the first
 * malformed one. Rules that involve several sections are checked last, once all fields are known.
 * On an error the value may be partly filled, so callers must look at `error` first.
 */
#include "golden/case_file.h"

#include <sstream>

namespace vakto::golden {

namespace {

std::vector<std::string> words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

struct Section {
  std::string name;
  std::vector<std::string> args;  // the words after the name on the header line
  std::string content;            // the lines up to the next header, exactly
  int line = 0;                   // line number of the header
};

// `TOKEN [N] => POSITION`, read from the right so that a literal token may
// hold spaces.
bool parse_span_check(const std::string& line, SpanCheck& check) {
  // For `x 2 => 3:5` the position is `3:5`, the occurrence 2 and the token `x`. In `7 => 1:2` no
  // space precedes the number, so 7 is the token and the occurrence keeps its default of 1.
  size_t arrow = line.rfind(" => ");
  if (arrow == std::string::npos) return false;
  check.position = line.substr(arrow + 4);
  std::string left = line.substr(0, arrow);
  size_t space = left.find_last_of(' ');
  // The size test keeps a trailing space from passing as an empty number, on which stoi would
  // throw.
  if (space != std::string::npos && left.find_first_not_of("0123456789", space + 1) == std::string::npos &&
      space + 1 < left.size()) {
    check.occurrence = std::stoi(left.substr(space + 1));
    left = left.substr(0, space);
  }
  check.token = left;
  return !check.token.empty() && !check.position.empty() && check.occurrence >= 1;
}

}  // namespace

ParsedCase parse_case(const std::string& text) {
  ParsedCase parsed;
  Case& c = parsed.value;
  std::vector<Section> sections;
  std::istringstream in(text);
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    // getline reaches the end of the stream only on a last line without a line feed, so none is
    // added that the file does not have.
    bool newline = !in.eof();
    if (line.starts_with("=== ")) {
      std::vector<std::string> header = words(line.substr(4));
      if (header.empty()) return {c, "line " + std::to_string(number) + ": a section header without a name"};
      sections.push_back({header[0], {header.begin() + 1, header.end()}, "", number});
      continue;
    }
    std::string& target = sections.empty() ? c.description : sections.back().content;
    target += line;
    if (newline) target += '\n';
  }
  // Only records the error; the check at the end of each turn of the loop returns. A second call
  // in the same turn replaces the first message.
  auto fail = [&parsed](const Section& s, const std::string& why) {
    parsed.error = "line " + std::to_string(s.line) + ": `" + s.name + "` " + why;
  };
  for (const Section& s : sections) {
    bool one_line =
        s.name == "macro" || s.name == "crate" || s.name == "library" || s.name == "args" || s.name == "status";
    // Blank lines are let through, so sections can be set apart from each other.
    if (one_line && s.content.find_first_not_of(" \n") != std::string::npos) fail(s, "takes no lines after it");
    if (s.name == "macro" && s.args.size() == 1) {
      c.macro = s.args[0];
    } else if (s.name == "crate" && s.args.size() == 1) {
      c.crate_name = s.args[0];
    } else if (s.name == "library" && s.args == std::vector<std::string>{"fake"}) {
      c.fake_library = true;
    } else if (s.name == "args") {
      c.args = s.args;
    } else if (s.name == "status" && s.args.size() == 1 &&
               s.args[0].find_first_not_of("0123456789") == std::string::npos) {
      c.status = std::stoi(s.args[0]);
    } else if (s.name == "input" && s.args.size() <= 1) {
      if (!s.args.empty()) c.input_name = s.args[0];
      c.input = s.content;
    } else if (s.name == "file" && s.args.size() == 1) {
      c.files.emplace_back(s.args[0], s.content);
    } else if (s.name == "output" && (s.args.empty() || s.args == std::vector<std::string>{"exact"})) {
      c.output = s.content;
      c.output_exact = !s.args.empty();
    } else if (s.name == "stderr" && s.args.empty()) {
      c.expected_stderr = s.content;
    } else if (s.name == "spans" && s.args.empty()) {
      std::istringstream lines(s.content);
      int offset = 0;
      for (std::string line; std::getline(lines, line);) {
        ++offset;
        if (line.empty()) continue;
        SpanCheck check;
        check.line_number = s.line + offset;
        if (!parse_span_check(line, check)) {
          parsed.error = "line " + std::to_string(check.line_number) + ": a span check is `TOKEN [N] => LINE:COL`";
          break;
        }
        c.spans.push_back(check);
      }
    } else {
      fail(s, "is not a section, or its header is malformed");
    }
    if (!parsed.error.empty()) return parsed;
  }
  // As `args` excludes `macro` and `spans` needs it, a case with span checks never has `args`.
  if (c.args && (c.macro || c.crate_name || c.fake_library)) {
    parsed.error = "`args` gives the whole command line; leave out `macro`, `crate` and `library`";
  } else if (!c.spans.empty() && !c.macro) {
    parsed.error = "`spans` needs `macro`";
  } else if (!c.args && !c.input) {
    parsed.error = "a case without `args` needs an `input`";
  }
  return parsed;
}

}  // namespace vakto::golden
