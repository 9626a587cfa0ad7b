// A level pack as downloaded or shipped: Base64 of the enciphered text. The input is decoded as
// a pack, and also taken as a plain text that is encoded and decoded back.
#include <algorithm>
#include <string>

#include "data/proto/level_pack_codec.h"
#include "engine/base/utf8.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const LevelPackCodec codec("Fuzz level key", "fuzz-iv!");
  std::string_view text = fuzz::Text(data, size);
  LevelPackDecodeResult pack = codec.Decode(text);
  if (pack.ok && pack.text.find('\0') != std::string::npos) __builtin_trap();

  LevelPackDecodeResult back = codec.Decode(codec.Encode(text));
  std::string expected(text);
  std::erase(expected, '\0');
  bool shouldRead = !text.empty() && engine::utf8::IsValid(text);
  if (shouldRead && (!back.ok || back.text != expected)) __builtin_trap();
  if (back.ok && back.text != expected) __builtin_trap();
  return 0;
}
