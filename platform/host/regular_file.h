#pragma once
// A file opened for reading only if it is a regular file, so that a directory,
// pipe, socket or device is refused at once instead of being waited on or
// read without end.
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace vakto {

// The system's text for an `errno` value.
std::string system_error_text(int error);

class RegularFile {
 public:
  // Why `open` refused a path.
  struct Refusal {
    enum class Reason {
      CannotOpen,  // the path does not open (missing, no access, ...)
      NotRegular,  // it names something other than a regular file or directory
      Directory,
      CannotStat,  // it opened, but its type could not be read
    };
    Reason reason = Reason::CannotOpen;
    int error = 0;  // the `errno` value for CannotOpen and CannotStat

    // The system's text, or "not a regular file" for what is not one.
    std::string text() const;
  };

  // Opens `path`, following symbolic links.
  static std::optional<RegularFile> open(const std::string& path, Refusal& refusal);
  // The same, with `error` set to the refusal's text.
  static std::optional<RegularFile> open(const std::string& path, std::string& error);

  RegularFile(RegularFile&& other) noexcept : fd_(other.fd_), size_(other.size_) { other.fd_ = -1; }
  RegularFile& operator=(RegularFile&&) = delete;
  ~RegularFile();

  int fd() const { return fd_; }
  // The size when it was opened.
  uint64_t size() const { return size_; }

  enum class ReadResult { Read, TooLarge, Failed };
  // Reads the whole file into `text`, however much it has grown since it was
  // opened: TooLarge as soon as it is seen to hold more than `limit` bytes
  // (before any of it is read when its size says so), Failed with `error` set
  // to the system's text when a read fails.
  ReadResult read_all(std::string& text, std::string& error,
                      uint64_t limit = std::numeric_limits<uint64_t>::max()) const;

 private:
  RegularFile(int fd, uint64_t size) : fd_(fd), size_(size) {}

  int fd_;
  uint64_t size_;
};

}  // namespace vakto
