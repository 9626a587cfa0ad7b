// The encoding of level packs: UTF-8 text, padded with zero bytes to whole 8-byte blocks,
// enciphered with Blowfish in CBC mode, written as Base64 text.
//
// The content packer encodes with it and the content store decodes with it, so both sides
// always agree on the format. The key and IV are configuration (the launcher configuration
// holds them); this code never logs them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The result of decoding a level pack: the text, or why there is none.
struct LevelPackDecodeResult {
  bool ok = false;
  std::string text;   // the plain text with every NUL character removed (when ok)
  std::string error;  // a short reason for the log (when not ok)
};

class LevelPackCodec {
 public:
  static constexpr std::size_t kBlockSize = 8;

  // `key` and `iv` are the bytes of the key and IV texts. A key that the cipher cannot take
  // (shorter than 8 or longer than 56 bytes) or an IV that is not 8 bytes leaves the codec
  // unusable: IsValid() is false and every call fails with a clear reason.
  LevelPackCodec(std::string_view key, std::string_view iv);
  ~LevelPackCodec();
  LevelPackCodec(const LevelPackCodec&) = delete;
  LevelPackCodec& operator=(const LevelPackCodec&) = delete;
  LevelPackCodec(LevelPackCodec&&) noexcept;
  LevelPackCodec& operator=(LevelPackCodec&&) noexcept;

  bool IsValid() const { return error_.empty(); }
  // Why the codec is unusable; empty when it is valid.
  const std::string& ConfigError() const { return error_; }

  // Base64 -> Blowfish-CBC -> UTF-8 -> NULs removed. Fails on text that is not Base64, on a
  // ciphertext that is empty or not a whole number of blocks, and on plain bytes that are not
  // UTF-8.
  LevelPackDecodeResult Decode(std::string_view base64Text) const;

  // The inverse: zero padding to whole blocks, Blowfish-CBC, Base64 on one line. Returns the
  // empty text when the codec is not valid.
  std::string Encode(std::string_view plainText) const;

  // Raw CBC over whole blocks, for tests against published vectors. `data` must be a whole
  // number of blocks; otherwise the result is empty.
  std::vector<std::uint8_t> EncryptBlocks(const std::vector<std::uint8_t>& data) const;
  std::vector<std::uint8_t> DecryptBlocks(const std::vector<std::uint8_t>& data) const;

 private:
  struct Cipher;
  std::unique_ptr<Cipher> cipher_;
  std::string error_;
};

// Base64 helpers over nettle. Decoding skips white space and fails on any other character
// outside the alphabet or on bad padding.
bool Base64Decode(std::string_view text, std::vector<std::uint8_t>& out);
std::string Base64Encode(const std::uint8_t* data, std::size_t length);
