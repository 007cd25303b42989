/*
 * Packs macro descriptions into a compressed binary record and reads them back. Encoding builds
 * the payload, compresses it and puts the header in front; decoding checks the header, inflates
 * the stream and walks the payload with `PayloadReader` in the order in which the fields were
 * written. A wrong length, or a payload that ends early or late, makes decoding return nothing,
 * never a partial list.
 */
#include "platform/host/metadata_record.h"

#include <zlib.h>

#include <cstring>

namespace vakto {

namespace {

constexpr char kMagic[4] = {'V', 'K', 'M', 'R'};

// Shifting writes the low byte first on every machine: 0x01020304 becomes 04 03 02 01.
void put_u32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(v >> (8 * i) & 0xff));
}

void put_text(std::string& out, const std::string& text) {
  put_u32(out, static_cast<uint32_t>(text.size()));
  out += text;
}

void put_texts(std::string& out, const std::vector<std::string>& texts) {
  put_u32(out, static_cast<uint32_t>(texts.size()));
  for (const std::string& t : texts) put_text(out, t);
}

uint32_t get_u32(const uint8_t* p) {
  return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

// Failure is sticky: once a read wants more bytes than remain, `ok_` stays false and later reads
// return zero or empty values without moving, so the caller can check once at the end.
class PayloadReader {
 public:
  explicit PayloadReader(const std::string& payload) : data_(payload) {}
  bool ok() const { return ok_; }
  bool at_end() const { return pos_ == data_.size(); }

  uint8_t byte() {
    if (!need(1)) return 0;
    return static_cast<uint8_t>(data_[pos_++]);
  }
  uint32_t u32() {
    if (!need(4)) return 0;
    uint32_t v = get_u32(reinterpret_cast<const uint8_t*>(data_.data() + pos_));
    pos_ += 4;
    return v;
  }
  std::string text() {
    uint32_t n = u32();
    if (!need(n)) return {};
    std::string t = data_.substr(pos_, n);
    pos_ += n;
    return t;
  }
  std::vector<std::string> texts() {
    uint32_t n = u32();
    std::vector<std::string> out;
    // Testing `ok_` ends the loop at the first failed read, however large the claimed count.
    for (uint32_t i = 0; i < n && ok_; ++i) out.push_back(text());
    return out;
  }

 private:
  bool need(size_t n) {
    // `pos_` never passes the end, so the subtraction cannot wrap.
    if (data_.size() - pos_ < n) ok_ = false;
    return ok_;
  }
  const std::string& data_;
  size_t pos_ = 0;
  bool ok_ = true;
};

}  // namespace

std::string encode_metadata_record(const std::vector<MacroMetadata>& macros) {
  std::string payload;
  put_u32(payload, static_cast<uint32_t>(macros.size()));
  for (const MacroMetadata& m : macros) {
    payload.push_back(static_cast<char>(m.kind));
    put_text(payload, m.name);
    put_texts(payload, m.helpers);
    put_texts(payload, m.doc);
  }
  // `compressed_size` goes in as the buffer's capacity and comes back as the stream's length.
  uLongf compressed_size = compressBound(payload.size());
  std::string compressed(compressed_size, '\0');
  compress2(reinterpret_cast<Bytef*>(compressed.data()), &compressed_size,
            reinterpret_cast<const Bytef*>(payload.data()), payload.size(), Z_BEST_COMPRESSION);
  compressed.resize(compressed_size);
  std::string record(kMagic, 4);
  put_u32(record, kMetadataFormatVersion);
  put_u32(record, static_cast<uint32_t>(compressed.size()));
  put_u32(record, static_cast<uint32_t>(payload.size()));
  return record + compressed;
}

std::optional<size_t> metadata_record_size(const uint8_t* record) {
  if (std::memcmp(record, kMagic, 4) != 0 || get_u32(record + 4) != kMetadataFormatVersion) return std::nullopt;
  // A stream of 100 bytes gives 116.
  return kMetadataHeaderSize + get_u32(record + 8);
}

std::optional<std::vector<MacroMetadata>> decode_metadata_record(const uint8_t* record, size_t size) {
  if (size < kMetadataHeaderSize) return std::nullopt;
  std::optional<size_t> total = metadata_record_size(record);
  if (!total || *total != size) return std::nullopt;
  std::string payload(get_u32(record + 12), '\0');
  uLongf payload_size = payload.size();
  // A stream that inflates to more than the header's payload length fails in `uncompress`; one
  // that inflates to less shows in `payload_size`.
  if (uncompress(reinterpret_cast<Bytef*>(payload.data()), &payload_size, record + kMetadataHeaderSize,
                 size - kMetadataHeaderSize) != Z_OK ||
      payload_size != payload.size())
    return std::nullopt;
  PayloadReader in(payload);
  uint32_t count = in.u32();
  // Checked before the vector is sized: a 20-byte payload claiming a million macros is refused
  // without allocating them.
  if (count > payload.size()) return std::nullopt;  // each macro takes bytes
  std::vector<MacroMetadata> macros(count);
  for (MacroMetadata& m : macros) {
    if (!in.ok()) break;
    m.kind = in.byte();
    m.name = in.text();
    m.helpers = in.texts();
    m.doc = in.texts();
  }
  if (!in.ok() || !in.at_end()) return std::nullopt;
  return macros;
}

}  // namespace vakto
