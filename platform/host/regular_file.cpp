#include "platform/host/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace vakto {

namespace {

RegularFile::Refusal::Reason reason_of_type(mode_t mode) {
  return S_ISDIR(mode) ? RegularFile::Refusal::Reason::Directory : RegularFile::Refusal::Reason::NotRegular;
}

}  // namespace

std::string system_error_text(int error) {
  char buffer[256];
  return strerror_r(error, buffer, sizeof buffer);
}

std::string RegularFile::Refusal::text() const {
  if (reason == Reason::NotRegular || reason == Reason::Directory) return "not a regular file";
  return system_error_text(error);
}

std::optional<RegularFile> RegularFile::open(const std::string& path, Refusal& refusal) {
  // Non-blocking, so that opening a pipe without a writer does not wait; the
  // type is checked on the opened descriptor, which cannot change under it.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    int open_error = errno;
    // What is not a regular file is refused alike whether or not it opens (a
    // socket never does).
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
      refusal = {reason_of_type(info.st_mode), 0};
    } else {
      refusal = {Refusal::Reason::CannotOpen, open_error};
    }
    return std::nullopt;
  }
  RegularFile file(fd, 0);
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    refusal = {Refusal::Reason::CannotStat, errno};
    return std::nullopt;
  }
  if (!S_ISREG(info.st_mode)) {
    refusal = {reason_of_type(info.st_mode), 0};
    return std::nullopt;
  }
  file.size_ = static_cast<uint64_t>(info.st_size);
  return file;
}

std::optional<RegularFile> RegularFile::open(const std::string& path, std::string& error) {
  Refusal refusal;
  std::optional<RegularFile> file = open(path, refusal);
  if (!file) error = refusal.text();
  return file;
}

RegularFile::ReadResult RegularFile::read_all(std::string& text, std::string& error, uint64_t limit) const {
  if (size_ > limit) return ReadResult::TooLarge;
  // One byte more than the file holds, to see its end without growing.
  std::string content(size_ + 1, '\0');
  size_t filled = 0;
  for (;;) {
    if (filled == content.size()) {  // the file has grown since it was opened
      if (content.size() > limit) return ReadResult::TooLarge;
      // Twice the room, but never more than one byte past the limit.
      content.resize(content.size() + std::min<uint64_t>(content.size(), limit - content.size() + 1));
    }
    ssize_t got = ::read(fd_, content.data() + filled, content.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      error = system_error_text(errno);
      return ReadResult::Failed;
    }
    if (got == 0) break;
    filled += static_cast<size_t>(got);
  }
  content.resize(filled);
  text = std::move(content);
  return ReadResult::Read;
}

RegularFile::~RegularFile() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace vakto
