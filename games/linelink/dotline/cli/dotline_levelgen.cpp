// dotline_levelgen: dot-line levels from a fixed seed, made by the authoring board of the game's
// model: random starting lines, then random hooks (and, in Puzzle mode, switches) as an author
// would drag them; the final figure is the target and the moves are the hints. Every level is
// replayed by the game's rules, and played through pointer frames on the game's screen layout
// (a line that a press cannot single out is no fair move), before it is written.
//
//   dotline_levelgen --section N [--count 30] [--seed 1] --out FILE
//
// Levels of a section cycle through the modes Classic, Mirror, Puzzle; the section sets how
// many lines and moves a level has.
#include <cstdio>
#include <string>

#include "games/kit/cli/cli_args.h"
#include "games/linelink/dotline/model/dotline_autoplay.h"
#include "games/linelink/dotline/model/dotline_game.h"
#include "games/linelink/dotline/model/dotline_generator.h"

namespace {

// Replays the hints from the level's start with the game's rules: true when they win it.
bool Replays(const DotLine::DotLineLevel& level) {
  DotLine::DotLineGame game;
  bool won = false;
  game.gameSuccessEvent = [&] { won = true; };
  game.SetLevelData(level);
  if (game.CheckWin()) return false;  // won before any move
  game.ShowGameHint();
  for (int guard = 0; guard < 64 && game.IsUsingHint() && game.ShownHint(); ++guard) {
    const DotLine::DotLineStep step = *game.ShownHint();
    if (step.IsEmpty()) {
      game.HandleDoubleTap();
    } else if (!game.TryHook(*step.pointPair, *step.point)) {
      return false;
    }
  }
  return won;
}

}  // namespace

int main(int argc, char** argv) {
  kit::cli::Args args("dotline_levelgen", "Dot-line levels of one section from a fixed seed.");
  args.Int("section", 0, 1, 4, "section", true);
  args.Int("count", 30, 1, 50, "levels");
  args.Int("seed", 1, 0, 0x7fffffffL, "random seed");
  args.Text("out", "", "level-list file", true);
  if (!args.Parse(argc, argv)) return args.Fail();
  const long section = args.GetInt("section"), count = args.GetInt("count"), seed = args.GetInt("seed");
  const std::string& out = args.GetText("out");

  std::mt19937 rng(static_cast<std::uint32_t>(seed));
  const DotLine::BoardLayout layout = DotLine::GameScreenLayout();
  std::vector<DotLine::DotLineLevel> levels;
  for (long i = 0; i < count; ++i) {
    DotLine::GenerateOptions options;
    options.mode = static_cast<DotLine::DotLineMode>(i % 3);
    // The first level of each mode in the first section is its guide: one line, few moves.
    const bool guide = section == 1 && i < 3;
    const int step = static_cast<int>(i / 10);  // a little harder through the section
    options.startLines = guide ? 1 : std::min(3, static_cast<int>(section + 1) / 2 + (step > 1 ? 1 : 0));
    options.moves = guide ? (options.mode == DotLine::DotLineMode::Classic ? 3 : 2)
                          : static_cast<int>(section) + 1 + step;
    if (options.mode != DotLine::DotLineMode::Classic && !guide) options.moves = std::max(2, options.moves - 1);
    std::optional<DotLine::DotLineLevel> level;
    for (int attempt = 0; attempt < 20 && !level; ++attempt) {
      level = DotLine::GenerateLevel(options, rng);
      if (level && (!Replays(*level) || !DotLine::PlayLevelByTouch(*level, layout))) level.reset();
    }
    if (!level) {
      std::fprintf(stderr, "dotline_levelgen: no level %ld of section %ld\n", i, section);
      return 1;
    }
    levels.push_back(*level);
  }
  std::string error;
  if (!kit::cli::WriteOutput(out, DotLine::WriteLevelList(levels), error)) {
    std::fprintf(stderr, "dotline_levelgen: %s\n", error.c_str());
    return 1;
  }
  std::printf("%zu levels written to %s\n", levels.size(), out.c_str());
  return 0;
}
