#pragma once
// Bytes written by pointer into room made ahead, as the token codec writes
// them. Unlike a string, it does not clear the room it makes.
#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

namespace vakto {

class ByteBuffer {
 public:
  char* data() { return data_.get(); }
  const char* data() const { return data_.get(); }
  size_t size() const { return size_; }
  std::string_view view() const { return {data_.get(), size_}; }

  // Room for `more` bytes after the first `used`; returns the place after them.
  char* room(size_t used, size_t more) {
    if (used + more > capacity_) {
      size_t capacity = std::max(capacity_ * 2, used + more + 4096);
      auto grown = std::make_unique_for_overwrite<char[]>(capacity);
      if (used) std::memcpy(grown.get(), data_.get(), used);
      data_ = std::move(grown);
      capacity_ = capacity;
    }
    return data_.get() + used;
  }
  void set_size(size_t size) { size_ = size; }

 private:
  std::unique_ptr<char[]> data_;
  size_t size_ = 0;
  size_t capacity_ = 0;
};

}  // namespace vakto
