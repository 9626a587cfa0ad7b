// A tangram chapter as a section pack or a tools' chapter file: read by the game's reader and
// by the tools' reader. Every level the game accepts is built, judged at its solution place and
// written back; the text written reads back to the same level.
#include <string>

#include "games/shapes/tangram/model/tangram_game.h"
#include "games/shapes/tangram/model/tangram_generator.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::QuietLog();
  const std::string_view text = fuzz::Text(data, size);
  std::vector<std::string> errors;
  std::optional<Tangram::ParsedChapter> chapter = Tangram::ParseChapter(text, &errors);
  std::string why;
  std::optional<Tangram::TangramChapterData> file = Tangram::ReadChapterFile(text, &why);
  // The tools' reader is the stricter about shapes: what it reads, the game reads too.
  if (file && !chapter) __builtin_trap();
  if (!chapter) return 0;
  for (const auto& level : chapter->levels) {
    if (!level) continue;
    if (!Tangram::CheckLevel(*level).empty()) __builtin_trap();
    (void)Tangram::TangramLevelGenerator::CheckTiling(*level);
    Tangram::RandomSource random(1);
    Tangram::TangramGame game(random);
    game.area = Tangram::TangramAreaUtils({{0, 2, 0}, 10, 10}, {{0, -6.5f, 0}, 10, 4}, {5.6f, 10, 0});
    game.init(*level, 0, false);
    game.hint();
    Tangram::TangramChapterData one{0, {*level}};
    std::optional<Tangram::ParsedChapter> back = Tangram::ParseChapter(Tangram::WriteChapter(one), nullptr);
    if (!back || back->levels.size() != 1 || !back->levels[0] || !back->levels[0]->SameStored(*level)) __builtin_trap();
  }
  return 0;
}
