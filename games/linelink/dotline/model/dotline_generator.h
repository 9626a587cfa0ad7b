// The authoring board of dot-line levels: lines are added by clicking two dots, the starting
// position is stored, the level is solved by dragging lines as a player would, and the final
// figure with the moves becomes a level. `GenerateLevel` plays the author's part with a seeded
// random source, for the command-line tool.
#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "games/linelink/dotline/model/dotline_board.h"

namespace DotLine {

enum class EditOption { AddLine = 0, DeleteDot = 1, DeleteLine = 2 };

class DotLineLevelGenerator : public DotLineBoard {
 public:
  using DotLineBoard::DotLineBoard;

  // The toasts of the authoring scene.
  static inline const std::string kCrossing = "不能有交叉或者重叠的线";
  static inline const std::string kNoLines = "没有点线数据";
  static inline const std::string kNoFigure = "没有图形数据";
  static inline const std::string kNoHints = "没有提示数据";
  static inline const std::string kSaved = "保存成功";

  EditOption optionMode = EditOption::AddLine;
  std::optional<Point> startPoint;
  std::optional<std::vector<int>> linePoints;
  std::optional<std::vector<int>> extraLinePoints;

  void SetModeFromDropdown(int value);
  // A right click on a dot cell.
  void AddLinePoint(const Point& cell);
  bool HasCrossingLines() const;
  bool HasOverlappingLines() const;
  // Each returns the toast to show, empty for none.
  std::string SaveDotLine();
  std::string RestoreDotLine();
  // Appends the level to `file` when every check passes.
  std::string SaveLevel(std::vector<DotLineLevel>& file);
  void ClearLevel();
  std::vector<DotLineHint> GetUserStepAsHint() const;
};

struct GenerateOptions {
  DotLineMode mode = DotLineMode::Classic;
  int startLines = 2;  // per set
  int moves = 3;       // hooks (switches in Puzzle mode come on top)
  int maxSpan = 2;     // the largest coordinate difference of a starting line
  int tries = 200;
};

// A level made by random authoring moves, or none when the tries ran out.
std::optional<DotLineLevel> GenerateLevel(const GenerateOptions& options, std::mt19937& rng, int cellSize = kDefaultCellSize);

}  // namespace DotLine
