/*
 * Drives the puzzle tool through three buttons that must be used in order: a full board is
 * generated, a puzzle is dug from it, and the pair is written as one level line. The two optional
 * grids carry the state between the buttons, so a step whose input is not there yet returns
 * without doing anything. Failures while digging or saving are shown in the toast.
 */
#include "games/gridlogic/sudoku/tools/sudoku_gen.h"

#include <charconv>

#include "app/base/debug_log.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/world/camera.h"
#include "frontend/shell/game_stage.h"
#include "games/gridlogic/sudoku/model/sudoku_generator.h"
#include "games/kit/level_tool_file.h"
#include "games/kit/tool_widgets.h"

namespace {

const engine::Color kBackground = engine::Color::FromBytes(236, 238, 243);
const engine::Color kInk = engine::Color::FromBytes(71, 75, 79);
constexpr float kCell = 100;

}  // namespace

// Pure text work, so the caller does the reading and writing. No existing file counts as empty
// text. If any line fails to parse, the old text is dropped from the result and setAside tells the
// caller to keep the old file.
std::string SudokuGen::AppendLine(const std::optional<std::string>& existing, const std::string& line, bool& setAside) {
  std::vector<std::string> errors;
  std::string text = existing.value_or("");
  Sudoku::ParseSection(text, &errors);
  setAside = !errors.empty();
  if (setAside) text.clear();
  // A last line without a line break would otherwise run together with the new one: "A" plus "B"
  // must give "A\nB\n".
  if (!text.empty() && text.back() != '\n') text += '\n';
  return text + line + "\n";
}

void SudokuGen::genEnd() {
  // The old puzzle belongs to the previous full board, and save combines the two, so it must go
  // before a new board arrives.
  start_.reset();
  Sudoku::SudokuBoardGenerator generator(kit::Random::Default());
  end_ = generator.Generate();
  ShowBoard(*end_);
}

void SudokuGen::genStart() {
  if (!end_ || emptyCellCount == nullptr) return;
  const std::string& text = emptyCellCount->text();
  int n = 0;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  // The whole text has to be a number: "40" passes, while "4x" stops at the x and is ignored, as
  // are an empty field and a value too large for int.
  if (text.empty() || ec != std::errc() || ptr != text.data() + text.size()) return;
  Sudoku::SudokuPuzzleDigger digger(*end_, kit::Random::Default());
  std::string error;
  // A failed dig leaves start_ as it was, so an earlier puzzle from the same board can still be
  // saved.
  std::optional<Sudoku::SudokuGrid> puzzle = digger.Dig(n, &error, kAttempts);
  if (!puzzle) {
    ShowToast(error);
    return;
  }
  start_ = puzzle;
  ShowBoard(*start_);
}

void SudokuGen::save() {
  if (!start_ || !end_) return;
  const std::string line = Sudoku::WriteLevelLine(Sudoku::LevelOf(*end_, *start_));
  // The level as the game reads it: what it refuses is not saved.
  std::string why;
  if (!Sudoku::ParseLevelLine(line, &why)) {
    DebugLog::LogError("the puzzle is not saved: " + why);
    ShowToast(why);
    return;
  }
  kit::ToolFile file(kLevelFile);
  // A non-empty result is the reason the line was not saved. The suffix goes with AppendLine's
  // setAside case.
  if (std::string notSaved = kit::SaveLevelLine(file, line, &SudokuGen::AppendLine, ".unreadable"); !notSaved.empty()) {
    ShowToast(notSaved);
    return;
  }
  ShowToast("Saved");
}

void SudokuGen::ShowBoard(const Sudoku::SudokuGrid& board) {
  for (int i = 0; i < Sudoku::kCells; ++i) {
    engine::UIText* cell = cellCache[static_cast<std::size_t>(i)];
    if (cell == nullptr) continue;
    const int v = board[static_cast<std::size_t>(i / 9)][static_cast<std::size_t>(i % 9)];
    // An empty cell is stored as 0 and drawn as blank text.
    cell->text = v == 0 ? "" : std::to_string(v);
  }
}

void SudokuGen::ShowToast(const std::string& text) {
  if (toast == nullptr) return;
  toast->text = text;
  toast->object().SetActive(true);
}

void SudokuGen::Build() {
  GameStage::EnsureEventSystem();
  engine::WorldCamera* camera = GameStage::MakeMainCamera(kBackground);
  engine::Object* canvas = GameStage::MakeCanvas("SudokuGenCanvas", camera);
  engine::Object* title = kit::Box("Title", canvas, {0, 860}, {1000, 110}, engine::Color::Clear());
  kit::Label(title, "Sudoku 题目生成器", 56, kInk);
  engine::Object* holder = engine::Object::Create("SudokuGen");
  auto* gen = holder->AddComponent<SudokuGen>();

  engine::Object* grid = kit::Box("Grid", canvas, {0, 250}, {9 * kCell + 40, 9 * kCell + 40}, engine::Color::FromBytes(60, 66, 80));
  if (auto* image = grid->GetComponent<engine::UIImage>()) image->raycastTarget = false;
  gen->Grid = grid;
  for (int i = 0; i < Sudoku::kCells; ++i) {
    const int r = i / 9, c = i % 9;
    // Column 4 is the centre, and each box is pushed 8 units from the middle one. Column 2 lands
    // at -200 - 8 = -208 and column 3 at -100, a step of 108 where cells within a box step 100.
    // Rows use the opposite sign, so row 0 is at the top, y = 408.
    const engine::Vector2 at{(static_cast<float>(c) - 4) * kCell + static_cast<float>(c / 3 - 1) * 8,
                             (4 - static_cast<float>(r)) * kCell - static_cast<float>(r / 3 - 1) * 8};
    engine::Object* cell = kit::Box("cell" + std::to_string(i), grid, at, {kCell - 6, kCell - 6}, engine::Color::White(), "White");
    if (auto* image = cell->GetComponent<engine::UIImage>()) image->raycastTarget = false;
    gen->cellCache[static_cast<std::size_t>(i)] = kit::Label(cell, "", 56, engine::Color::FromBytes(40, 44, 52));
  }

  engine::Object* row = kit::Box("emptyCellCountRow", canvas, {0, -380}, {700, 120}, engine::Color::Clear());
  kit::Label(row, "空格数", 44, kInk)->alignment = engine::Alignment::MiddleLeft;
  engine::Object* box = kit::Box("emptyCellCount", row, {180, 0}, {240, 110}, engine::Color::FromBytes(225, 225, 232));
  engine::UIText* text = kit::Label(box, "40", 52, engine::Color::FromBytes(30, 30, 30));
  auto* field = box->AddComponent<engine::InputField>();
  field->textComponent = text->HandleAs<engine::UIText>();
  field->characterLimit = 3;
  // genStart reads the field's text and not the label's, so the default is set here too.
  field->SetTextWithoutNotify("40");
  gen->emptyCellCount = field;

  kit::ToolButton(canvas, "btnGenEnd", "终盘", {-300, -560}, gen, &SudokuGen::genEnd);
  kit::ToolButton(canvas, "btnGenStart", "挖空", {0, -560}, gen, &SudokuGen::genStart);
  kit::ToolButton(canvas, "btnSave", "保存", {300, -560}, gen, &SudokuGen::save);
  gen->toast = kit::ToolToast(canvas, {0, -720});
}
