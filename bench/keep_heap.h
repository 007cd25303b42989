#pragma once
// A compiler keeps the heap it has grown. Without this the allocator hands
// every large freed block back to the system and each benchmark iteration
// pays for faulting its pages in again, which measures the kernel rather than
// the code. Include it once in a benchmark program.
#include <malloc.h>

namespace vakto::bench {

inline const bool heap_kept = [] {
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  mallopt(M_MMAP_THRESHOLD, 1 << 30);
  return true;
}();

}  // namespace vakto::bench
