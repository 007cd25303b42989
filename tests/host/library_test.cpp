// The built library as the host loads it: its exports, its table through the
// loader and its metadata record.
#include <elf.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/host/macro_library.h"
#include "platform/host/metadata_record.h"
#include "support/elf_file.h"
#include "support/library_path.h"
#include "support/scratch_dir.h"

namespace vakto {
namespace {

// Compared as whole names, suffix included, so a change to either symbol in the library has to be
// repeated here.
constexpr const char* kTable = "__vakto_proc_macro_decls_b31cfb85ba2c3e72__";
constexpr const char* kMetadata = "vell_metadata_vakto_macros_b31cfb85ba2c3e72";

TEST(LibraryFile, ExportsOnlyTheTableAndTheMetadataRecord) {
  testing::ElfFile elf(testing::library_path());
  ASSERT_TRUE(elf.valid());
  std::vector<std::string> names;
  for (const testing::ElfSymbol& s : elf.dynamic_symbols()) names.push_back(s.name);
  // Symbol table order is not part of the contract. Sorted, the table comes first because `_` is
  // below `v` in ASCII. One further exported symbol makes the comparison fail.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{kTable, kMetadata}));
}

TEST(LibraryFile, TheMetadataRecordFillsASectionOfItsOwn) {
  testing::ElfFile elf(testing::library_path());
  // The two ends of the range come from separate calls, which works as long as `dynamic_symbols`
  // returns the same container both times.
  auto symbol = std::find_if(elf.dynamic_symbols().begin(), elf.dynamic_symbols().end(),
                             [](const testing::ElfSymbol& s) { return s.name == kMetadata; });
  ASSERT_NE(symbol, elf.dynamic_symbols().end());
  const testing::ElfSection& section = elf.sections().at(symbol->section);
  EXPECT_NE(section.name, ".rodata");
  EXPECT_NE(section.name, ".data");
  // Equal start and equal size mean that nothing else shares the section, so a reader can take the
  // section's bytes as the record.
  EXPECT_EQ(section.address, symbol->address);
  EXPECT_EQ(section.size, symbol->size);

  std::string error;
  auto library = MacroLibrary::open(testing::library_path(), error);
  ASSERT_TRUE(library) << error;
  ASSERT_NE(library->metadata(), nullptr);
  // The length that the record states about itself must agree with the symbol's size, and through
  // the checks above with the section's.
  EXPECT_EQ(metadata_record_size(library->metadata()), symbol->size);
}

TEST(MacroLibrary, ReadsTheTableAndItsMetadataAgrees) {
  std::string error;
  auto library = MacroLibrary::open(testing::library_path(), error);
  ASSERT_TRUE(library) << error;
  ASSERT_EQ(library->entries().size(), 18u);
  // Compares addresses: `find` returns the element of `entries()` itself, not a copy.
  EXPECT_EQ(library->find("fluent_messages"), &library->entries()[3]);
  EXPECT_EQ(library->find("Subdiagnostic"), &library->entries()[17]);
  // Names match by case, and a miss gives null.
  EXPECT_EQ(library->find("subdiagnostic"), nullptr);
  ASSERT_NE(library->counters(), nullptr);

  const uint8_t* record = library->metadata();
  // `metadata_record_size` returns an optional, which is taken here without a check; the record
  // must have a valid header by this point.
  auto macros = decode_metadata_record(record, *metadata_record_size(record));
  ASSERT_TRUE(macros);
  ASSERT_EQ(macros->size(), library->entries().size());
  // Table and record are matched by index, so they must list the macros in the same order as well
  // as with the same content.
  for (size_t i = 0; i < macros->size(); ++i) {
    const MacroMetadata& m = (*macros)[i];
    const MacroEntry& e = library->entries()[i];
    SCOPED_TRACE(m.name);
    EXPECT_EQ(m.name, e.name);
    EXPECT_EQ(m.kind, e.kind);
    EXPECT_EQ(m.helpers, std::vector<std::string>(e.helpers.begin(), e.helpers.end()));
    // Two macros carry documentation; for the others the record must hold an empty list.
    bool documented = m.name == "newtype_index" || m.name == "fluent_messages";
    EXPECT_EQ(m.doc.empty(), !documented);
  }
  // This is `newtype_index`: `fluent_messages` was found at index 3. Lines keep the space that
  // followed the comment marker, and a blank line is an empty string.
  const std::vector<std::string>& doc = (*macros)[2].doc;
  ASSERT_EQ(doc.size(), 15u);
  EXPECT_EQ(doc[0], " Creates a struct type `S` that can be used as an index with");
  EXPECT_EQ(doc[2], "");
  EXPECT_EQ(doc[6], "   `S::from(v)` with a `usize` or `u32`. And you can convert back");
  EXPECT_EQ(doc[14], " what traits are derived, and so forth via the macro.");
}

TEST(MacroLibrary, RefusesWhatIsNotAMacroLibrary) {
  std::string error;
  EXPECT_FALSE(MacroLibrary::open(VAKTO_BINARY_DIR "/no-such-library.so", error));
  EXPECT_EQ(error, "No such file or directory");
  // The string is used again, so a text left from the first call could not pass for the second
  // one's.
  error.clear();
  // Found by the loader in the system's directories.
  EXPECT_FALSE(MacroLibrary::open("libz.so.1", error));
  EXPECT_EQ(error, "it exports no macro table");
}

// The start of the real library, patched, as a file of its own.
struct DamagedLibrary {
  const char* name;
  size_t kept;  // bytes kept from the start
  size_t offset;
  std::vector<uint8_t> bytes;  // written at `offset`
  const char* reason;          // how the error starts
};

TEST(MacroLibrary, RefusesADamagedFileBeforeTheLoaderMapsIt) {
  std::ifstream in(testing::library_path(), std::ios::binary);
  // Enough to hold the headers. The read fails, and the test with it, when the library is shorter
  // than this.
  std::string start(100'000, '\0');
  ASSERT_TRUE(in.read(start.data(), static_cast<std::streamsize>(start.size())));
  Elf64_Ehdr header;
  std::memcpy(&header, start.data(), sizeof header);
  // Picks a machine that the library was not built for, whichever of the two the test runs on.
  uint16_t other_machine = header.e_machine == EM_AARCH64 ? EM_X86_64 : EM_AARCH64;
  // Low byte first, as in a little-endian ELF file: `ET_EXEC`, which is 2, becomes the bytes 2 and
  // 0.
  auto u16 = [](uint16_t v) { return std::vector<uint8_t>{uint8_t(v & 0xff), uint8_t(v >> 8)}; };
  // A named string, because the case below keeps a bare pointer to its characters.
  const std::string machine_text = "an ELF file for another machine (e_machine " + std::to_string(other_machine) + ")";

  // Each row does one kind of damage, so the reason can be pinned down. The cuts get shorter in
  // turn: 30 bytes still hold the four of the magic but not the whole header, and 3 bytes not even
  // the magic.
  const DamagedLibrary cases[] = {
      // Without the check, the loader dies of SIGBUS on this one.
      {"cut short after 100 KB", start.size(), 0, {}, "a loadable segment ("},
      {"cut inside the program header table", header.e_phoff + 10, 0, {}, "the program header table reaches past"},
      {"cut inside the ELF header", 30, 0, {}, "the ELF header is cut short"},
      {"cut inside the magic", 3, 0, {}, "not an ELF file"},
      {"no ELF magic", start.size(), 1, {'X'}, "not an ELF file"},
      {"32-bit", start.size(), EI_CLASS, {ELFCLASS32}, "not a 64-bit ELF file"},
      {"big-endian", start.size(), EI_DATA, {ELFDATA2MSB}, "an ELF file of the other byte order"},
      {"another machine", start.size(), offsetof(Elf64_Ehdr, e_machine), u16(other_machine), machine_text.c_str()},
      {"an executable", start.size(), offsetof(Elf64_Ehdr, e_type), u16(ET_EXEC), "not a shared object (ELF type 2)"},
      {"odd program header size", start.size(), offsetof(Elf64_Ehdr, e_phentsize), u16(32),
       "program headers of an unexpected size"},
  };
  testing::ScratchDir dir;
  ASSERT_FALSE(dir.path().empty());
  for (const DamagedLibrary& c : cases) {
    SCOPED_TRACE(c.name);
    std::string bytes = start.substr(0, c.kept);
    // The patch goes in after the cut, so `offset` plus its length must stay within the bytes
    // kept.
    for (size_t i = 0; i < c.bytes.size(); ++i) bytes[c.offset + i] = static_cast<char>(c.bytes[i]);
    std::string path = (dir.path() / "damaged.so").string();
    // The stream is a temporary and closes at the end of this statement, so the bytes are in the
    // file before `open` reads it.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    std::string error;
    EXPECT_FALSE(MacroLibrary::open(path, error));
    // Only the start is compared, since some messages go on with details of the file.
    EXPECT_TRUE(error.starts_with(c.reason)) << error;
  }

  std::filesystem::create_directory(dir.path() / "directory.so");
  // Opening a pipe for reading normally waits for a writer, so a loader that did so before looking
  // at the file type would hang here.
  ASSERT_EQ(mkfifo((dir.path() / "pipe.so").c_str(), 0600), 0);
  for (const char* name : {"directory.so", "pipe.so"}) {
    std::string error;
    EXPECT_FALSE(MacroLibrary::open((dir.path() / name).string(), error));
    EXPECT_EQ(error, "not a regular file") << name;
  }
}

TEST(MetadataRecord, RoundTripsAndRejectsDamage) {
  // Between them, the two macros have helpers and documentation both filled and empty, and a blank
  // line amid the text.
  std::vector<MacroMetadata> macros = {{2, "m", {}, {" line one", "", " line three"}}, {0, "D", {"a", "b"}, {}}};
  std::string record = encode_metadata_record(macros);
  auto bytes = [](const std::string& s) { return reinterpret_cast<const uint8_t*>(s.data()); };
  EXPECT_EQ(metadata_record_size(bytes(record)), record.size());
  EXPECT_EQ(decode_metadata_record(bytes(record), record.size()), macros);

  // One byte short is enough for a refusal.
  EXPECT_FALSE(decode_metadata_record(bytes(record), record.size() - 1));
  std::string other_magic = record;
  other_magic[0] = 'X';
  // The size comes from the header alone, so a wrong magic is caught before any length is
  // believed.
  EXPECT_FALSE(metadata_record_size(bytes(other_magic)));
  std::string flipped = record;
  // Changes one byte past the header. The magic and the length stay right, so
  // `decode_metadata_record` has to notice it in the contents. An XOR with a nonzero value always
  // alters the byte.
  flipped[kMetadataHeaderSize + 4] ^= 0x55;
  EXPECT_FALSE(decode_metadata_record(bytes(flipped), flipped.size()));
}

}  // namespace
}  // namespace vakto
