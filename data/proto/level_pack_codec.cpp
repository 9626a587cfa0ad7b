#include "data/proto/level_pack_codec.h"

#include <nettle/base64.h>
#include <nettle/blowfish.h>
#include <nettle/cbc.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

#include "engine/base/utf8.h"

struct LevelPackCodec::Cipher {
  blowfish_ctx ctx;
  std::array<std::uint8_t, kBlockSize> iv;
};

LevelPackCodec::LevelPackCodec(std::string_view key, std::string_view iv)
    : cipher_(std::make_unique<Cipher>()) {
  if (key.size() < BLOWFISH_MIN_KEY_SIZE || key.size() > BLOWFISH_MAX_KEY_SIZE) {
    error_ = "the level-pack key must be 8 to 56 bytes long";
    return;
  }
  if (iv.size() != kBlockSize) {
    error_ = "the level-pack IV must be 8 bytes long";
    return;
  }
  // A weak key (one with repeated S-box entries) is still a working key; nettle only reports
  // it, and packs made with it must still decode.
  blowfish_set_key(&cipher_->ctx, key.size(), reinterpret_cast<const std::uint8_t*>(key.data()));
  std::memcpy(cipher_->iv.data(), iv.data(), kBlockSize);
}

LevelPackCodec::~LevelPackCodec() = default;
LevelPackCodec::LevelPackCodec(LevelPackCodec&&) noexcept = default;
LevelPackCodec& LevelPackCodec::operator=(LevelPackCodec&&) noexcept = default;

std::vector<std::uint8_t> LevelPackCodec::EncryptBlocks(const std::vector<std::uint8_t>& data) const {
  if (!IsValid() || data.empty() || data.size() % kBlockSize != 0) return {};
  std::vector<std::uint8_t> out(data.size());
  auto iv = cipher_->iv;  // CBC advances the IV in place; the configured one must stay.
  cbc_encrypt(&cipher_->ctx, reinterpret_cast<nettle_cipher_func*>(blowfish_encrypt), kBlockSize,
              iv.data(), data.size(), out.data(), data.data());
  return out;
}

std::vector<std::uint8_t> LevelPackCodec::DecryptBlocks(const std::vector<std::uint8_t>& data) const {
  if (!IsValid() || data.empty() || data.size() % kBlockSize != 0) return {};
  std::vector<std::uint8_t> out(data.size());
  auto iv = cipher_->iv;
  cbc_decrypt(&cipher_->ctx, reinterpret_cast<nettle_cipher_func*>(blowfish_decrypt), kBlockSize,
              iv.data(), data.size(), out.data(), data.data());
  return out;
}

namespace {

// The value of each character of the standard Base64 alphabet; -1 for every other byte.
constexpr std::array<std::int8_t, 256> kBase64Values = [] {
  std::array<std::int8_t, 256> values{};
  values.fill(-1);
  const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  for (int i = 0; i < 64; ++i) values[static_cast<unsigned char>(alphabet[i])] = static_cast<std::int8_t>(i);
  return values;
}();

// Decodes Base64 into `out` (room for BASE64_DECODE_LENGTH(size) bytes) and answers the byte
// count, or none for text nettle refuses. Groups of four alphabet characters are decoded here
// (a level pack is one line of them); from the first group holding anything else (white
// space, padding, a bad byte) nettle decodes the rest. A group boundary leaves no bits over,
// so nettle starting there reads exactly as it would have read the whole text.
std::optional<std::size_t> DecodeBase64(std::string_view text, std::uint8_t* out) {
  const auto* in = reinterpret_cast<const unsigned char*>(text.data());
  std::size_t read = 0;
  std::size_t written = 0;
  while (text.size() - read >= 4) {
    const int a = kBase64Values[in[read]];
    const int b = kBase64Values[in[read + 1]];
    const int c = kBase64Values[in[read + 2]];
    const int d = kBase64Values[in[read + 3]];
    if ((a | b | c | d) < 0) break;
    const std::uint32_t group = static_cast<std::uint32_t>(a) << 18 | static_cast<std::uint32_t>(b) << 12 |
                                static_cast<std::uint32_t>(c) << 6 | static_cast<std::uint32_t>(d);
    out[written] = static_cast<std::uint8_t>(group >> 16);
    out[written + 1] = static_cast<std::uint8_t>(group >> 8);
    out[written + 2] = static_cast<std::uint8_t>(group);
    read += 4;
    written += 3;
  }
  base64_decode_ctx ctx;
  base64_decode_init(&ctx);
  std::size_t rest = BASE64_DECODE_LENGTH(text.size() - read);
  if (!base64_decode_update(&ctx, &rest, out + written, text.size() - read, text.data() + read) ||
      !base64_decode_final(&ctx)) {
    return std::nullopt;
  }
  return written + rest;
}

// Checks that `text[0, size)` is UTF-8 and moves it down over its NUL characters in the same
// pass; answers the length left, or none when the bytes are not UTF-8. Runs of eight ASCII
// bytes without a NUL (most of a level pack) are moved whole.
std::optional<std::size_t> KeepUtf8WithoutNuls(char* text, std::size_t size) {
  std::size_t read = 0;
  std::size_t write = 0;
  while (read < size) {
    if (size - read >= 8) {
      std::uint64_t word;
      std::memcpy(&word, text + read, 8);
      constexpr std::uint64_t kLow = 0x0101010101010101ULL;
      constexpr std::uint64_t kHigh = 0x8080808080808080ULL;
      // No byte with its top bit set and no zero byte.
      if ((word & kHigh) == 0 && ((word - kLow) & ~word & kHigh) == 0) {
        if (write != read) std::memcpy(text + write, &word, 8);
        read += 8;
        write += 8;
        continue;
      }
    }
    const unsigned char lead = static_cast<unsigned char>(text[read]);
    if (lead == 0) {
      ++read;
      continue;
    }
    std::size_t length = 1;
    if (lead >= 0x80) {
      length = engine::utf8::SequenceLength(std::string_view(text + read, size - read));
      if (length == 0) return std::nullopt;
    }
    if (write != read) std::memmove(text + write, text + read, length);
    read += length;
    write += length;
  }
  return write;
}

}  // namespace

LevelPackDecodeResult LevelPackCodec::Decode(std::string_view base64Text) const {
  LevelPackDecodeResult result;
  if (!IsValid()) {
    result.error = error_;
    return result;
  }
  // One buffer from start to end: the Base64 is decoded into the result's text, deciphered
  // there in place, and checked and freed of its NULs in one pass.
  std::string& text = result.text;
  text.resize(BASE64_DECODE_LENGTH(base64Text.size()) + 1);
  auto* bytes = reinterpret_cast<std::uint8_t*>(text.data());
  const std::optional<std::size_t> decoded = DecodeBase64(base64Text, bytes);
  if (!decoded) {
    text.clear();
    result.error = "the pack is not Base64 text";
    return result;
  }
  const std::size_t length = *decoded;
  if (length == 0) {
    text.clear();
    result.error = "the pack is empty";
    return result;
  }
  if (length % kBlockSize != 0) {
    text.clear();
    result.error = "the pack is not a whole number of 8-byte blocks (" + std::to_string(length) + " bytes)";
    return result;
  }
  auto iv = cipher_->iv;
  cbc_decrypt(&cipher_->ctx, reinterpret_cast<nettle_cipher_func*>(blowfish_decrypt), kBlockSize, iv.data(), length,
              bytes, bytes);
  std::optional<std::size_t> kept = KeepUtf8WithoutNuls(text.data(), length);
  if (!kept) {
    text.clear();
    result.error = "the deciphered pack is not UTF-8 text (wrong key or damaged pack)";
    return result;
  }
  text.resize(*kept);
  result.ok = true;
  return result;
}

std::string LevelPackCodec::Encode(std::string_view plainText) const {
  if (!IsValid()) return {};
  std::size_t padded = (plainText.size() + kBlockSize - 1) / kBlockSize * kBlockSize;
  if (padded == 0) padded = kBlockSize;
  std::vector<std::uint8_t> data(padded, 0);
  std::memcpy(data.data(), plainText.data(), plainText.size());
  std::vector<std::uint8_t> cipherBytes = EncryptBlocks(data);
  return Base64Encode(cipherBytes.data(), cipherBytes.size());
}

bool Base64Decode(std::string_view text, std::vector<std::uint8_t>& out) {
  out.resize(BASE64_DECODE_LENGTH(text.size()) + 1);
  const std::optional<std::size_t> length = DecodeBase64(text, out.data());
  if (!length) {
    out.clear();
    return false;
  }
  out.resize(*length);
  return true;
}

std::string Base64Encode(const std::uint8_t* data, std::size_t length) {
  std::string out(BASE64_ENCODE_RAW_LENGTH(length), '\0');
  base64_encode_raw(out.data(), length, data);
  return out;
}
