#pragma once
// Reads a Fluent resource file whole, as UTF-8 text.
#include <filesystem>
#include <string>
#include <variant>

namespace vakto::fluent_macro {

struct ReadFailure {
  bool opened;       // false: the file could not be opened; true: it is no regular file or was not read
  std::string note;  // the system's error text, or why the content was refused
};

// The file's text. Only a regular file is read: a directory, pipe or device is
// refused without waiting on it.
std::variant<std::string, ReadFailure> read_resource_file(const std::filesystem::path& path);

}  // namespace vakto::fluent_macro
