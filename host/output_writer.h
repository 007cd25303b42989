#pragma once
// The driver's standard output, with every write checked. Text is collected
// and written in large pieces; the first failure is kept and later text is
// dropped, so that lost output is reported once, when the driver ends.
#include <string>
#include <string_view>

namespace vakto::driver {

class OutputWriter {
 public:
  // Writes to `fd`. When it is not open now (the program was started with
  // its standard output closed), any text appended is lost.
  explicit OutputWriter(int fd);
  OutputWriter(const OutputWriter&) = delete;
  OutputWriter& operator=(const OutputWriter&) = delete;

  void append(std::string_view text);
  // Writes out everything appended so far; false once any write has failed.
  bool flush();
  // Flushes and closes the descriptor; false when any output was lost.
  // Text appended afterwards is lost.
  bool close();

  // The system's text for the first failure; empty while there was none.
  std::string error() const;

 private:
  bool write_all(std::string_view text);

  int fd_;
  bool open_;  // false when it was not open at the start, or once closed
  int error_ = 0;
  std::string buffer_;
};

}  // namespace vakto::driver
