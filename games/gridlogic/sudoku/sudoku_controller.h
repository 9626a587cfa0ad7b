// SudokuController: the "Sudoku" scene's controller. It builds the 9 x 9 board of cell buttons
// from the level store's grid, lets the player select a cell and enter digits with the nine
// number buttons, colours the selection's row, column and box, marks duplicate digits, sweeps
// rows, columns and boxes that become complete, reveals one cell per hint, runs the guide's four
// steps on the guide level with the guide hand, and reports the solved puzzle through the shell.
#pragma once

#include <array>
#include <string>

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/render/color.h"
#include "frontend/shell/base_game_controller.h"
#include "games/gridlogic/sudoku/model/sudoku_play.h"

namespace engine {
class Button;
class Object;
class UIImage;
class UIText;
}  // namespace engine
class GuideHand;

class SudokuController : public BaseGameController {
 public:
  static constexpr const char* kHandTemplate = "Sudoku/Hand";
  static constexpr const char* kCellTemplate = "Sudoku/Cell";
  static constexpr float kCellSize = 112;
  // From the winning entry to LevelComplete.
  static constexpr float kWinSeconds = 0.8f;

  static SudokuController* Instance();

  // Set by the scene.
  engine::Object* group = nullptr;                  // the board's rectangle
  std::array<engine::Button*, 9> numberInputs{};    // index = digit - 1
  engine::Color cellNormal = engine::Color::FromBytes(255, 255, 255);
  engine::Color cellSelect = engine::Color::FromBytes(150, 200, 255);
  engine::Color cellRegion = engine::Color::FromBytes(222, 234, 250);
  engine::Color cellHint = engine::Color::FromBytes(255, 226, 140);
  engine::Color txtNormal = engine::Color::FromBytes(40, 44, 52);
  engine::Color txtWrong = engine::Color::FromBytes(220, 60, 60);
  engine::Color txtInput = engine::Color::FromBytes(40, 110, 220);
  engine::Color animColor1 = engine::Color::FromBytes(255, 200, 80);
  engine::Color animColor2 = engine::Color::FromBytes(255, 240, 190);

  void OnWake() override;
  void OnStart() override;
  void OnDestroy() override;

  // The running scene's next or chosen level.
  void reloadData();
  void onNumberClick(const std::string& numberStr);
  void SelectCell(Sudoku::SudokuCell pos);

  const Sudoku::SudokuPlay& Play() const { return play; }
  bool HasBoard() const { return built_; }
  engine::Vector2 CellScreenPoint(Sudoku::SudokuCell cell) const;
  engine::Vector2 NumberScreenPoint(int digit) const;
  engine::UIImage* Background(Sudoku::SudokuCell cell) const { return imageCache[static_cast<std::size_t>(cell.Index())]; }
  engine::UIText* Digit(Sudoku::SudokuCell cell) const { return textCache[static_cast<std::size_t>(cell.Index())]; }
  bool IsGuideHandShown() const;

 protected:
  void OnResetEvent(UIEvent&) override;
  void OnHintEvent(UIEvent&) override;
  void OnSkipGuideEvent(UIEvent&) override;
  void OnUndoEvent(UIEvent&) override {}
  void InitLevel() override { reloadData(); }

 private:
  void BuildBoard();
  void Refresh();
  void AfterInput(const Sudoku::SudokuInput& input);
  void ShowGuide();
  engine::Color ColourOf(Sudoku::SudokuCell c) const;
  engine::Routine GuideStartRoutine();
  engine::Routine SweepRoutine(std::vector<std::vector<Sudoku::SudokuCell>> steps);
  engine::Routine CellFlashRoutine(Sudoku::SudokuCell cell);
  engine::Routine WinRoutine();
  engine::Vector3 WorldOf(engine::Vector2 screen) const;

  Sudoku::SudokuPlay play;
  std::array<engine::Object*, Sudoku::kCells> cellCache{};
  std::array<engine::UIText*, Sudoku::kCells> textCache{};
  std::array<engine::UIImage*, Sudoku::kCells> imageCache{};
  GuideHand* guideHand = nullptr;
  bool built_ = false;
  int guideShown_ = 0;
};
