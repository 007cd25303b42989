#pragma once
// vakto-expand: loads the macro library and expands one file with it.
#include <string>
#include <vector>

namespace vakto::driver {

// Runs the driver on the arguments after the program name; returns the exit
// status (0 no error, 1 an error was reported, 2 bad usage or input).
int run(const std::vector<std::string>& args);

}  // namespace vakto::driver
