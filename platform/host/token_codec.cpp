#include "platform/host/token_codec.h"

#include "platform/tokens/arena.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace vakto {

namespace {

enum Kind : uint8_t { kGroup = 0, kIdent = 1, kPunct = 2, kLiteral = 3 };
constexpr uint8_t kLongLength = 31;

// Room ensured before each tree: enough for any tree but a long text.
constexpr size_t kTreeRoom = 64;

// The write position lives in locals of the encoder, not in an object: stores
// through `char*` may alias anything, and a cursor in memory would be
// reloaded after each of them.
char* put_u32(char* p, uint32_t v) {
  std::memcpy(p, &v, 4);
  return p + 4;
}

// Grows `out` so that `need` bytes fit after `p`; returns `p` in the new buffer.
char* grow(ByteBuffer& out, char* p, char*& limit, size_t need) {
  size_t used = static_cast<size_t>(p - out.data());
  p = out.room(used, std::max(need, used));
  limit = p + std::max(need, used);
  return p;
}

uint32_t length32(size_t n) {
  // No token text or tree list reaches 4 GiB; source text cannot hold one.
  return static_cast<uint32_t>(std::min<size_t>(n, UINT32_MAX));
}

// Writes an ident or literal; the caller ensured room for the text plus 9.
char* put_text_token(char* p, uint8_t tag, Span span, std::string_view text) {
  size_t n = text.size();
  *p++ = static_cast<char>(tag | (n < kLongLength ? n : kLongLength) << 3);
  p = put_u32(p, span.handle);
  if (n >= kLongLength) p = put_u32(p, length32(n));
  std::memcpy(p, text.data(), n);
  return p + n;
}

// A group's contents sit elsewhere in memory. Asking for them while the walk
// is still a few trees before the group keeps it from waiting on memory at
// every group.
void prefetch_group_ahead(const TokenTree* next, const TokenTree* end) {
  constexpr ptrdiff_t kAhead = 4;
  if (end - next > kAhead) {
    if (const Group* g = next[kAhead].get_if<Group>()) __builtin_prefetch(g->inner().data());
  }
}

struct EncodeFrame {
  const TokenTree* next;
  const TokenTree* end;
};

}  // namespace

void encode_tokens(TokenView stream, ByteBuffer& out) {
  size_t start = out.size();
  size_t first = 64 + stream.size() * 8;
  char* p = out.room(start, first);
  char* limit = p + first;
  p = put_u32(p, length32(stream.size()));
  std::vector<EncodeFrame> stack;
  const TokenTree* next = stream.data();
  const TokenTree* end = next + stream.size();
  for (;;) {
    if (next == end) {
      if (stack.empty()) break;
      next = stack.back().next;
      end = stack.back().end;
      stack.pop_back();
      continue;
    }
    if (static_cast<size_t>(limit - p) < kTreeRoom) p = grow(out, p, limit, kTreeRoom);
    prefetch_group_ahead(next, end);
    const TokenTree& tree = *next++;
    switch (tree.kind()) {
      case TokenKind::Group: {
        const Group& g = *tree.get_if<Group>();
        TokenView inner = g.inner();
        *p++ = static_cast<char>(kGroup | static_cast<uint8_t>(g.delimiter) << 2);
        p = put_u32(p, g.span.handle);
        p = put_u32(p, length32(inner.size()));
        if (!inner.empty()) {
          stack.push_back({next, end});
          next = inner.data();
          end = next + inner.size();
        }
        break;
      }
      case TokenKind::Ident:
      case TokenKind::Literal: {
        const Ident* ident = tree.get_if<Ident>();
        std::string_view text = ident ? ident->text() : tree.get_if<Literal>()->text();
        if (static_cast<size_t>(limit - p) < text.size() + 9) p = grow(out, p, limit, text.size() + 9);
        uint8_t tag = ident ? static_cast<uint8_t>(kIdent | (ident->raw ? 4 : 0)) : static_cast<uint8_t>(kLiteral);
        p = put_text_token(p, tag, span_of(tree), text);
        break;
      }
      default: {
        const Punct& punct = *tree.get_if<Punct>();
        *p++ = static_cast<char>(kPunct | (punct.spacing == Spacing::Joint ? 4 : 0));
        *p++ = punct.ch;
        p = put_u32(p, punct.span.handle);
        break;
      }
    }
  }
  out.set_size(static_cast<size_t>(p - out.data()));
}

void encode_tokens(TokenView stream, std::string& out) {
  ByteBuffer buffer;
  encode_tokens(stream, buffer);
  out.append(buffer.view());
}

std::string encode_tokens(TokenView stream) {
  std::string out;
  encode_tokens(stream, out);
  return out;
}

namespace {

struct DecodeFrame {
  TokenTree* next;
  uint32_t remaining;
};

}  // namespace

std::optional<TokenStream> decode_tokens_borrowing(std::string_view buffer) {
  const uint8_t* p = reinterpret_cast<const uint8_t*>(buffer.data());
  const uint8_t* const end = p + buffer.size();
  auto has = [&p, end](size_t n) { return static_cast<size_t>(end - p) >= n; };
  auto u32 = [&p] {
    uint32_t v;
    std::memcpy(&v, p, 4);
    p += 4;
    return v;
  };
  // Every tree takes at least five bytes, which bounds what a count may claim
  // before anything is reserved for it.
  auto plausible = [&has](uint32_t count) { return has(static_cast<size_t>(count) * 5); };

  if (!has(4)) return std::nullopt;
  uint32_t remaining = u32();
  if (!plausible(remaining)) return std::nullopt;
  TokenStream result;
  result.trees().resize(remaining);
  TokenTree* next = result.begin();
  std::vector<DecodeFrame> stack;
  for (;;) {
    if (remaining == 0) {
      if (stack.empty()) break;
      next = stack.back().next;
      remaining = stack.back().remaining;
      stack.pop_back();
      continue;
    }
    --remaining;
    if (!has(1)) return std::nullopt;
    uint8_t tag = *p++;
    switch (tag & 3) {
      case kGroup: {
        if (!has(8)) return std::nullopt;
        Span span{u32()};
        uint32_t count = u32();
        if (!plausible(count)) return std::nullopt;
        TokenTree* inner;
        *next++ = Group::allocate(static_cast<Delimiter>((tag >> 2) & 3), count, span, inner);
        if (count != 0) {
          stack.push_back({next, remaining});
          next = inner;
          remaining = count;
        }
        break;
      }
      case kPunct: {
        if (!has(5)) return std::nullopt;
        char ch = static_cast<char>(*p++);
        Span span{u32()};
        *next++ = Punct{ch, (tag & 4) ? Spacing::Joint : Spacing::Alone, span};
        break;
      }
      default: {
        if (!has(4)) return std::nullopt;
        Span span{u32()};
        size_t n = tag >> 3;
        if (n == kLongLength) {
          if (!has(4)) return std::nullopt;
          n = u32();
        }
        if (!has(n)) return std::nullopt;
        std::string_view text(reinterpret_cast<const char*>(p), n);
        p += n;
        if ((tag & 3) == kIdent) {
          *next++ = Ident::borrowing(text, span, (tag & 4) != 0);
        } else {
          *next++ = Literal::borrowing(text, span);
        }
        break;
      }
    }
  }
  if (p != end) return std::nullopt;
  return result;
}

std::optional<TokenStream> decode_tokens(std::string_view buffer) {
  return decode_tokens_borrowing(current_arena().copy(buffer));
}

}  // namespace vakto
