// How the command-line level tool makes a chapter: levels from few large pieces to many small
// ones, with obstacles taken from the cut pieces, each level generated, checked to tile the
// grid, and the chapter picked through the selector's model.
#pragma once

#include <optional>
#include <string>

#include "games/shapes/tangram/model/tangram_generator.h"

namespace Tangram {

struct ChapterPlan {
  int chapterIndex = 1;
  int count = 50;
  // Pieces the player places, from the first level to the last (a ramp).
  int minPieces = 3;
  int maxPieces = 6;
  // Obstacles, likewise.
  int minObstacles = 0;
  int maxObstacles = 0;
  int cellCount = OLD_CELL_COUNT;
  // Tries per level before the chapter is given up.
  int attemptsPerLevel = 1000;
};

struct ChapterResult {
  std::optional<TangramChapterData> chapter;
  // Why it was given up: which level, after how many tries.
  std::string error;
  TangramLevelGenerator::Report report;
};

// The pieces and obstacles of level i of the plan.
int PlannedPieces(const ChapterPlan& plan, int i);
int PlannedObstacles(const ChapterPlan& plan, int i);

// Generates the chapter from the random source. A chapter of 50 or 100 levels is picked through
// the selector's model (every level ticked, saved in list order); other counts are written as
// generated.
ChapterResult MakeChapter(const ChapterPlan& plan, RandomSource& random);

}  // namespace Tangram
