#include "host/output_writer.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vakto::driver {

namespace {

// Pieces of this size go out in one write; larger texts go out directly.
constexpr size_t kBufferSize = size_t{1} << 16;

// Standard output may have been left non-blocking by another program that
// shares it; then a write waits until it takes more.
bool wait_until_writable(int fd) {
  pollfd ready{fd, POLLOUT, 0};
  return ::poll(&ready, 1, -1) >= 0 || errno == EINTR;
}

}  // namespace

// A descriptor that is not open now may later be reused by a file the driver
// opens, so it is never written to or closed.
OutputWriter::OutputWriter(int fd) : fd_(fd), open_(::fcntl(fd, F_GETFD) != -1) {}

void OutputWriter::append(std::string_view text) {
  if (!open_ && !text.empty() && error_ == 0) error_ = EBADF;
  if (error_ != 0) return;
  if (buffer_.size() + text.size() < kBufferSize) {
    if (buffer_.capacity() < kBufferSize) buffer_.reserve(kBufferSize);
    buffer_.append(text);
    return;
  }
  if (!flush()) return;
  if (text.size() < kBufferSize) {
    buffer_.append(text);
  } else {
    write_all(text);
  }
}

bool OutputWriter::flush() {
  if (error_ == 0 && !buffer_.empty()) write_all(buffer_);
  buffer_.clear();
  return error_ == 0;
}

bool OutputWriter::close() {
  flush();
  if (open_) {
    open_ = false;
    if (::close(fd_) != 0 && error_ == 0) error_ = errno;
  }
  return error_ == 0;
}

std::string OutputWriter::error() const { return error_ == 0 ? std::string() : std::strerror(error_); }

bool OutputWriter::write_all(std::string_view text) {
  while (!text.empty()) {
    ssize_t n = ::write(fd_, text.data(), text.size());
    if (n > 0) {
      text.remove_prefix(static_cast<size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && wait_until_writable(fd_)) continue;
    error_ = n < 0 ? errno : EIO;
    return false;
  }
  return true;
}

}  // namespace vakto::driver
