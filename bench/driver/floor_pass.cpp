// The floor that the driver benchmark measures against: one scalar pass over
// every byte of the given files, counting newlines. Built without
// vectorisation (see bench/CMakeLists.txt), so it costs the same per byte
// whatever the text. Prints the best time of several passes, in seconds.
#include <time.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

double cpu_seconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Kept out of line so that the loop is the one the flags build.
[[gnu::noinline]] size_t count_newlines(const std::vector<std::string>& texts) {
  size_t lines = 0;
  for (const std::string& text : texts) {
    const char* p = text.data();
    const char* end = p + text.size();
    for (; p < end; ++p) lines += *p == '\n';
  }
  return lines;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> texts;
  for (int i = 1; i < argc; ++i) {
    std::ifstream in(argv[i], std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    texts.push_back(std::move(text).str());
  }
  double best = 1e30;
  size_t lines = 0;
  for (int pass = 0; pass < 7; ++pass) {
    double start = cpu_seconds();
    lines = count_newlines(texts);
    best = std::min(best, cpu_seconds() - start);
  }
  std::printf("%.9f %zu\n", best, lines);
  return 0;
}
