#include "platform/host/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vakto {

namespace {

constexpr const char* kNotRegular = "not a regular file";

std::string error_text(int error) {
  char buffer[256];
  return strerror_r(error, buffer, sizeof buffer);
}

}  // namespace

std::optional<RegularFile> RegularFile::open(const std::string& path, std::string& error) {
  // Non-blocking, so that opening a pipe without a writer does not wait; the
  // type is checked on the opened descriptor, which cannot change under it.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    int open_error = errno;
    // What is not a regular file is refused alike whether or not it opens (a
    // socket never does).
    struct stat info {};
    error = ::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode) ? kNotRegular : error_text(open_error);
    return std::nullopt;
  }
  RegularFile file(fd, 0);
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    error = error_text(errno);
    return std::nullopt;
  }
  if (!S_ISREG(info.st_mode)) {
    error = kNotRegular;
    return std::nullopt;
  }
  file.size_ = static_cast<uint64_t>(info.st_size);
  return file;
}

RegularFile::~RegularFile() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace vakto
