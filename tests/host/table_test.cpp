// The exported table read back through dlopen, word by word, as a host reads
// it: no header of the library is used for the layout.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "support/library_path.h"

namespace vakto {
namespace {

// What one table entry should hold. Kind 0 is a derive, the only kind here that stores a helper
// list.
struct ExpectedEntry {
  uint64_t kind;
  std::string name;
  std::vector<std::string> helpers;
};

const std::vector<std::string> kDiagnosticHelpers = {
    "diag",  "help",          "note",       "warning",          "skip_arg",          "primary_span",
    "label", "subdiagnostic", "suggestion", "suggestion_short", "suggestion_hidden", "suggestion_verbose"};

const std::vector<ExpectedEntry> kExpectedTable = {
    {2, "vakto_queries", {}},
    {2, "symbols", {}},
    {2, "newtype_index", {}},
    {2, "fluent_messages", {}},
    {0, "HashStable", {"stable_hasher"}},
    {0, "HashStable_Generic", {"stable_hasher"}},
    {0, "Decodable", {}},
    {0, "Encodable", {}},
    {0, "TyDecodable", {}},
    {0, "TyEncodable", {}},
    {0, "MetadataDecodable", {}},
    {0, "MetadataEncodable", {}},
    {0, "TypeFoldable", {"type_foldable"}},
    {0, "TypeVisitable", {"type_visitable"}},
    {0, "Lift", {"lift"}},
    {0, "Diagnostic", kDiagnosticHelpers},
    {0, "LintDiagnostic", kDiagnosticHelpers},
    {0,
     "Subdiagnostic",
     {"label", "help", "note", "warning", "suggestion", "suggestion_short", "suggestion_hidden", "suggestion_verbose",
      "multipart_suggestion", "multipart_suggestion_short", "multipart_suggestion_hidden",
      "multipart_suggestion_verbose", "skip_arg", "primary_span", "suggestion_part", "applicability"}},
};

// Reads one 8-byte field. Copying the bytes avoids any assumption about the alignment or the type
// of what is stored there.
uint64_t word(const void* base, size_t offset) {
  uint64_t value;
  std::memcpy(&value, static_cast<const char*>(base) + offset, 8);
  return value;
}

const void* pointer(const void* base, size_t offset) { return reinterpret_cast<const void*>(word(base, offset)); }

// A text takes two words, its address and then its length, so it does not need a terminating zero.
std::string text(const void* base, size_t offset) {
  return std::string(static_cast<const char*>(pointer(base, offset)), word(base, offset + 8));
}

// Loads a private copy of the library, so that its counters are as a fresh
// load leaves them whatever else this process has run.
class FreshLibrary {
 public:
  FreshLibrary() {
    // The process id keeps test processes that run at the same time from using the same file. A
    // copy left behind by an earlier run is overwritten.
    path_ = std::filesystem::temp_directory_path() / ("vakto_table_test_" + std::to_string(getpid()) + ".so");
    std::filesystem::copy_file(testing::library_path(), path_, std::filesystem::copy_options::overwrite_existing);
    // The loader hands back the library already loaded when the same file is opened again,
    // together with its advanced counters. A copy is a different file and so gets data of its own.
    handle_ = dlopen(path_.c_str(), RTLD_NOW | RTLD_LOCAL);
  }
  ~FreshLibrary() {
    if (handle_) dlclose(handle_);
    std::filesystem::remove(path_);
  }
  const void* symbol(const char* name) const { return handle_ ? dlsym(handle_, name) : nullptr; }

 private:
  std::filesystem::path path_;
  void* handle_ = nullptr;
};

// Loads a fresh library for each test. The table's first word is the address of the entries and
// its second is their number. Both pointers lead into the library, so they are valid only as long
// as `library_` is.
class Table : public ::testing::Test {
 protected:
  void SetUp() override {
    table_ = library_.symbol("__vakto_proc_macro_decls_b31cfb85ba2c3e72__");
    ASSERT_NE(table_, nullptr) << dlerror();
    decls_ = pointer(table_, 0);
  }
  // An entry is seven words, 56 bytes, whatever its kind; entry 2 therefore starts at byte 112.
  const void* decl(size_t i) const { return static_cast<const char*>(decls_) + 56 * i; }

  FreshLibrary library_;
  const void* table_ = nullptr;
  const void* decls_ = nullptr;
};

// After kind and name, the layout depends on the kind. A derive has its helper list at 24 and 32,
// the counter getter at 40 and the run function at 48. The others have the getter at 24, the run
// function at 32 and zeros in the last two words.
TEST_F(Table, HoldsTheEighteenMacrosInOrderWithTheirHelpers) {
  ASSERT_EQ(word(table_, 8), kExpectedTable.size());
  for (size_t i = 0; i < kExpectedTable.size(); ++i) {
    const ExpectedEntry& expected = kExpectedTable[i];
    SCOPED_TRACE(expected.name);
    const void* d = decl(i);
    EXPECT_EQ(word(d, 0), expected.kind);
    EXPECT_EQ(text(d, 8), expected.name);
    if (expected.kind == 0) {
      ASSERT_NE(pointer(d, 24), nullptr) << "a derive's helper list has an address even when empty";
      ASSERT_EQ(word(d, 32), expected.helpers.size());
      // Each helper is an address and a length, 16 bytes together, so helper 3 starts at byte 48
      // of the list.
      for (size_t h = 0; h < expected.helpers.size(); ++h) EXPECT_EQ(text(pointer(d, 24), 16 * h), expected.helpers[h]);
      EXPECT_NE(pointer(d, 48), nullptr);
    } else {
      EXPECT_NE(pointer(d, 32), nullptr);
      EXPECT_EQ(word(d, 40), 0u);
      EXPECT_EQ(word(d, 48), 0u);
    }
  }
}

TEST_F(Table, EveryEntryHasItsOwnRunFunction) {
  std::vector<const void*> runs;
  for (size_t i = 0; i < kExpectedTable.size(); ++i) runs.push_back(pointer(decl(i), word(decl(i), 0) == 0 ? 48 : 32));
  // Sorting puts equal addresses next to each other, so one pass over neighbours finds any
  // function used twice.
  std::sort(runs.begin(), runs.end());
  EXPECT_EQ(std::adjacent_find(runs.begin(), runs.end()), runs.end());
}

TEST_F(Table, AllEntriesShareOneCounterRecordStartingAtOne) {
  using Getter = uint64_t* (*)();
  uint64_t* record = nullptr;
  for (size_t i = 0; i < kExpectedTable.size(); ++i) {
    const void* d = decl(i);
    auto getter = reinterpret_cast<Getter>(word(d, word(d, 0) == 0 ? 40 : 24));
    ASSERT_NE(getter, nullptr);
    // Each getter must return the same address as the one before it, which makes all of them equal
    // to the first.
    uint64_t* got = getter();
    if (record) {
      EXPECT_EQ(got, record) << kExpectedTable[i].name;
    }
    record = got;
  }
  for (int c = 0; c < 4; ++c) EXPECT_EQ(record[c], 1u) << "counter " << c;
  // The record is the host's to advance.
  record[2] += 5;
  // Entry 0 is of kind 2, so its getter is at byte 24. Asking again must show 1 + 5 = 6, which
  // proves that the getter returns the live record and not a new one.
  Getter first = reinterpret_cast<Getter>(word(decl(0), 24));
  EXPECT_EQ(first()[2], 6u);
}

}  // namespace
}  // namespace vakto
