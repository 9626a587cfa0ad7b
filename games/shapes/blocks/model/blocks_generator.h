// The block-fitting random level generator: one of eleven board shapes on the 9 x 9 grid, cut
// into the wanted number of 4-connected pieces by splitting the largest piece again and again.
// Its passes are bounded: a count the board cannot reach makes it give up and say so.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "games/kit/model/random.h"
#include "games/shapes/blocks/model/blocks_level.h"

namespace Blocks {

inline constexpr int kShapeCount = 11;
inline constexpr int kRandomShape = -1;
inline constexpr int kBatchSize = 50;

class BlocksLevelGenerator {
 public:
  struct Batch {
    std::vector<BlocksLevelData> levels;
    // Set when the generator gave up before the batch was full: why.
    std::string gaveUp;
  };

  // `log` receives the progress lines (the grids between the steps of a pass); none by default.
  explicit BlocksLevelGenerator(kit::Random& random, int cellCount = kDefaultCellCount,
                                std::function<void(const std::string&)> log = {});

  // `count` levels (a batch of 50 by default) of `spliteCount` pieces on `shapeIndex` (0 to 10,
  // or -1 for a shape drawn per level).
  Batch generate(int spliteCount, int shapeIndex, int count = kBatchSize);
  // One level with the stored settings; nullopt when its passes ran out (see LastError).
  std::optional<BlocksLevelData> generate();
  const std::string& LastError() const { return lastError_; }

  // The board of a shape: STATUS_TAKED_START on board cells, STATUS_NO_CELL elsewhere. A shape
  // outside 0 to 10, or any shape on a side other than 9, is the full square.
  static CellGrid BoardShape(int shapeIndex, int cellCount);

  int spliteCount = 4;
  int oriShap = 0;
  // The passes one level may take before the generator gives up on it.
  int MaxPasses() const;

 private:
  // One split pass; false when it made no progress.
  bool splitLargestPiece();
  int findLargestPiece() const;
  void replaceCellNumber(int from, int to);
  CellIndex pickStartCell() const;
  int countFreeCells() const;
  int countPieceCells(int piece) const;
  int growPiece(int row, int column, int budget, int fill);
  std::vector<int> getFreeDirections(int row, int column) const;
  void fillCells();
  std::optional<CellIndex> findFirstFreeCell() const;
  void mergePieces(int first, int last);
  std::vector<int> getNeighbourPieces(int piece) const;
  void logCells() const;
  void Log(const std::string& line) const;
  bool IsFree(int row, int column) const;

  kit::Random& random_;
  int n_;
  std::function<void(const std::string&)> log_;
  CellGrid cellsStatus_;
  int currentTakedIndex_ = 0;
  std::string lastError_;
};

}  // namespace Blocks
