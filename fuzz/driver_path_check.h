#pragma once
// The property that the whole-driver fuzz target checks, shared with the test
// that replays its committed corpus.
//
// An input is a selector byte and a source text, optionally followed by
// Fluent resources: `SELECTOR SOURCE (\0 NAME \n CONTENTS)*`, eight at most
// (the rest is left out). The selector picks whole-file mode (0 modulo the
// number of macros plus one) or the macro at that place in the library's
// table (`--macro NAME`). Each resource is written to NAME inside the scratch
// directory, beside the input file, after the directory has been emptied; a
// NAME that would leave the directory is made into one that does not.
//
// Whatever the input, every macro call ends in an expansion or a panic (never
// without an outcome), every span the library hands back in a diagnostic or
// an output token is one the host gave out, and the printed whole-file output
// lexes again to the same tokens, unless the run reported an error.
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "fuzz/driver_run.h"
#include "platform/lex/lexer.h"

namespace vakto::fuzzcheck {

struct DriverInput {
  unsigned char selector = 0;
  std::string_view source;
  std::vector<std::pair<std::string, std::string_view>> resources;  // relative path, contents
};

// A relative path of at most three plain components; other characters,
// empty components and `.`/`..` are replaced.
inline std::string resource_path(std::string_view name) {
  constexpr size_t kMaxComponents = 3;
  constexpr size_t kMaxLength = 100;
  std::string path;
  size_t components = 0;
  for (size_t start = 0; start <= name.size() && components < kMaxComponents && path.size() < kMaxLength;) {
    size_t slash = std::min(name.find('/', start), name.size());
    std::string component(name.substr(start, std::min(slash - start, kMaxLength)));
    for (char& ch : component) {
      bool plain = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_' ||
                   ch == '-' || ch == '.';
      if (!plain) ch = '_';
    }
    if (component.empty() || component == "." || component == "..") component.insert(0, "_");
    if (!path.empty()) path += '/';
    path += component;
    ++components;
    start = slash + 1;
  }
  return path;
}

inline DriverInput split_driver_input(std::string_view data) {
  DriverInput input;
  if (data.empty()) return input;
  input.selector = static_cast<unsigned char>(data[0]);
  data.remove_prefix(1);
  size_t end = data.find('\0');
  input.source = data.substr(0, end);
  constexpr size_t kMaxResources = 8;
  while (end != std::string_view::npos && input.resources.size() < kMaxResources) {
    data.remove_prefix(end + 1);
    end = data.find('\0');
    std::string_view part = data.substr(0, end);
    size_t newline = part.find('\n');
    std::string_view name = part.substr(0, newline);
    std::string_view contents = newline == std::string_view::npos ? std::string_view() : part.substr(newline + 1);
    input.resources.emplace_back(resource_path(name), contents);
  }
  return input;
}

// Empties `dir` and writes the resources into it; a resource whose path
// clashes with an earlier one is left out.
inline void lay_out_resources(const std::filesystem::path& dir, const DriverInput& input) {
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ignored))
    std::filesystem::remove_all(entry.path(), ignored);
  for (const auto& [path, contents] : input.resources) {
    std::filesystem::path file = dir / path;
    std::filesystem::create_directories(file.parent_path(), ignored);
    std::ofstream(file, std::ios::binary).write(contents.data(), static_cast<std::streamsize>(contents.size()));
  }
}

// Empty when equal, else the first difference. Punctuation spacing is not
// compared: printing joins a joint punct to whatever follows it.
inline std::string compare_printed(TokenView output, TokenView relexed) {
  for (size_t i = 0; i < output.size() || i < relexed.size(); ++i) {
    if (i == output.size()) return "relexed has more: `" + print(relexed[i]) + "`";
    if (i == relexed.size()) return "relexed lost `" + print(output[i]) + "`";
    const TokenTree& x = output[i];
    const TokenTree& y = relexed[i];
    bool same = x.kind() == y.kind();
    if (same) {
      if (const auto* g = get_if<Group>(&x)) {
        const Group& h = get<Group>(y);
        if (g->delimiter != h.delimiter) return "delimiter changed: `" + print(x) + "`";
        std::string inner = compare_printed(g->inner(), h.inner());
        if (!inner.empty()) return inner;
      } else if (const auto* id = get_if<Ident>(&x)) {
        same = id->text() == get<Ident>(y).text() && id->raw == get<Ident>(y).raw;
      } else if (const auto* p = get_if<Punct>(&x)) {
        same = p->ch == get<Punct>(y).ch;
      } else {
        same = get<Literal>(x).text() == get<Literal>(y).text();
      }
    }
    if (!same) return "`" + print(x) + "` became `" + print(y) + "`";
  }
  return {};
}

// The first token, at any depth, whose span the host never gave out.
inline const TokenTree* token_with_unknown_span(TokenView stream, const SpanTable& spans) {
  for (const TokenTree& tree : stream) {
    if (!spans.contains(span_of(tree))) return &tree;
    if (const auto* g = get_if<Group>(&tree))
      if (const TokenTree* inner = token_with_unknown_span(g->inner(), spans)) return inner;
  }
  return nullptr;
}

inline std::string check_reports(const driver_run::Run& run, const SpanTable& spans) {
  for (const driver_run::Report& report : run.reports) {
    if (report.kind == driver_run::Report::Kind::NoOutcome) return "`" + report.macro + "` gave no outcome";
    if (report.kind != driver_run::Report::Kind::Diagnostic) continue;
    auto known = [&](const HostDiagnostic& d) {
      for (Span span : d.spans)
        if (!spans.contains(span)) return false;
      return true;
    };
    bool all_known = known(report.diagnostic);
    for (const HostDiagnostic& child : report.diagnostic.children) all_known = all_known && known(child);
    if (!all_known) return "a diagnostic of `" + report.macro + "` has a span the host never gave out";
  }
  return {};
}

// The property over one finished run whose spans are in `spans`; empty when
// it holds.
inline std::string check_run(const driver_run::Run& run, const SpanTable& spans) {
  if (run.refused) return {};
  std::string problem = check_reports(run, spans);
  if (!problem.empty()) return problem;
  if (!run.output) return {};
  if (const TokenTree* tree = token_with_unknown_span(*run.output, spans))
    return "output token `" + print(*tree) + "` has a span the host never gave out";
  if (!run.whole_file) return {};

  FixedSpanSource no_spans(Span{0});
  LexResult relexed = lex(run.printed, no_spans);
  if (relexed.error) {
    if (run.failed()) return {};
    return "whole-file output does not lex (" + relexed.error->message + " at " + std::to_string(relexed.error->line) +
           ":" + std::to_string(relexed.error->column) + ") and nothing was reported";
  }
  std::string difference = compare_printed(*run.output, relexed.tokens);
  if (!difference.empty()) return "whole-file output prints as other tokens: " + difference;
  return {};
}

// Runs `data` (see above) through `library` with the input file in `dir`;
// empty when the property holds.
inline std::string check_driver_path(const MacroLibrary& library, std::string_view data,
                                     const std::filesystem::path& dir) {
  if (data.empty()) return {};
  DriverInput input = split_driver_input(data);
  lay_out_resources(dir, input);
  const std::vector<MacroEntry>& entries = library.entries();
  size_t choice = input.selector % (entries.size() + 1);
  std::optional<std::string> macro;
  if (choice > 0) macro = std::string(entries[choice - 1].name);

  HostBridge bridge;
  driver_run::Run run = driver_run::run(library, bridge, macro, (dir / "input.rs").string(), input.source);
  return check_run(run, bridge.spans());
}

}  // namespace vakto::fuzzcheck
