#pragma once
// A panic ends the expansion. Its text reaches the host as the macro's error;
// it is caught only at the host interface's run function.
#include <string>

namespace vakto {

struct Panic {
  std::string message;
};

[[noreturn]] inline void panic(std::string message) { throw Panic{std::move(message)}; }

}  // namespace vakto
