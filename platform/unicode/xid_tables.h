#pragma once
// The generated identifier tables (xid_tables.cpp): sorted, disjoint,
// non-adjacent inclusive code-point ranges.
#include <cstddef>
#include <cstdint>

namespace vakto::unicode {

struct CodePointRange {
  char32_t lo;
  char32_t hi;
};

struct UnicodeVersion {
  int major;
  int minor;
  int update;
};

extern const UnicodeVersion kTableVersion;
extern const CodePointRange kXidStart[];
extern const size_t kXidStartSize;
extern const CodePointRange kXidContinue[];
extern const size_t kXidContinueSize;

}  // namespace vakto::unicode
