#include "src/diagnostics/fluent/read_resource.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/unicode/utf8.h"

namespace vakto::fluent_macro {
namespace {

std::string error_text(int error) {
  char buffer[256];
  return strerror_r(error, buffer, sizeof buffer);
}

// Closes the descriptor on every way out.
struct FileDescriptor {
  int fd;
  ~FileDescriptor() { ::close(fd); }
};

ReadFailure not_regular(mode_t mode) { return {true, S_ISDIR(mode) ? error_text(EISDIR) : "not a regular file"}; }

}  // namespace

std::variant<std::string, ReadFailure> read_resource_file(const std::filesystem::path& path) {
  // Non-blocking, so that opening a pipe without a writer does not hang.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    int error = errno;
    // Something other than a regular file is refused alike whether or not it
    // opens (a socket never does).
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) return not_regular(info.st_mode);
    return ReadFailure{false, error_text(error)};
  }
  FileDescriptor file{fd};
  struct stat info {};
  if (::fstat(fd, &info) != 0) return ReadFailure{true, error_text(errno)};
  if (!S_ISREG(info.st_mode)) return not_regular(info.st_mode);

  // One byte more than the file holds, to see its end without growing.
  std::string text(size_t(info.st_size) + 1, '\0');
  size_t filled = 0;
  for (;;) {
    if (filled == text.size()) text.resize(text.size() * 2);  // the file has grown
    ssize_t got = ::read(fd, text.data() + filled, text.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return ReadFailure{true, error_text(errno)};
    if (got == 0) break;
    filled += size_t(got);
  }
  text.resize(filled);
  if (unicode::utf8_invalid_offset(text) != std::string::npos) {
    return ReadFailure{true, "stream did not contain valid UTF-8"};
  }
  return text;
}

}  // namespace vakto::fluent_macro
