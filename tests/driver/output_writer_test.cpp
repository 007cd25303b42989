// The driver's checked standard output, over a pipe and over descriptors that
// fail.
#include "host/output_writer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <thread>

namespace vakto::driver {
namespace {

// Everything that arrives at the read end of a pipe until it is closed.
std::string drain(int fd) {
  std::string text;
  char buffer[65536];
  for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
  return text;
}

TEST(OutputWriter, WritesSmallAndLargePiecesInOrder) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  std::string received;
  std::thread reader([&] { received = drain(ends[0]); });
  // Small pieces are collected; a piece larger than the collection goes out
  // after what came before it.
  std::string large(200000, 'x');
  large.front() = '<';
  large.back() = '>';
  std::string expected;
  OutputWriter out(ends[1]);
  for (const std::string& piece : {std::string("a"), large, std::string("b"), std::string(70000, 'y'), large}) {
    out.append(piece);
    expected += piece;
  }
  EXPECT_TRUE(out.close());
  reader.join();
  ::close(ends[0]);
  EXPECT_EQ(received.size(), expected.size());
  EXPECT_TRUE(received == expected);
  EXPECT_EQ(out.error(), "");
}

TEST(OutputWriter, KeepsTheFirstFailure) {
  int full = ::open("/dev/full", O_WRONLY);
  ASSERT_GE(full, 0);
  OutputWriter out(full);
  out.append("lost");
  EXPECT_FALSE(out.flush());
  EXPECT_EQ(out.error(), "No space left on device");
  out.append(std::string(100000, 'z'));
  EXPECT_FALSE(out.close());
  EXPECT_EQ(out.error(), "No space left on device");
}

TEST(OutputWriter, ADescriptorClosedAtTheStartLosesOnlyWhatIsWritten) {
  int fd = ::open("/dev/null", O_WRONLY);
  ASSERT_GE(fd, 0);
  ::close(fd);
  OutputWriter nothing_written(fd);
  EXPECT_TRUE(nothing_written.close());

  OutputWriter out(fd);
  // The descriptor is taken by another file meanwhile; it must stay untouched.
  int other = ::open("/dev/null", O_RDONLY);
  ASSERT_EQ(other, fd);
  out.append("lost");
  EXPECT_FALSE(out.close());
  EXPECT_EQ(out.error(), "Bad file descriptor");
  EXPECT_NE(::fcntl(other, F_GETFD), -1) << "the reused descriptor was closed";
  ::close(other);
}

}  // namespace
}  // namespace vakto::driver
