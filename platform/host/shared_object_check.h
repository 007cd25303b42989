#pragma once
// Checks a macro library's file before the system loader maps it. The loader
// trusts the file's headers: a file cut short faults in the loader itself
// (the program dies of SIGBUS) instead of failing to load.
#include <optional>
#include <string>

namespace vakto {

// Why the file at `path` is not a shared object that this process can map
// whole: not a regular file, no ELF header, not 64-bit ELF for this machine,
// not a shared object, or a program header table or a loadable segment that
// reaches past the end of the file. Empty when none of these holds.
std::optional<std::string> shared_object_problem(const std::string& path);

}  // namespace vakto
