/*
 * Opens the file and reads it under a size limit, reducing the outcome to true or false.
 */
#include "host/source_file.h"

#include "platform/host/regular_file.h"
#include "platform/lex/lexer.h"

namespace vakto::driver {

bool read_source_file(const std::string& path, std::string& text, std::string& error) {
  std::optional<RegularFile> file = RegularFile::open(path, error);
  if (!file) return false;
  switch (file->read_all(text, error, kMaxSourceSize)) {
    case RegularFile::ReadResult::Read: return true;
    // Only this message is made here; `open` and `read_all` are handed `error` for their own
    // failures.
    case RegularFile::ReadResult::TooLarge: error = "too large to lex (4 GiB or more)"; return false;
    case RegularFile::ReadResult::Failed: return false;
  }
  return false;
}

}  // namespace vakto::driver
