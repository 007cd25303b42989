#pragma once
// The host's view of a loaded macro library: it opens the shared object,
// resolves the exported table and the metadata record, and checks the table
// the way a host reads it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/abi.h"

namespace vakto {

struct MacroEntry {
  uint64_t kind = 0;  // VAKTO_MACRO_DERIVE or VAKTO_MACRO_FUNCTION_LIKE
  std::string_view name;
  std::vector<std::string_view> helpers;
  vakto_run_fn run = nullptr;
};

class MacroLibrary {
 public:
  // Loads the library at `path`; null with `error` set to the reason (which
  // does not repeat the path) when it cannot be loaded or its table is not one
  // this host can read. A file named by a path is checked before it is mapped
  // (platform/host/shared_object_check.h).
  static std::unique_ptr<MacroLibrary> open(const std::string& path, std::string& error);
  ~MacroLibrary();
  MacroLibrary(const MacroLibrary&) = delete;
  MacroLibrary& operator=(const MacroLibrary&) = delete;

  const std::vector<MacroEntry>& entries() const { return entries_; }
  const MacroEntry* find(std::string_view name) const;
  // The counter record that every entry's getter returns.
  uint64_t* counters() const { return counters_; }
  // The start of the exported metadata record; null when there is none.
  const uint8_t* metadata() const { return metadata_; }

 private:
  MacroLibrary() = default;

  void* handle_ = nullptr;
  std::vector<MacroEntry> entries_;
  uint64_t* counters_ = nullptr;
  const uint8_t* metadata_ = nullptr;
};

}  // namespace vakto
