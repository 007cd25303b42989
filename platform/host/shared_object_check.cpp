/*
 * Reads a file's ELF header and program header table through one descriptor and returns the text
 * of the first problem met, or nothing if all checks pass. Each check leans on those before it:
 * multi-byte fields can be read as they stand only once class and byte order match, and the table
 * is located from a header known to be complete. Segment contents are not read; their ranges are
 * only compared with the file's size.
 */
#include "platform/host/shared_object_check.h"

#include <elf.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/host/regular_file.h"

namespace vakto {

namespace {

#if defined(__x86_64__)
constexpr uint16_t kMachine = EM_X86_64;
#elif defined(__aarch64__)
constexpr uint16_t kMachine = EM_AARCH64;
#elif defined(__riscv) && __riscv_xlen == 64
constexpr uint16_t kMachine = EM_RISCV;
#elif defined(__powerpc64__)
constexpr uint16_t kMachine = EM_PPC64;
#elif defined(__s390x__)
constexpr uint16_t kMachine = EM_S390;
#else
#error "the ELF machine of this target is not known"
#endif

#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
constexpr unsigned char kByteOrder = ELFDATA2LSB;
#else
constexpr unsigned char kByteOrder = ELFDATA2MSB;
#endif

// Reads up to `size` bytes at `offset`: how many it read (fewer only at the
// end of the file), or -1 with `errno` set.
ssize_t read_at(int fd, void* out, size_t size, uint64_t offset) {
  auto* bytes = static_cast<char*>(out);
  size_t filled = 0;
  while (filled < size) {
    // `pread` may return less than asked, so each round continues after the bytes already filled.
    ssize_t got = ::pread(fd, bytes + filled, size - filled, static_cast<off_t>(offset + filled));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return -1;
    if (got == 0) break;
    filled += static_cast<size_t>(got);
  }
  return static_cast<ssize_t>(filled);
}

// Whether `size` bytes at `offset` lie within a file of `file_size` bytes.
bool within(uint64_t offset, uint64_t size, uint64_t file_size) {
  // Subtracting avoids the wrap that `offset + size` could have. In a file of 4096 bytes, size 200
  // at offset 4000 fails because only 96 bytes remain.
  return offset <= file_size && size <= file_size - offset;
}

}  // namespace

std::optional<std::string> shared_object_problem(const std::string& path) {
  std::string error;
  std::optional<RegularFile> file = RegularFile::open(path, error);
  if (!file) return error;
  const uint64_t size = file->size();

  Elf64_Ehdr header{};
  ssize_t got = read_at(file->fd(), &header, sizeof header, 0);
  if (got < 0) return system_error_text(errno);
  if (got < SELFMAG || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0) return "not an ELF file";
  if (static_cast<size_t>(got) < sizeof header) return "the ELF header is cut short";
  if (header.e_ident[EI_CLASS] != ELFCLASS64) return "not a 64-bit ELF file";
  if (header.e_ident[EI_DATA] != kByteOrder) return "an ELF file of the other byte order";
  if (header.e_machine != kMachine)
    return "an ELF file for another machine (e_machine " + std::to_string(header.e_machine) + ")";
  if (header.e_type != ET_DYN) return "not a shared object (ELF type " + std::to_string(header.e_type) + ")";

  // The table is read straight into an array of `Elf64_Phdr`, so its stride must match.
  if (header.e_phentsize != sizeof(Elf64_Phdr)) return "program headers of an unexpected size";
  uint64_t table_size = uint64_t{header.e_phnum} * sizeof(Elf64_Phdr);
  if (!within(header.e_phoff, table_size, size)) return "the program header table reaches past the end of the file";
  std::vector<Elf64_Phdr> segments(header.e_phnum);
  got = read_at(file->fd(), segments.data(), table_size, header.e_phoff);
  if (got < 0) return system_error_text(errno);
  // The range did fit the size noted at opening, so a short read means the file shrank since.
  if (static_cast<uint64_t>(got) < table_size) return "the file was cut short while it was read";
  for (const Elf64_Phdr& segment : segments) {
    // `p_filesz` counts, not `p_memsz`: memory beyond the file's part of a segment is zero-filled,
    // not read from the file.
    if (segment.p_type == PT_LOAD && !within(segment.p_offset, segment.p_filesz, size)) {
      return "a loadable segment (" + std::to_string(segment.p_filesz) + " bytes at offset " +
             std::to_string(segment.p_offset) + ") reaches past the end of the file (" + std::to_string(size) +
             " bytes)";
    }
  }
  return std::nullopt;
}

}  // namespace vakto
