// vakto-expand: loads the macro library and expands files with it.
#include <cstdio>

int main() {
  std::fputs("vakto-expand: not built yet\n", stderr);
  return 2;
}
