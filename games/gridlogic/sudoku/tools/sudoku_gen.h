// SudokuGen: the sudoku puzzle generator tool, the scene "SudokuGen" (opened with --scene). One
// button makes a full board, one digs it into a puzzle with the number of empty cells typed in
// (one solution kept), one appends the puzzle as a level line to the tool's file in the data
// folder. The file is written through a temporary file and a rename; a file that does not read
// as level lines is kept aside under another name and a fresh one started.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "games/gridlogic/sudoku/model/sudoku_level.h"

namespace engine {
class InputField;
class Object;
class UIText;
}  // namespace engine

class SudokuGen : public engine::Component {
 public:
  static constexpr const char* kSceneName = "SudokuGen";
  // The tool's file in the data folder (the sliding-block editor writes another one).
  static constexpr const char* kLevelFile = "Sudoku_levels/sudoku_data.txt";
  // Attempts of one dig from the tool, kept short so the tool answers at once.
  static constexpr int kAttempts = 20000;

  static void Build();

  engine::Object* Grid = nullptr;
  engine::InputField* emptyCellCount = nullptr;
  engine::UIText* toast = nullptr;
  std::array<engine::UIText*, Sudoku::kCells> cellCache{};

  void genEnd();
  void genStart();
  void save();
  void ShowBoard(const Sudoku::SudokuGrid& board);

  const std::optional<Sudoku::SudokuGrid>& end() const { return end_; }
  const std::optional<Sudoku::SudokuGrid>& start() const { return start_; }

  // Appends `line` to the text of the tool's file; when `existing` does not read as level
  // lines, `setAside` is set and the result starts afresh.
  static std::string AppendLine(const std::optional<std::string>& existing, const std::string& line, bool& setAside);

 private:
  void ShowToast(const std::string& text);
  std::optional<Sudoku::SudokuGrid> end_;
  std::optional<Sudoku::SudokuGrid> start_;
};
