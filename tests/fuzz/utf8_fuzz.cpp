// UTF-8 from outside (texts of packs, tables and replies): the check, the decoder and the
// boundary walk agree with each other, and valid text encodes back to itself.
#include <string>

#include "engine/base/utf8.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text = fuzz::Text(data, size);
  std::vector<char32_t> decoded = engine::utf8::Decode(text);
  if (engine::utf8::IsValid(text)) {
    std::string encoded;
    for (char32_t code : decoded) engine::utf8::Append(encoded, code);
    if (encoded != text) __builtin_trap();
    // Walking back by boundaries visits one step per code point.
    std::size_t end = text.size();
    std::size_t steps = 0;
    while (end > 0) {
      std::size_t previous = engine::utf8::PreviousBoundary(text, end);
      if (previous >= end) __builtin_trap();
      end = previous;
      ++steps;
    }
    if (steps != decoded.size()) __builtin_trap();
  }
  for (std::size_t at = 0; at < text.size();) {
    std::size_t length = engine::utf8::SequenceLength(text.substr(at));
    if (length == 0 || length > 4) break;
    at += length;
  }
  return 0;
}
