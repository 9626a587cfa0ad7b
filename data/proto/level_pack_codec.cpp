#include "data/proto/level_pack_codec.h"

#include <nettle/base64.h>
#include <nettle/blowfish.h>
#include <nettle/cbc.h>

#include <algorithm>
#include <array>
#include <cstring>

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

LevelPackDecodeResult LevelPackCodec::Decode(std::string_view base64Text) const {
  LevelPackDecodeResult result;
  if (!IsValid()) {
    result.error = error_;
    return result;
  }
  std::vector<std::uint8_t> cipherBytes;
  if (!Base64Decode(base64Text, cipherBytes)) {
    result.error = "the pack is not Base64 text";
    return result;
  }
  if (cipherBytes.empty()) {
    result.error = "the pack is empty";
    return result;
  }
  if (cipherBytes.size() % kBlockSize != 0) {
    result.error = "the pack is not a whole number of 8-byte blocks (" +
                   std::to_string(cipherBytes.size()) + " bytes)";
    return result;
  }
  std::vector<std::uint8_t> plain = DecryptBlocks(cipherBytes);
  std::string_view plainView(reinterpret_cast<const char*>(plain.data()), plain.size());
  if (!engine::utf8::IsValid(plainView)) {
    result.error = "the deciphered pack is not UTF-8 text (wrong key or damaged pack)";
    return result;
  }
  result.text.reserve(plain.size());
  for (char c : plainView) {
    if (c != '\0') result.text.push_back(c);
  }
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
  out.assign(BASE64_DECODE_LENGTH(text.size()) + 1, 0);
  base64_decode_ctx ctx;
  base64_decode_init(&ctx);
  std::size_t length = out.size();
  if (!base64_decode_update(&ctx, &length, out.data(), text.size(), text.data())) {
    out.clear();
    return false;
  }
  if (!base64_decode_final(&ctx)) {
    out.clear();
    return false;
  }
  out.resize(length);
  return true;
}

std::string Base64Encode(const std::uint8_t* data, std::size_t length) {
  std::string out(BASE64_ENCODE_RAW_LENGTH(length), '\0');
  base64_encode_raw(out.data(), length, data);
  return out;
}
