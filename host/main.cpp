// vakto-expand: loads the macro library and expands files with it.
#include <string>
#include <vector>

#include "host/driver.h"

int main(int argc, char** argv) { return vakto::driver::run(std::vector<std::string>(argv + 1, argv + argc)); }
