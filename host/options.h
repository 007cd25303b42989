#pragma once
// The command line of vakto-expand.
#include <optional>
#include <string>
#include <vector>

namespace vakto::driver {

struct Options {
  bool help = false;
  bool list = false;
  std::optional<std::string> macro;       // --macro NAME: expand FILE as that macro's input
  std::optional<std::string> library;     // --lib PATH
  std::optional<std::string> crate_name;  // --crate-name NAME
  std::optional<std::string> file;
};

struct ParsedOptions {
  Options options;
  std::string error;  // set for bad usage
};

ParsedOptions parse_options(const std::vector<std::string>& args);

extern const char* const kUsage;
extern const char* const kHelp;

}  // namespace vakto::driver
