#include "host/source_file.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/host/regular_file.h"
#include "platform/lex/lexer.h"

namespace vakto::driver {

namespace {

constexpr const char* kTooLarge = "too large to lex (4 GiB or more)";

}  // namespace

bool read_source_file(const std::string& path, std::string& text, std::string& error) {
  std::optional<RegularFile> file = RegularFile::open(path, error);
  if (!file) return false;
  if (file->size() > kMaxSourceSize) {
    error = kTooLarge;
    return false;
  }
  // One byte more than the file holds, to see its end without growing.
  std::string content(file->size() + 1, '\0');
  size_t filled = 0;
  for (;;) {
    if (filled == content.size()) {  // the file has grown since it was opened
      if (content.size() > kMaxSourceSize) {
        error = kTooLarge;
        return false;
      }
      content.resize(std::min<uint64_t>(content.size() * 2, kMaxSourceSize + 1));
    }
    ssize_t got = ::read(file->fd(), content.data() + filled, content.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      error = std::strerror(errno);
      return false;
    }
    if (got == 0) break;
    filled += static_cast<size_t>(got);
  }
  content.resize(filled);
  text = std::move(content);
  return true;
}

}  // namespace vakto::driver
