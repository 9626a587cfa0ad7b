// Colours and rich text as language tables and content write them.
#include "engine/render/color.h"
#include "engine/render/text.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text = fuzz::Text(data, size);
  if (auto colour = engine::Color::Parse(text)) {
    for (int i = 0; i < 4; ++i) (void)colour->Byte(i);
  }
  std::size_t letters = 0;
  for (const engine::TextSpan& span : engine::ParseRichText(text, engine::Color::White(), 24, true)) {
    letters += span.text.size();
  }
  // Tags only ever take text away.
  if (letters > text.size()) __builtin_trap();
  auto plain = engine::ParseRichText(text, engine::Color::White(), 24, false);
  if (plain.size() > 1 || (plain.size() == 1 && plain[0].text != text)) __builtin_trap();
  return 0;
}
