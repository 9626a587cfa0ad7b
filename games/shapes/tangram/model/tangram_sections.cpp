/*
 * Builds a chapter from a plan: it generates levels whose piece and obstacle counts rise along the
 * chapter, turns some cut pieces into obstacles and checks each tiling. Chapters of 50 or 100
 * levels then pass through the selector. One random source serves both the generator and the
 * obstacle draws, so changing the order of draws changes the levels that follow.
 */
#include "games/shapes/tangram/model/tangram_sections.h"

#include "games/shapes/tangram/model/tangram_selector.h"

namespace Tangram {

namespace {

// Splits the chapter into equal shares, one per value. From 3 to 5 over 10 levels, i = 0..3 gives
// 3, 4..6 gives 4 and 7..9 gives 5. i must stay below count, as i = 10 would give 6.
int Ramp(int from, int to, int i, int count) {
  if (count <= 1 || to <= from) return from;
  return from + (to - from + 1) * i / count;
}

}  // namespace

int PlannedPieces(const ChapterPlan& plan, int i) { return Ramp(plan.minPieces, plan.maxPieces, i, plan.count); }
int PlannedObstacles(const ChapterPlan& plan, int i) { return Ramp(plan.minObstacles, plan.maxObstacles, i, plan.count); }

ChapterResult MakeChapter(const ChapterPlan& plan, RandomSource& random) {
  ChapterResult result;
  TangramLevelGenerator generator(random, plan.cellCount);
  std::vector<LevelData> levels;
  for (int i = 0; i < plan.count; ++i) {
    const int pieces = PlannedPieces(plan, i);
    const int obstacles = PlannedObstacles(plan, i);
    std::optional<LevelData> level = generator.generateLevel(pieces + obstacles, plan.attemptsPerLevel, &result.report);
    if (!level) {
      result.error = "level " + std::to_string(i) + " of " + std::to_string(pieces + obstacles) + " pieces given up after " +
                     std::to_string(plan.attemptsPerLevel) + " tries";
      return result;
    }
    // The obstacles are cut pieces drawn at random; what is left is placed by the player.
    for (int k = 0; k < obstacles; ++k) {
      // Drawn from what remains, so no piece is taken twice. The piece must be copied before the
      // erase shifts the list.
      const std::size_t at = random.Index(level->pieces.size());
      level->obstaclePieces.push_back(level->pieces[at]);
      level->pieces.erase(level->pieces.begin() + static_cast<std::ptrdiff_t>(at));
    }
    if (std::string why = TangramLevelGenerator::CheckTiling(*level); !why.empty()) {
      result.error = "level " + std::to_string(i) + ": " + why;
      return result;
    }
    levels.push_back(std::move(*level));
  }
  // Other counts keep their levels in the order generated.
  if (plan.count != 50 && plan.count != 100) {
    result.chapter = TangramChapterData{plan.chapterIndex, std::move(levels)};
    return result;
  }
  TangramChapterFiles none{std::filesystem::path()};
  TangramLevelSelector selector(generator, none);
  // The levels must be in place before selecting, and ChapterOfSelected must follow the selection
  // it reads.
  selector.levels = std::move(levels);
  if (plan.count == 50) {
    selector.selectFront50();
  } else {
    selector.selectFront100();
  }
  result.chapter = selector.ChapterOfSelected(plan.chapterIndex);
  if (!result.chapter) result.error = "the selector refused the chapter";
  return result;
}

}  // namespace Tangram
