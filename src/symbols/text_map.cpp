/*
 * Implements the insert-or-find table by linear probing over slots that point into an array of
 * entries. Nothing is ever removed, so reaching an empty slot proves that the text is absent.
 */
#include "src/symbols/text_map.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <string_view>

#include "platform/host/panic.h"

namespace vakto::symbols {

TextMap::TextMap(size_t capacity) : capacity_(capacity) {
  // At most half full, so probes stay short.
  const size_t slots = std::bit_ceil(std::max<size_t>(2 * capacity, 16));
  // A capacity of 10 gives 32 slots; the power of two lets `mask_` replace a modulo.
  slots_.assign(slots, 0);
  mask_ = slots - 1;
  entries_.reserve(capacity);
}

TextMap::Entry TextMap::try_insert(std::string text, Span span) {
  const uint64_t hash = std::hash<std::string_view>{}(text);
  const uint64_t tag = hash & ~uint64_t{0xffffffff};
  for (size_t i = hash & mask_;; i = (i + 1) & mask_) {
    const uint64_t slot = slots_[i];
    if (slot == 0) {
      // The caller sized the map for every text it inserts.
      if (entries_.size() == capacity_) panic("symbol text map is full");
      entries_.push_back(Stored{std::move(text), span});
      // The size after the push is the position plus one, so a used slot is nonzero even when its
      // tag is zero.
      slots_[i] = tag | entries_.size();
      // The array was reserved in full and does not reallocate, so returned text references
      // survive later inserts.
      return {entries_.back().text, span, true};
    }
    if ((slot & ~uint64_t{0xffffffff}) == tag) {
      const Stored& stored = entries_[(slot & 0xffffffff) - 1];
      if (stored.text == text) return {stored.text, stored.span, false};
    }
  }
}

}  // namespace vakto::symbols
