// The level-pack encoding: Blowfish-CBC against published vectors, Base64, NUL removal and the
// refusals of damaged packs.
#include "data/proto/level_pack_codec.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Takes two digits per step, so "FEDC" gives the bytes 0xFE and 0xDC. The bound i + 1 < size
// leaves out an odd last digit, and empty input gives an empty vector. A pair that does not start
// with a hex digit makes std::stoi throw, which fails the test.
std::vector<std::uint8_t> FromHex(std::string_view hex) {
  std::vector<std::uint8_t> out;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    out.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  }
  return out;
}

// Copies by length, so zero bytes and bytes above 0x7F reach the codec's string parameters
// unchanged.
std::string AsText(const std::vector<std::uint8_t>& bytes) {
  return std::string(bytes.begin(), bytes.end());
}

// 16 bytes, within the 8 to 56 a key may have; the IV below has exactly the 8 bytes of one block.
const std::string kKey = "Test key 123456!";
const std::string kIv = "8byte iv";

// The CBC vector of the reference Blowfish test set: a 16-byte key, the IV FEDCBA9876543210
// and the 29-byte text "7654321 Now is the time for " with its NUL, zero padded to 32 bytes.
TEST(LevelPackCodec, MatchesThePublishedCbcVector) {
  std::string key = AsText(FromHex("0123456789ABCDEFF0E1D2C3B4A59687"));
  std::string iv = AsText(FromHex("FEDCBA9876543210"));
  LevelPackCodec codec(key, iv);
  ASSERT_TRUE(codec.IsValid());
  // The text is 28 bytes long, so four zero bytes fill it up to 32, four whole blocks.
  // EncryptBlocks and DecryptBlocks work on whole blocks and leave these zeros in place.
  std::vector<std::uint8_t> plain = FromHex(
      "37363534333231204E6F77206973207468652074696D6520666F722000000000");
  std::vector<std::uint8_t> expected = FromHex(
      "6B77B4D63006DEE605B156E27403979358DEB9E7154616D959F1652BD5FF92CC");
  EXPECT_EQ(codec.EncryptBlocks(plain), expected);
  EXPECT_EQ(codec.DecryptBlocks(expected), plain);

  // Encode pads with zero bytes exactly as the vector does; Decode drops the padding again.
  std::string text = "7654321 Now is the time for ";
  // Encode gets the 28 bytes without the NUL and has to reach the same 32 by its own padding.
  std::string encoded = codec.Encode(text);
  EXPECT_EQ(encoded, Base64Encode(expected.data(), expected.size()));
  LevelPackDecodeResult decoded = codec.Decode(encoded);
  ASSERT_TRUE(decoded.ok) << decoded.error;
  EXPECT_EQ(decoded.text, text);
}

// Single-block vectors of the reference set; with a zero IV, CBC of one block is the cipher.
TEST(LevelPackCodec, MatchesPublishedSingleBlockVectors) {
  struct Case {
    const char* key;
    const char* plain;
    const char* cipher;
  };
  const Case cases[] = {
      {"0000000000000000", "0000000000000000", "4EF997456198DD78"},
      {"FFFFFFFFFFFFFFFF", "FFFFFFFFFFFFFFFF", "51866FD5B85ECB8A"},
      {"3000000000000000", "1000000000000001", "7D856F9A613063F2"},
      {"0123456789ABCDEF", "1111111111111111", "61F9C3802281B096"},
      {"FEDCBA9876543210", "0123456789ABCDEF", "0ACEAB0FC6A0A28D"},
  };
  for (const Case& c : cases) {
    // Keys of 16 hex digits are 8 bytes long, so these rows also show the shortest key length
    // being accepted.
    LevelPackCodec codec(AsText(FromHex(c.key)), std::string(8, '\0'));
    ASSERT_TRUE(codec.IsValid());
    EXPECT_EQ(codec.EncryptBlocks(FromHex(c.plain)), FromHex(c.cipher)) << c.key;
    EXPECT_EQ(codec.DecryptBlocks(FromHex(c.cipher)), FromHex(c.plain)) << c.key;
  }
}

TEST(LevelPackCodec, RoundTripsUtf8TextOfEveryPaddingLength) {
  LevelPackCodec codec(kKey, kIv);
  std::string text = "{\"list\":[\"数独\",\"Ünïcödé\"]}";
  // The text is 33 bytes in UTF-8, so 0 to 8 extra bytes give lengths 33 to 41. That covers every
  // remainder modulo 8, including the exact fit of 40 bytes at extra = 7.
  for (std::size_t extra = 0; extra < 9; ++extra) {
    std::string plain = text + std::string(extra, 'x');
    LevelPackDecodeResult decoded = codec.Decode(codec.Encode(plain));
    ASSERT_TRUE(decoded.ok) << decoded.error;
    EXPECT_EQ(decoded.text, plain);
  }
}

TEST(LevelPackCodec, RemovesEveryNulNotOnlyThePadding) {
  LevelPackCodec codec(kKey, kIv);
  // The length 6 is needed: built from the literal alone, the string would end at the first NUL
  // and hold just "a".
  std::string plain("a\0b\0\0c", 6);
  LevelPackDecodeResult decoded = codec.Decode(codec.Encode(plain));
  ASSERT_TRUE(decoded.ok);
  // Six bytes went in and three come out, so text with NULs inside does not survive a round trip
  // unchanged.
  EXPECT_EQ(decoded.text, "abc");
}

TEST(LevelPackCodec, AcceptsBase64BrokenIntoLines) {
  LevelPackCodec codec(kKey, kIv);
  std::string encoded = codec.Encode("line one\nline two\nline three");
  // The break after 10 characters falls inside the third group of four, so line ends must not
  // count as Base64 characters when groups are formed.
  std::string wrapped = encoded.substr(0, 10) + "\r\n" + encoded.substr(10) + "\n";
  LevelPackDecodeResult decoded = codec.Decode(wrapped);
  ASSERT_TRUE(decoded.ok) << decoded.error;
  EXPECT_EQ(decoded.text, "line one\nline two\nline three");
}

TEST(LevelPackCodec, RefusesDamagedPacksWithAReason) {
  LevelPackCodec codec(kKey, kIv);
  // 33 bytes pad to 40 and encode to 56 characters. Cutting off 3 leaves 53, which is no multiple
  // of four.
  std::string good = codec.Encode("some level text that spans blocks");
  // Encodes to well-formed Base64, so the refusal has to come from the block length, not from the
  // Base64 step.
  std::vector<std::uint8_t> sevenBytes(7, 1);
  // This key has a valid length, so decryption itself runs. What gives the wrong key away is that
  // the resulting bytes are not UTF-8.
  LevelPackCodec otherKey("Another key here", kIv);
  struct Case {
    const char* name;
    std::string pack;
    const char* reason;
  };
  const Case cases[] = {
      {"not Base64", "@@@ not base64 @@@", "not Base64"},
      {"truncated Base64", good.substr(0, good.size() - 3), "Base64"},
      {"empty", "", "empty"},
      {"wrong block length", Base64Encode(sevenBytes.data(), sevenBytes.size()), "8-byte blocks"},
      {"wrong key", otherKey.Encode("some level text that spans blocks"), "not UTF-8"},
  };
  for (const Case& c : cases) {
    LevelPackDecodeResult decoded = codec.Decode(c.pack);
    EXPECT_FALSE(decoded.ok) << c.name;
    // A refused pack must hand out no partial text, whichever step refused it.
    EXPECT_TRUE(decoded.text.empty()) << c.name;
    // Looks for a fragment, so the wording around it may change as long as the reason stays in the
    // message.
    EXPECT_NE(decoded.error.find(c.reason), std::string::npos) << c.name << ": " << decoded.error;
  }
}

TEST(LevelPackCodec, RefusesAKeyOrIvTheCipherCannotTake) {
  // 5 and 57 bytes lie on either side of the accepted key lengths; the 7-byte IV below and the
  // 9-byte one after it do the same for the IV.
  EXPECT_FALSE(LevelPackCodec("short", kIv).IsValid());
  EXPECT_FALSE(LevelPackCodec(std::string(57, 'k'), kIv).IsValid());
  EXPECT_FALSE(LevelPackCodec(kKey, "seven77").IsValid());
  LevelPackCodec bad(kKey, "nine-byte");
  // An invalid codec returns an empty string from Encode, so a caller has to check IsValid to tell
  // why.
  EXPECT_EQ(bad.Encode("x"), "");
  // Twelve characters with one "=" decode to 8 bytes, a whole block. The pack's own shape is
  // therefore fine and the error has to name the IV.
  LevelPackDecodeResult decoded = bad.Decode("AAAAAAAAAAA=");
  EXPECT_FALSE(decoded.ok);
  EXPECT_NE(decoded.error.find("IV"), std::string::npos);
}

}  // namespace
