/*
 * Parses the argument list in one left-to-right pass, then checks that the options found fit
 * together. Both phases report through the same error string, and the pass stops as soon as it is
 * set, so one mistake is reported per run. A caller has to look at that string first, because on
 * an error the options may be only partly filled.
 */
#include "host/options.h"

namespace vakto::driver {

const char* const kUsage =
    "usage: vakto-expand [--lib PATH] [--crate-name NAME] --macro NAME FILE\n"
    "       vakto-expand [--lib PATH] [--crate-name NAME] FILE\n"
    "       vakto-expand [--lib PATH] --list\n"
    "       vakto-expand --help\n";

const char* const kHelp =
    "Expands source files with the macros of the vakto_macros library.\n"
    "\n"
    "  --macro NAME FILE   hand the tokens of FILE to macro NAME as its input and\n"
    "                      print the expansion\n"
    "  FILE                expand every use of the library's macros in FILE and\n"
    "                      print the resulting source\n"
    "  --lib PATH          the macro library (default: the one beside this program)\n"
    "  --crate-name NAME   the name of the crate being compiled (BREKK_CRATE_NAME)\n"
    "  --list              print the macros that the library's metadata declares\n"
    "  --help              print this help\n"
    "\n"
    "Diagnostics go to standard error. Exit status: 0 when no error was reported,\n"
    "1 when a macro reported an error or panicked, 2 for bad usage, a file that\n"
    "cannot be read or lexed, a library that cannot be loaded, output that cannot\n"
    "be written, or running out of memory.\n";

ParsedOptions parse_options(const std::vector<std::string>& args) {
  ParsedOptions parsed;
  Options& o = parsed.options;
  auto fail = [&parsed](std::string message) {
    if (parsed.error.empty()) parsed.error = std::move(message);
  };
  bool only_files = false;
  for (size_t i = 0; i < args.size() && parsed.error.empty(); ++i) {
    const std::string& arg = args[i];
    // A lone `-` and an empty argument count as FILE too.
    if (only_files || arg == "-" || !arg.starts_with("-")) {
      if (o.file) fail("more than one FILE given");
      o.file = arg;
      continue;
    }
    if (arg == "--") {
      only_files = true;
      continue;
    }
    std::string name = arg;
    std::optional<std::string> inline_value;
    // Only `--` forms are split, at the first `=`: `--lib=a=b` gives the name `--lib` and the
    // value `a=b`, while `-h=x` stays whole and is unknown.
    if (size_t eq = arg.find('='); arg.starts_with("--") && eq != std::string::npos) {
      name = arg.substr(0, eq);
      inline_value = arg.substr(eq + 1);
    }
    // Points at the field that the shared value step below fills; a repeated option overwrites its
    // earlier value.
    std::optional<std::string>* target = nullptr;
    if (name == "--macro") {
      target = &o.macro;
    } else if (name == "--lib") {
      target = &o.library;
    } else if (name == "--crate-name") {
      target = &o.crate_name;
    } else if ((name == "--help" || name == "-h") && !inline_value) {
      o.help = true;
      continue;
    } else if (name == "--list" && !inline_value) {
      o.list = true;
      continue;
    } else {
      // Also reached by `--help=x` and `--list=x`, since those two take no value.
      fail("unknown option `" + arg + "`");
      continue;
    }
    // `--lib=` stores an empty string. Without `=`, the next argument is taken whatever it looks
    // like, so `--macro --list` names a macro `--list`.
    if (inline_value) {
      *target = *inline_value;
    } else if (i + 1 < args.size()) {
      *target = args[++i];
    } else {
      fail("`" + name + "` needs a value");
    }
  }
  // `--help` skips the checks below but does not hide an error from the loop.
  if (!parsed.error.empty() || o.help) return parsed;
  if (o.list) {
    if (o.file || o.macro) fail("`--list` takes no FILE and no `--macro`");
  } else if (!o.file) {
    fail("no FILE given");
  } else if (o.macro && o.macro->empty()) {
    fail("`--macro` needs a macro name");
  }
  return parsed;
}

}  // namespace vakto::driver
