#include "platform/tokens/arena.h"

#include <algorithm>
#include <cstring>

#include "platform/tokens/token.h"

namespace vakto {

namespace {

// Blocks grow to this size; larger requests get a block of their own. Kept
// under the size at which the system allocator maps fresh pages for each
// block, so that an expansion's blocks come back warm for the next one.
constexpr size_t kMaxBlockSize = size_t{64} * 1024;

thread_local TokenArena* current = nullptr;

}  // namespace

void* TokenArena::allocate_slow(size_t bytes, size_t align) {
  size_t size = bytes + align;
  if (size > kMaxBlockSize / 4) {
    // A large piece (a big group or text) gets a block of its own, and the
    // current block stays in use for the small pieces around it.
    blocks_.push_back(std::make_unique_for_overwrite<char[]>(size));
    reserved_ += size;
    auto at = (reinterpret_cast<uintptr_t>(blocks_.back().get()) + (align - 1)) & ~(uintptr_t(align) - 1);
    return reinterpret_cast<void*>(at);
  }
  size_t block = std::max(next_block_size_, size);
  next_block_size_ = std::min(next_block_size_ * 2, kMaxBlockSize);
  blocks_.push_back(std::make_unique_for_overwrite<char[]>(block));
  reserved_ += block;
  next_ = blocks_.back().get();
  end_ = next_ + block;
  return allocate(bytes, align);
}

void TokenArena::clear() {
  blocks_.clear();
  next_ = end_ = nullptr;
  next_block_size_ = 4096;
  reserved_ = 0;
}

std::string_view TokenArena::copy(std::string_view text) {
  if (text.empty()) return {};
  char* out = allocate_array<char>(text.size());
  std::memcpy(out, text.data(), text.size());
  return {out, text.size()};
}

TokenArena& current_arena() {
  if (current) return *current;
  thread_local TokenArena own;
  return own;
}

TokenView copy_to_arena(TokenView trees) {
  if (trees.empty()) return {};
  TokenTree* out = current_arena().allocate_array<TokenTree>(trees.size());
  std::memcpy(static_cast<void*>(out), trees.data(), trees.size() * sizeof(TokenTree));
  return {out, trees.size()};
}

ArenaScope::ArenaScope(TokenArena& arena) : previous_(current) { current = &arena; }

ArenaScope::~ArenaScope() { current = previous_; }

}  // namespace vakto
