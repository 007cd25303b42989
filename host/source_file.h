#pragma once
// Reads the FILE that the driver expands.
#include <string>

namespace vakto::driver {

// The whole text of `path`; false with `error` set when it cannot be read.
// Only a regular file is read (anything else is refused without waiting on
// it), and only one that the lexer can take, which its size tells before any
// of it is read.
bool read_source_file(const std::string& path, std::string& text, std::string& error);

}  // namespace vakto::driver
