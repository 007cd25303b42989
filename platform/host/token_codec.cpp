#include "platform/host/token_codec.h"

#include <cstring>
#include <vector>

namespace vakto {

namespace {

enum Kind : uint8_t { kGroup = 0, kIdent = 1, kPunct = 2, kLiteral = 3 };
constexpr uint8_t kLongLength = 31;

// A write cursor over `out` that grows it geometrically.
class Writer {
 public:
  explicit Writer(std::string& out) : out_(out), pos_(out.size()) {}
  ~Writer() { out_.resize(pos_); }

  void ensure(size_t n) {
    if (out_.size() - pos_ < n) out_.resize(std::max(out_.size() * 2, pos_ + n + 256));
  }
  void byte(uint8_t b) { out_[pos_++] = static_cast<char>(b); }
  void u32(uint32_t v) {
    std::memcpy(out_.data() + pos_, &v, 4);
    pos_ += 4;
  }
  // Needs 16 bytes of room beyond the text.
  void text(const std::string& s) {
    // Most texts are short: one fixed-size move beats a call. A string's
    // buffer always holds at least 16 bytes, so reading past a short text
    // stays inside it.
    if (s.size() <= 16) {
      std::memcpy(out_.data() + pos_, s.data(), 16);
    } else {
      std::memcpy(out_.data() + pos_, s.data(), s.size());
    }
    pos_ += s.size();
  }

 private:
  std::string& out_;
  size_t pos_;
};

uint32_t checked_length(size_t n) {
  // A 4 GiB token text cannot be represented; it cannot come from source text either.
  return n > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(n);
}

void write_text_token(Writer& w, uint8_t tag, Span span, const std::string& text) {
  w.ensure(9 + text.size() + 16);
  size_t n = text.size();
  if (n < kLongLength) {
    w.byte(static_cast<uint8_t>(tag | n << 3));
    w.u32(span.handle);
  } else {
    w.byte(static_cast<uint8_t>(tag | kLongLength << 3));
    w.u32(span.handle);
    w.u32(checked_length(n));
  }
  w.text(text);
}

struct EncodeFrame {
  const TokenTree* next;
  const TokenTree* end;
};

// A group's contents live elsewhere on the heap, two dependent loads away.
// Fetching them for the groups a few trees ahead keeps the walk from waiting
// on memory at every group.
inline void prefetch_ahead(const EncodeFrame& frame) {
  constexpr ptrdiff_t kFar = 12, kNear = 6;
  if (frame.end - frame.next > kFar) {
    const TokenTree& far = frame.next[kFar];
    if (far.index() == 0) __builtin_prefetch(std::get<Group>(far).stream.get());
  }
  if (frame.end - frame.next > kNear) {
    const TokenTree& near = frame.next[kNear];
    switch (near.index()) {
      case 0:
        __builtin_prefetch(std::get<Group>(near).inner().trees().data());
        break;
      case 1:
        __builtin_prefetch(std::get<Ident>(near).text.data());
        break;
      case 3:
        __builtin_prefetch(std::get<Literal>(near).text.data());
        break;
    }
  }
}

}  // namespace

void encode_tokens(const TokenStream& stream, std::string& out) {
  Writer w(out);
  w.ensure(4);
  w.u32(checked_length(stream.size()));
  std::vector<EncodeFrame> stack;
  stack.push_back({stream.trees().data(), stream.trees().data() + stream.size()});
  while (!stack.empty()) {
    EncodeFrame& frame = stack.back();
    if (frame.next == frame.end) {
      stack.pop_back();
      continue;
    }
    prefetch_ahead(frame);
    const TokenTree& tree = *frame.next++;
    switch (tree.index()) {
      case 0: {
        const Group& g = std::get<Group>(tree);
        const TokenStream& inner = g.inner();
        w.ensure(9);
        w.byte(static_cast<uint8_t>(kGroup | static_cast<uint8_t>(g.delimiter) << 2));
        w.u32(g.span.handle);
        w.u32(checked_length(inner.size()));
        // `frame` may dangle after this push; it is not used again.
        stack.push_back({inner.trees().data(), inner.trees().data() + inner.size()});
        break;
      }
      case 1: {
        const Ident& id = std::get<Ident>(tree);
        write_text_token(w, static_cast<uint8_t>(kIdent | (id.raw ? 4 : 0)), id.span, id.text);
        break;
      }
      case 2: {
        const Punct& p = std::get<Punct>(tree);
        w.ensure(6);
        w.byte(static_cast<uint8_t>(kPunct | (p.spacing == Spacing::Joint ? 4 : 0)));
        w.byte(static_cast<uint8_t>(p.ch));
        w.u32(p.span.handle);
        break;
      }
      default: {
        const Literal& l = std::get<Literal>(tree);
        write_text_token(w, kLiteral, l.span, l.text);
        break;
      }
    }
  }
}

std::string encode_tokens(const TokenStream& stream) {
  std::string out;
  encode_tokens(stream, out);
  return out;
}

namespace {

class Reader {
 public:
  explicit Reader(std::string_view buffer)
      : pos_(reinterpret_cast<const uint8_t*>(buffer.data())), end_(pos_ + buffer.size()) {}

  bool has(size_t n) const { return static_cast<size_t>(end_ - pos_) >= n; }
  bool at_end() const { return pos_ == end_; }
  uint8_t byte() { return *pos_++; }
  uint32_t u32() {
    uint32_t v;
    std::memcpy(&v, pos_, 4);
    pos_ += 4;
    return v;
  }
  std::string text(size_t n) {
    const char* p = reinterpret_cast<const char*>(pos_);
    pos_ += n;
    if (n <= 15 && end_ - pos_ >= 15) {
      // A short text fits the string's own buffer; fixed-size moves beat a
      // call to copy the few bytes (the buffer has 15 more after the text).
      std::string s(15, '\0');
      std::memcpy(s.data(), p, 15);
      s.resize(n);
      return s;
    }
    return std::string(p, n);
  }

 private:
  const uint8_t* pos_;
  const uint8_t* end_;
};

struct DecodeFrame {
  TokenStream* target;
  uint32_t remaining;
};

// Reads the span and text of an ident or literal whose tag is `tag`.
bool read_text_token(Reader& r, uint8_t tag, Span& span, std::string& text) {
  if (!r.has(4)) return false;
  span.handle = r.u32();
  size_t n = tag >> 3;
  if (n == kLongLength) {
    if (!r.has(4)) return false;
    n = r.u32();
  }
  if (!r.has(n)) return false;
  text = r.text(n);
  return true;
}

}  // namespace

std::optional<TokenStream> decode_tokens(std::string_view buffer) {
  Reader r(buffer);
  if (!r.has(4)) return std::nullopt;
  TokenStream result;
  uint32_t count = r.u32();
  // Every tree takes at least two bytes, which bounds what a count may claim.
  auto plausible = [&r](uint32_t n) { return r.has(static_cast<size_t>(n) * 2); };
  if (!plausible(count)) return std::nullopt;
  result.reserve(count);
  std::vector<DecodeFrame> stack;
  stack.push_back({&result, count});
  while (!stack.empty()) {
    DecodeFrame& frame = stack.back();
    if (frame.remaining == 0) {
      stack.pop_back();
      continue;
    }
    --frame.remaining;
    std::vector<TokenTree>& trees = frame.target->trees();
    if (!r.has(1)) return std::nullopt;
    uint8_t tag = r.byte();
    switch (tag & 3) {
      case kGroup: {
        uint8_t delimiter = tag >> 2;
        if (delimiter > static_cast<uint8_t>(Delimiter::None) || !r.has(8)) return std::nullopt;
        Span span{r.u32()};
        uint32_t inner_count = r.u32();
        if (!plausible(inner_count)) return std::nullopt;
        auto inner = std::make_shared<TokenStream>();
        inner->reserve(inner_count);
        TokenStream* inner_target = inner.get();
        trees.emplace_back(std::in_place_type<Group>, static_cast<Delimiter>(delimiter),
                           std::shared_ptr<const TokenStream>(std::move(inner)), span);
        // `frame` may dangle after this push; it is not used again.
        stack.push_back({inner_target, inner_count});
        break;
      }
      case kIdent: {
        Span span;
        std::string text;
        if (!read_text_token(r, tag, span, text)) return std::nullopt;
        trees.emplace_back(std::in_place_type<Ident>, std::move(text), span, (tag & 4) != 0);
        break;
      }
      case kPunct: {
        if (!r.has(5)) return std::nullopt;
        char ch = static_cast<char>(r.byte());
        Span span{r.u32()};
        trees.emplace_back(Punct{ch, (tag & 4) ? Spacing::Joint : Spacing::Alone, span});
        break;
      }
      default: {
        Span span;
        std::string text;
        if (!read_text_token(r, tag, span, text)) return std::nullopt;
        trees.emplace_back(Literal{std::move(text), span});
        break;
      }
    }
  }
  if (!r.at_end()) return std::nullopt;
  return result;
}

}  // namespace vakto
