/*
 * Builds the design tool's screen and turns button presses into changes of one FillGenDesign,
 * which holds the level while the board objects only display it. Choosing a size resizes the
 * design and replaces the board; a cell click changes the design and then repaints the cells from
 * it. Solving takes a path from the design and hands it to a routine that draws it over time.
 * Exporting needs an answer in the design's record and checks the level with the game's own parser
 * before it opens the file.
 */
#include "games/pathdraw/fill/tools/fill_gen_scene.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_line.h"
#include "frontend/shell/game_stage.h"
#include "games/kit/level_tool_file.h"
#include "games/kit/model/section_reader.h"
#include "games/kit/tool_widgets.h"

namespace {

using engine::Color;

// Per cell type: the cell's tint and the sign on it (none for normal and blocked cells).
const Color kTypeColours[] = {Color::White(), Color::FromBytes(60, 64, 76), Color::FromBytes(236, 214, 250),
                              Color::FromBytes(124, 92, 230), Color::FromBytes(200, 240, 210)};
// The three type tables share one index, the type number 0 to 4 from the design, so a new type
// needs an entry in each.
const char* const kTypeSigns[] = {"", "", "Cross", "Ring", "Play"};
const Color kSignColours[] = {Color::White(), Color::White(), Color::FromBytes(200, 72, 246), Color::White(),
                              Color::FromBytes(72, 190, 110)};
// Hole pairs' tints, in marking order.
const Color kHolePairColours[] = {Color::FromBytes(124, 92, 230), Color::FromBytes(38, 166, 154),
                                  Color::FromBytes(236, 96, 140), Color::FromBytes(66, 133, 244)};
constexpr float kBoardSide = 900;

}  // namespace

void FillGenController::OnStart() {}

// Gives null for an index outside the board. Paint copes with that, but the hole tints and
// ShowResult use the result directly and need valid indices.
engine::Object* FillGenController::CellButton(int index) const {
  return index >= 0 && index < static_cast<int>(cells.size()) ? cells[static_cast<std::size_t>(index)] : nullptr;
}

// The message is kept even when no toast is set; an empty text hides the toast.
void FillGenController::Show(const std::string& text) {
  message = text;
  if (toast) {
    toast->text = text;
    toast->object().SetActive(!text.empty());
  }
}

// The size must be set first, because BuildBoard reads the side from the design.
void FillGenController::onSetOk(int length) {
  design.SetSize(length);
  Show("");
  BuildBoard();
}

void FillGenController::BuildBoard() {
  if (board) engine::Object::Destroy(board);
  // The cells and lines were created under the old board, so the pointers to them are dropped
  // together with it.
  cells.clear();
  lineObjects.clear();
  drawn.clear();
  const int n = design.Length();
  board = kit::Box("Board", canvas, {0, 80}, {kBoardSide, kBoardSide}, Color::FromBytes(220, 226, 236));
  const float gap = 8;
  // n cells have n + 1 gaps around them: for n = 5 the side is (900 - 48) / 5 = 170.4, and the
  // centres run from -356.8 to 356.8.
  const float side = (kBoardSide - gap * static_cast<float>(n + 1)) / static_cast<float>(n);
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      // Row by row from the top left: on a 5x5 board, row 2 and column 3 give 13. The design uses
      // the same index.
      const int index = i * n + j;
      const engine::Vector2 at{-kBoardSide / 2 + gap + side / 2 + static_cast<float>(j) * (side + gap),
                               kBoardSide / 2 - gap - side / 2 - static_cast<float>(i) * (side + gap)};
      engine::Object* cell = kit::Box(std::to_string(index), board, at, {side, side}, Color::White());
      engine::Object* sign = kit::Box("sign", cell, {0, 0}, {side * 0.6f, side * 0.6f}, Color::White(), "Cross");
      // The sign lies over the middle of the cell and would otherwise take the clicks meant for
      // the cell's button.
      sign->GetComponent<engine::UIImage>()->raycastTarget = false;
      sign->SetActive(false);
      auto* button = cell->AddComponent<engine::Button>();
      // Captures a handle instead of `this`, so a click after the controller is gone does nothing.
      button->onClick.Add([h = HandleAs<FillGenController>(), index] {
        if (FillGenController* c = h.Get()) c->OnCellClicked(index);
      });
      cells.push_back(cell);
    }
  }
}

void FillGenController::Paint(int index) {
  engine::Object* cell = CellButton(index);
  if (!cell) return;
  auto* image = cell->GetComponent<engine::UIImage>();
  if (!image) return;
  const int type = design.TypeOf(index);
  image->color = kTypeColours[type];
  if (engine::Object* sign = cell->FindChild("sign")) {
    sign->SetActive(kTypeSigns[type][0] != '\0');
    if (auto* picture = sign->GetComponent<engine::UIImage>()) {
      picture->sprite = kTypeSigns[type];
      picture->color = kSignColours[type];
    }
  }
}

void FillGenController::OnCellClicked(int index) {
  design.Click(index);
  // Paint gives holes the general hole colour, so it has to run before the pair tints below or it
  // would overwrite them.
  for (int k = 0; k < static_cast<int>(cells.size()); ++k) Paint(k);
  // Holes take their pair's tint, in marking order.
  const auto& holes = design.HoleCells();
  // Two holes in a row share a tint: holes 0 and 1 take the first, 2 and 3 the second, and holes 8
  // and 9 start again with the first.
  for (std::size_t k = 0; k < holes.size(); ++k)
    if (auto* image = CellButton(holes[k])->GetComponent<engine::UIImage>()) image->color = kHolePairColours[(k / 2) % 4];
}

void FillGenController::sovle() {
  std::vector<int> result;
  // An empty text means success. On a refusal the lines already drawn stay on the board.
  const std::string refusal = design.Solve(&result);
  if (!refusal.empty()) {
    Show(refusal);
    return;
  }
  Show("");
  for (engine::Object* o : lineObjects) engine::Object::Destroy(o);
  lineObjects.clear();
  drawn.clear();
  // A drawing still in progress must end before the next starts, or both would add to lineObjects
  // and drawn.
  StopRoutine(showing);
  showing = StartRoutine(ShowResult(std::move(result)));
}

// Takes the path by value, because the routine goes on after sovle has returned and needs its own
// copy across the waits.
engine::Routine FillGenController::ShowResult(std::vector<int> result) {
  // The path grows by one cell every 0.1 s; every entry hole ends a line and the next begins
  // at its partner.
  const auto lines = design.ResultLines(result);
  for (const auto& cellsOfLine : lines) {
    engine::Object* o = engine::Object::CreateUI("line", board);
    o->SetLayer("UI");
    engine::RectData data;
    data.anchorMin = {0, 0};
    data.anchorMax = {1, 1};
    o->rectTransform()->SetData(data);
    auto* renderer = o->AddComponent<engine::UILineRenderer>();
    renderer->color = Color::FromBytes(230, 40, 40);
    renderer->lineThickness = 14;
    auto* connector = o->AddComponent<engine::UILineConnector>();
    // Registered before the first wait, so a new solve can also destroy a line that is only half
    // drawn.
    lineObjects.push_back(o);
    drawn.emplace_back();
    for (int index : cellsOfLine) {
      // The line follows the cells' transforms, so UpdateLine is called after each one is added. A
      // line of five cells takes 0.5 s, and the next one begins after that.
      connector->transforms.push_back(CellButton(index)->rectTransform()->HandleAs<engine::RectTransform>());
      connector->UpdateLine();
      drawn.back().push_back(index);
      co_await engine::WaitSeconds(0.1f);
    }
  }
}

// Clears only the message; the board, the design and the drawn lines stay.
void FillGenController::close() { Show(""); }

void FillGenController::reset() { engine::Scenes::Load("FillGen"); }

// Each refusal shows its message and returns false. The first two, no answer and a level the
// parser rejects, come before the file is opened.
bool FillGenController::exportLevel() {
  const fill::FillGraphBuilder& record = design.Record();
  if (record.answer.empty()) {
    Show("先求解");  // solve first
    return false;
  }
  // The level as the game reads it: what it refuses is not saved.
  const std::string level = design.Export();
  std::string why;
  if (!fill::ParseFillLevel(level, &why)) {
    Show(why);
    return false;
  }
  // A section file with a line the game cannot read is kept aside and a fresh one started.
  auto append = [](const std::optional<std::string>& existing, const std::string& line, bool& setAside) {
    // A file that does not exist yet is treated as empty text.
    std::string text = existing.value_or("");
    const kit::SectionSplit split = kit::SplitSection(PackFormat::Lines, text);
    setAside = std::any_of(split.lines.begin(), split.lines.end(),
                           [](std::string_view old) { return !fill::ParseFillLevel(old); });
    // One unreadable old line is enough to start afresh, so the new text then holds only the
    // exported level.
    if (setAside) text.clear();
    // Closes an unfinished last line, so that "A" followed by "B" becomes two lines and not "AB".
    if (!text.empty() && text.back() != '\n') text += '\n';
    return text + line + "\n";
  };
  kit::ToolFile file(kSectionFile);
  // A non-empty result means the save failed. Its own text is shown only when the file is locked;
  // otherwise a general message is used.
  if (std::string notSaved = kit::SaveLevelLine(file, level, append, ".bad"); !notSaved.empty()) {
    Show(file.locked() ? notSaved : "保存失败");  // the save failed
    return false;
  }
  Show("已导出");  // exported
  return true;
}

namespace FillGenScene {

void Build() {
  GameStage::EnsureEventSystem();
  engine::WorldCamera* camera = GameStage::MakeMainCamera(Color::FromBytes(238, 240, 244));
  engine::Object* canvas = GameStage::MakeCanvas("FillGenCanvas", camera);
  engine::Object* root = engine::Object::Create("FillGenController");
  auto* controller = root->AddComponent<FillGenController>();
  controller->canvas = canvas;
  // The size row, then the actions.
  // The sides in two rows: 3 to 6, then 7 to 9.
  for (int n = 3; n <= 9; ++n) {
    const bool first = n <= 6;
    // Gives x = -375, -125, 125, 375 for sides 3 to 6 and -250, 0, 250 for 7 to 9, so both rows
    // are centred.
    const float x = first ? -375.0f + 250.0f * static_cast<float>(n - 3) : -250.0f + 250.0f * static_cast<float>(n - 7);
    kit::ToolButton(canvas, "size" + std::to_string(n), std::to_string(n) + "x" + std::to_string(n), {x, first ? 820.0f : 690.0f},
                    controller, [n](FillGenController& c) { c.onSetOk(n); });
  }
  kit::ToolButton(canvas, "sovle", "solve", {-375, -520}, controller, &FillGenController::sovle);
  kit::ToolButton(canvas, "export", "export", {-125, -520}, controller, [](FillGenController& c) { c.exportLevel(); });
  kit::ToolButton(canvas, "close", "close", {125, -520}, controller, &FillGenController::close);
  kit::ToolButton(canvas, "reset", "reset", {375, -520}, controller, &FillGenController::reset);
  controller->toast = kit::ToolToast(canvas, {0, -680});
  // Comes last because it builds the board on the canvas and clears the toast, so both must
  // already be set.
  controller->onSetOk(5);
}

}  // namespace FillGenScene
