#pragma once
// The texts interned by one expansion, each with the span of the entry that
// interned it first. Sized once for every text the expansion can insert, it
// never grows. The texts sit in one array in insertion order; a small array
// of hash codes and positions, probed linearly, finds them, so a table of
// tens of thousands of names is looked up without chasing pointers.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/tokens/span.h"

namespace vakto::symbols {

class TextMap {
 public:
  explicit TextMap(size_t capacity);

  struct Entry {
    const std::string& text;
    Span span;      // the span stored for the text
    bool inserted;  // false when the text was there already
  };
  // Stores `span` for `text` unless the text is there; either way gives the
  // stored entry.
  Entry try_insert(std::string text, Span span);

  size_t size() const { return entries_.size(); }

 private:
  struct Stored {
    std::string text;
    Span span;
  };
  // Each slot holds the high half of the text's hash and its position + 1;
  // 0 marks an empty slot.
  std::vector<uint64_t> slots_;
  std::vector<Stored> entries_;
  size_t mask_ = 0;
  size_t capacity_ = 0;
};

}  // namespace vakto::symbols
