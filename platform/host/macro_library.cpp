/*
 * Loads a shared object and turns its exported macro table into entries that the host can look up
 * and run. Loading goes in stages: a check of the file when the name is a path, dlopen, the table
 * symbol, each declaration in turn, then the counters and the metadata, which may be absent. The
 * entries hold views and function pointers into the loaded object, so they must not be used after
 * the MacroLibrary is gone.
 */
#include "platform/host/macro_library.h"

#include <dlfcn.h>

#include <optional>

#include "platform/host/shared_object_check.h"

namespace vakto {

namespace {

// Reads one declaration; empty `error` on success.
MacroEntry read_decl(const vakto_macro_decl& decl, vakto_counter_getter& getter, std::string& error) {
  MacroEntry entry;
  entry.kind = decl.kind;
  if (!decl.name || decl.name_len == 0) {
    error = "a table entry has no name";
    return entry;
  }
  entry.name = std::string_view(decl.name, decl.name_len);
  vakto_counter_getter entry_getter = nullptr;
  switch (decl.kind) {
    case VAKTO_MACRO_DERIVE:
      if (!decl.as.derive.helpers) {
        error = "the helper list of `" + std::string(entry.name) + "` has no address";
        return entry;
      }
      for (size_t i = 0; i < decl.as.derive.helper_count; ++i) {
        const vakto_text& helper = decl.as.derive.helpers[i];
        entry.helpers.emplace_back(helper.ptr, helper.len);
      }
      entry_getter = decl.as.derive.counters;
      entry.run = decl.as.derive.run;
      break;
    case VAKTO_MACRO_FUNCTION_LIKE:
      if (decl.as.function_like.zero[0] != 0 || decl.as.function_like.zero[1] != 0) {
        error = "the entry of `" + std::string(entry.name) + "` does not end in zeros";
        return entry;
      }
      entry_getter = decl.as.function_like.counters;
      entry.run = decl.as.function_like.run;
      break;
    // Attribute macros, kind 1, end up here too: the union has no layout for them.
    default:
      error = "the entry of `" + std::string(entry.name) + "` has kind " + std::to_string(decl.kind) +
              ", which this host does not run";
      return entry;
  }
  // `getter` comes in as the previous entry's getter, or null for the first entry, which has
  // nothing to match and only sets it.
  if (!entry.run || !entry_getter) {
    error = "the entry of `" + std::string(entry.name) + "` lacks its functions";
  } else if (getter && getter != entry_getter) {
    error = "the entries do not share one counter getter";
  }
  getter = entry_getter;
  return entry;
}

// The loader's message without the path it starts with, which the caller
// shows already.
std::string without_path(std::string_view message, const std::string& path) {
  // With the path `/a/m.so`, the message `/a/m.so: file too short` becomes `file too short`; a
  // message that starts otherwise is kept whole.
  if (message.starts_with(path) && message.substr(path.size()).starts_with(": "))
    message.remove_prefix(path.size() + 2);
  return std::string(message);
}

}  // namespace

std::unique_ptr<MacroLibrary> MacroLibrary::open(const std::string& path, std::string& error) {
  // A name without a slash is looked up by the loader in the system's library
  // directories; a path names the file itself, which is checked first.
  if (path.find('/') != std::string::npos) {
    if (std::optional<std::string> problem = shared_object_problem(path)) {
      error = std::move(*problem);
      return nullptr;
    }
  }
  std::unique_ptr<MacroLibrary> library(new MacroLibrary);
  // RTLD_NOW resolves undefined symbols here, so a missing function fails the load and not a later
  // expansion; RTLD_LOCAL keeps this library's names from resolving references in objects loaded
  // later.
  library->handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library->handle_) {
    const char* why = dlerror();
    error = why ? without_path(why, path) : "the loader gave no reason";
    return nullptr;
  }
  auto* table = static_cast<const vakto_macro_table*>(dlsym(library->handle_, VAKTO_TABLE_SYMBOL));
  if (!table || !table->decls) {
    error = "it exports no macro table";
    return nullptr;
  }
  vakto_counter_getter getter = nullptr;
  for (size_t i = 0; i < table->count; ++i) {
    library->entries_.push_back(read_decl(table->decls[i], getter, error));
    // Text in `error` is the only sign of a bad entry, so callers pass it in empty. Returning here
    // also destroys `library`, which unloads the object.
    if (!error.empty()) return nullptr;
  }
  // An empty table leaves the counters null, and a HostBridge given null counts with its own.
  if (getter) library->counters_ = getter();
  library->metadata_ = static_cast<const uint8_t*>(dlsym(library->handle_, VAKTO_METADATA_SYMBOL));
  return library;
}

MacroLibrary::~MacroLibrary() {
  if (handle_) dlclose(handle_);
}

const MacroEntry* MacroLibrary::find(std::string_view name) const {
  for (const MacroEntry& entry : entries_)
    if (entry.name == name) return &entry;
  return nullptr;
}

}  // namespace vakto
