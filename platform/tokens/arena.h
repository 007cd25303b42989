#pragma once
// Memory that tokens point into: the contents of groups and the texts made
// while a macro runs. Tokens are small plain values that never own memory, so
// copying one is copying 16 bytes; what they point at lives in the arena of
// the thread until the arena goes.
//
// The host interface gives each expansion an arena of its own (installed with
// an `ArenaScope`) and frees it when the expansion's output has been sent;
// the driver does the same for each item it expands. Code that builds tokens
// outside any scope (tests, tools) uses the thread's own arena, which lives as
// long as the thread.
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace vakto {

class TokenArena {
 public:
  TokenArena() = default;
  TokenArena(const TokenArena&) = delete;
  TokenArena& operator=(const TokenArena&) = delete;

  // `bytes` of uninitialised memory aligned to `align` (at most 16).
  void* allocate(size_t bytes, size_t align) {
    auto at = (reinterpret_cast<uintptr_t>(next_) + (align - 1)) & ~(uintptr_t(align) - 1);
    if (at + bytes > reinterpret_cast<uintptr_t>(end_)) return allocate_slow(bytes, align);
    next_ = reinterpret_cast<char*>(at + bytes);
    return reinterpret_cast<void*>(at);
  }

  template <class T>
  T* allocate_array(size_t count) {
    return static_cast<T*>(allocate(sizeof(T) * count, alignof(T)));
  }

  // A copy of `text` that lives as long as the arena.
  std::string_view copy(std::string_view text);

  // Frees everything; what pointed into the arena must be gone.
  void clear();

  // Bytes taken from the system so far.
  size_t reserved_bytes() const { return reserved_; }

 private:
  void* allocate_slow(size_t bytes, size_t align);

  char* next_ = nullptr;
  char* end_ = nullptr;
  size_t next_block_size_ = 4096;
  size_t reserved_ = 0;
  std::vector<std::unique_ptr<char[]>> blocks_;
};

// The arena that tokens made on this thread point into.
TokenArena& current_arena();

class TokenView;
// A copy of the trees in the current arena (the trees themselves; a group's
// contents are shared).
TokenView copy_to_arena(TokenView trees);

// An allocator for containers whose contents live no longer than the
// expansion that made them (syntax nodes and what derives build from them):
// memory comes from the current arena, and giving it back is free.
template <class T>
struct ArenaAllocator {
  using value_type = T;

  ArenaAllocator() = default;
  template <class U>
  ArenaAllocator(const ArenaAllocator<U>&) {}  // NOLINT(google-explicit-constructor)

  T* allocate(size_t count) { return current_arena().allocate_array<T>(count); }
  void deallocate(T*, size_t) {}

  template <class U>
  bool operator==(const ArenaAllocator<U>&) const {
    return true;
  }
};

template <class T>
using ArenaVector = std::vector<T, ArenaAllocator<T>>;

// Makes `arena` the thread's current arena for the lifetime of the scope.
class ArenaScope {
 public:
  explicit ArenaScope(TokenArena& arena);
  ~ArenaScope();
  ArenaScope(const ArenaScope&) = delete;
  ArenaScope& operator=(const ArenaScope&) = delete;

 private:
  TokenArena* previous_;
};

}  // namespace vakto
