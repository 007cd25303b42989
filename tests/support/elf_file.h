#pragma once
// Just enough of an ELF64 reader to look at a built shared object the way the
// loader sees it: its sections and its exported dynamic symbols.
#include <elf.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace vakto::testing {

struct ElfSection {
  std::string name;
  uint64_t address = 0;
  uint64_t size = 0;
};

struct ElfSymbol {
  std::string name;
  uint64_t address = 0;
  uint64_t size = 0;
  // Index into `sections()`, which keeps header order; reserved values such as `SHN_ABS` match no
  // entry there.
  uint16_t section = 0;
};

class ElfFile {
 public:
  explicit ElfFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    bytes_.assign(std::istreambuf_iterator<char>(in), {});
    if (bytes_.size() < sizeof(Elf64_Ehdr)) return;
    auto header = read<Elf64_Ehdr>(0);
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64) return;
    std::vector<Elf64_Shdr> headers;
    headers.reserve(header.e_shnum);
    for (size_t i = 0; i < header.e_shnum; ++i)
      headers.push_back(read<Elf64_Shdr>(header.e_shoff + i * header.e_shentsize));
    const Elf64_Shdr& names = headers[header.e_shstrndx];
    for (const Elf64_Shdr& h : headers)
      sections_.push_back({text_at(names.sh_offset + h.sh_name), h.sh_addr, h.sh_size});
    for (const Elf64_Shdr& h : headers) {
      if (h.sh_type != SHT_DYNSYM) continue;
      const Elf64_Shdr& strings = headers[h.sh_link];
      for (uint64_t off = h.sh_offset; off + sizeof(Elf64_Sym) <= h.sh_offset + h.sh_size; off += sizeof(Elf64_Sym)) {
        auto sym = read<Elf64_Sym>(off);
        if (sym.st_shndx == SHN_UNDEF || sym.st_name == 0) continue;
        dynamic_symbols_.push_back({text_at(strings.sh_offset + sym.st_name), sym.st_value, sym.st_size, sym.st_shndx});
      }
    }
    valid_ = true;
  }

  bool valid() const { return valid_; }
  const std::vector<ElfSection>& sections() const { return sections_; }
  // The defined symbols that the library exports.
  const std::vector<ElfSymbol>& dynamic_symbols() const { return dynamic_symbols_; }

 private:
  template <typename T>
  T read(uint64_t offset) const {
    // Stays all zero when the value would run past the end of the file; copying avoids an
    // unaligned access.
    T value{};
    if (offset + sizeof(T) <= bytes_.size()) std::memcpy(&value, bytes_.data() + offset, sizeof(T));
    return value;
  }
  std::string text_at(uint64_t offset) const {
    return offset < bytes_.size() ? std::string(bytes_.data() + offset) : "";
  }

  std::vector<char> bytes_;
  std::vector<ElfSection> sections_;
  std::vector<ElfSymbol> dynamic_symbols_;
  bool valid_ = false;
};

}  // namespace vakto::testing
