// The built library as the host loads it: its exports, its table through the
// loader and its metadata record.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/host/macro_library.h"
#include "platform/host/metadata_record.h"
#include "support/elf_file.h"
#include "support/library_path.h"

namespace vakto {
namespace {

constexpr const char* kTable = "__vakto_proc_macro_decls_b31cfb85ba2c3e72__";
constexpr const char* kMetadata = "vell_metadata_vakto_macros_b31cfb85ba2c3e72";

TEST(LibraryFile, ExportsOnlyTheTableAndTheMetadataRecord) {
  testing::ElfFile elf(testing::library_path());
  ASSERT_TRUE(elf.valid());
  std::vector<std::string> names;
  for (const testing::ElfSymbol& s : elf.dynamic_symbols()) names.push_back(s.name);
  // Symbol order in the file does not matter here. After sorting, the table's name comes first
  // because `_` sorts before `v`.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{kTable, kMetadata}));
}

// The record's symbol must start where its section starts and be just as long, so the section
// holds the record and nothing else. The size is then checked a second way, by loading the library
// and reading the length from the record itself.
TEST(LibraryFile, TheMetadataRecordFillsASectionOfItsOwn) {
  testing::ElfFile elf(testing::library_path());
  auto symbol = std::find_if(elf.dynamic_symbols().begin(), elf.dynamic_symbols().end(),
                             [](const testing::ElfSymbol& s) { return s.name == kMetadata; });
  // The iterator is dereferenced below, so a missing symbol has to stop the test here.
  ASSERT_NE(symbol, elf.dynamic_symbols().end());
  const testing::ElfSection& section = elf.sections().at(symbol->section);
  EXPECT_NE(section.name, ".rodata");
  EXPECT_NE(section.name, ".data");
  EXPECT_EQ(section.address, symbol->address);
  EXPECT_EQ(section.size, symbol->size);

  std::string error;
  auto library = MacroLibrary::open(testing::library_path(), error);
  ASSERT_TRUE(library) << error;
  ASSERT_NE(library->metadata(), nullptr);
  EXPECT_EQ(metadata_record_size(library->metadata()), symbol->size);
}

TEST(MacroLibrary, ReadsTheTableAndItsMetadataAgrees) {
  std::string error;
  auto library = MacroLibrary::open(testing::library_path(), error);
  ASSERT_TRUE(library) << error;
  // Entries are found by position as well as by name: index 3 and index 17, the last one, are
  // checked. The lookup is case-sensitive, so `subdiagnostic` finds nothing although
  // `Subdiagnostic` exists.
  ASSERT_EQ(library->entries().size(), 18u);
  EXPECT_EQ(library->find("fluent_messages"), &library->entries()[3]);
  EXPECT_EQ(library->find("Subdiagnostic"), &library->entries()[17]);
  EXPECT_EQ(library->find("subdiagnostic"), nullptr);
  ASSERT_NE(library->counters(), nullptr);

  const uint8_t* record = library->metadata();
  // The record carries its own length, so its address is all that is needed to decode it.
  auto macros = decode_metadata_record(record, *metadata_record_size(record));
  ASSERT_TRUE(macros);
  ASSERT_EQ(macros->size(), library->entries().size());
  // Table and record must list the macros in the same order, since they are compared index by
  // index.
  for (size_t i = 0; i < macros->size(); ++i) {
    const MacroMetadata& m = (*macros)[i];
    const MacroEntry& e = library->entries()[i];
    SCOPED_TRACE(m.name);
    EXPECT_EQ(m.name, e.name);
    EXPECT_EQ(m.kind, e.kind);
    EXPECT_EQ(m.helpers, std::vector<std::string>(e.helpers.begin(), e.helpers.end()));
    // Only these two macros carry documentation; for the others the record must hold no lines.
    bool documented = m.name == "newtype_index" || m.name == "fluent_messages";
    EXPECT_EQ(m.doc.empty(), !documented);
  }
  // Index 2 is `newtype_index`. Documentation is kept line by line, with the leading space of each
  // line and with blank lines as empty strings.
  const std::vector<std::string>& doc = (*macros)[2].doc;
  ASSERT_EQ(doc.size(), 15u);
  EXPECT_EQ(doc[0], " Creates a struct type `S` that can be used as an index with");
  EXPECT_EQ(doc[2], "");
  EXPECT_EQ(doc[6], "   `S::from(v)` with a `usize` or `u32`. And you can convert back");
  EXPECT_EQ(doc[14], " what traits are derived, and so forth via the macro.");
}

// The first path does not exist, and the error has to name it. The second is a real shared
// library, which must load on the test machine for the missing table to be the reason given.
TEST(MacroLibrary, RefusesWhatIsNotAMacroLibrary) {
  std::string error;
  EXPECT_FALSE(MacroLibrary::open(VAKTO_BINARY_DIR "/no-such-library.so", error));
  EXPECT_NE(error.find("no-such-library.so"), std::string::npos) << error;
  error.clear();
  EXPECT_FALSE(MacroLibrary::open("libz.so.1", error));
  EXPECT_NE(error.find("exports no macro table"), std::string::npos) << error;
}

TEST(MetadataRecord, RoundTripsAndRejectsDamage) {
  std::vector<MacroMetadata> macros = {{2, "m", {}, {" line one", "", " line three"}}, {0, "D", {"a", "b"}, {}}};
  std::string record = encode_metadata_record(macros);
  // Returns a pointer into the string it is given, so that string must stay alive while the
  // pointer is used.
  auto bytes = [](const std::string& s) { return reinterpret_cast<const uint8_t*>(s.data()); };
  EXPECT_EQ(metadata_record_size(bytes(record)), record.size());
  EXPECT_EQ(decode_metadata_record(bytes(record), record.size()), macros);

  EXPECT_FALSE(decode_metadata_record(bytes(record), record.size() - 1));
  std::string other_magic = record;
  other_magic[0] = 'X';
  EXPECT_FALSE(metadata_record_size(bytes(other_magic)));
  std::string flipped = record;
  // This byte lies past the header, so the magic and the total length are still right and the
  // damage has to be found in the contents.
  flipped[kMetadataHeaderSize + 4] ^= 0x55;
  EXPECT_FALSE(decode_metadata_record(bytes(flipped), flipped.size()));
}

}  // namespace
}  // namespace vakto
