#pragma once
// A file opened for reading only if it is a regular file, so that a directory,
// pipe, socket or device is refused at once instead of being waited on or
// read without end.
#include <cstdint>
#include <optional>
#include <string>

namespace vakto {

class RegularFile {
 public:
  // Opens `path`, following symbolic links; empty with `error` set to the
  // system's text, or to "not a regular file", when it cannot be read.
  static std::optional<RegularFile> open(const std::string& path, std::string& error);

  RegularFile(RegularFile&& other) noexcept : fd_(other.fd_), size_(other.size_) { other.fd_ = -1; }
  RegularFile& operator=(RegularFile&&) = delete;
  ~RegularFile();

  int fd() const { return fd_; }
  // The size when it was opened.
  uint64_t size() const { return size_; }

 private:
  RegularFile(int fd, uint64_t size) : fd_(fd), size_(size) {}

  int fd_;
  uint64_t size_;
};

}  // namespace vakto
