#pragma once
// A list of nodes with a separator token between each two of them; the last
// separator is optional. Separators keep their input tokens.
#include <cstddef>
#include <vector>

#include "platform/tokens/arena.h"
#include "platform/tokens/token.h"

namespace vakto {

template <class T>
class SeparatedList {
 public:
  // Appends a node; a separator must have been pushed after the previous one.
  void push(T item) { items_.push_back(std::move(item)); }
  void reserve(size_t items) {
    items_.reserve(items);
    separators_.reserve(items);
  }
  void push_separator(Punct separator) { separators_.push_back(separator); }

  size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  const T& operator[](size_t i) const { return items_[i]; }
  const T& front() const { return items_.front(); }
  const T& back() const { return items_.back(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }
  const ArenaVector<T>& items() const { return items_; }

  // The separator after item `i`, or null when it has none.
  const Punct* separator_after(size_t i) const { return i < separators_.size() ? &separators_[i] : nullptr; }
  const ArenaVector<Punct>& separators() const { return separators_; }
  bool trailing_separator() const { return !items_.empty() && separators_.size() == items_.size(); }

  // Items and separators in input order.
  void to_tokens(TokenStream& out) const {
    for (size_t i = 0; i < items_.size(); ++i) {
      items_[i].to_tokens(out);
      if (i < separators_.size()) out.push(separators_[i]);
    }
  }

 private:
  ArenaVector<T> items_;
  ArenaVector<Punct> separators_;
};

}  // namespace vakto
