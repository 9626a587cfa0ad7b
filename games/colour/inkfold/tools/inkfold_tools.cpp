/*
 * Wires the level editor and the level preview to their scenes. In the editor, pointer input goes
 * from the board view to the level generator, while toggles, drop-downs and buttons go through the
 * controller to the editor model. In the preview, most buttons call the shared preview panel,
 * which is given callbacks into the preview controller, and that controller passes the work on to
 * the game view. The two build functions create the objects and fill in the controllers' fields
 * while the controller object is inactive, and activate it last. Both controllers refresh what
 * they show in OnLateUpdate instead of tracking each change.
 */
#include "games/colour/inkfold/tools/inkfold_tools.h"

#include "app/base/debug_log.h"
#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "games/colour/inkfold/inkfold_board_view.h"
#include "games/colour/inkfold/inkfold_game_view.h"
#include "games/colour/inkfold/inkfold_scene.h"
#include "games/kit/board_pointer.h"
#include "games/kit/tool_widgets.h"

namespace Inkfold {

namespace {

using engine::Color;
using kit::Box;
using kit::Label;
using kit::ToolButton;

const Color kInk = Color::FromBytes(236, 238, 244);
// The tools' board sits higher than the game's, between the drop-downs and the buttons.
constexpr float kToolBoardY = 0.25f;
// The quick list opens from the top row down; the reorder dialog lies over the board's top,
// clear of the colour column.
constexpr engine::Vector2 kQuickDropdownAt{200, 850};
constexpr engine::Vector2 kSettingPanelAt{-130, 450};

}  // namespace

void ToggleHelper::SetBgColor(const Rgba& color) {
  if (bg != nullptr) bg->color = ToEngine(color);
}

// ---- the editor ----

void InkfoldLevelGeneratorController::OnWake() {
  if (boardView == nullptr) return;
  boardView->board = &levelGenerator;
  // Edit mode paints while the pointer is pressed or held; test mode floods on a press.
  boardView->handleInput = [this](const kit::PointerFrame& frame, std::optional<Point> cell) {
    if (!frame.pressed && !frame.down) return;
    // The cell can be empty when the pointer is not over one, and it is passed on as it is. The
    // second argument tells a new press from a held pointer, which is what separates one flood in
    // test mode from continuous painting in edit mode.
    levelGenerator.Press(cell, frame.pressed);
  };
}

void InkfoldLevelGeneratorController::OnStart() {
  // The callbacks keep a handle instead of a plain pointer and look the controller up on each
  // call, doing nothing when it yields null.
  auto self = HandleAs<InkfoldLevelGeneratorController>();
  for (std::size_t i = 0; i < toogleHelpers.size(); ++i) {
    // The bound index is the toggle's position in the list. OnLateUpdate compares the same
    // position with the editor's colour index, so the order of the list must match the order of
    // the colours.
    toogleHelpers[i]->BindIndex(static_cast<int>(i));
    toogleHelpers[i]->valueAction = [self](int index) {
      if (auto* c = self.Get()) c->SelectColor(index);
    };
  }
  editor.Start();
  if (dropdownMode != nullptr) {
    dropdownMode->ClearOptions();
    dropdownMode->AddOptions(std::vector<std::string>{"编辑模式", "测试模式"});
    dropdownMode->onValueChanged.Add([self](int v) {
      if (auto* c = self.Get()) c->editor.OnModeChanged(v);
    });
    dropdownMode->SetValueWithoutNotify(0);
    dropdownMode->RefreshShownValue();
  }
  if (dropdownColors != nullptr) {
    std::vector<std::string> palettes;
    // The labels count from 1 while the selected value starts at 0, so the entry shown as 1 goes
    // with value 0.
    for (int i = 1; i <= editor.PaletteCount(); ++i) palettes.push_back(std::to_string(i));
    dropdownColors->ClearOptions();
    dropdownColors->AddOptions(palettes);
    dropdownColors->onValueChanged.Add([self](int v) {
      if (auto* c = self.Get()) c->editor.OnPaletteChanged(v);
    });
    dropdownColors->SetValueWithoutNotify(0);
    dropdownColors->RefreshShownValue();
  }
  levelGenerator.usetStepAction = [self](int count) {
    if (auto* c = self.Get()) c->ShowStepCount(count);
  };
  // The label is built with empty text, so the count is written once here and does not have to
  // wait for the generator's first report.
  ShowStepCount(0);
  // The level file read first (its helper starts before this controller).
  if (levelDataHelper != nullptr && !levelDataHelper->FileProblem().empty()) ShowEditorToast(levelDataHelper->FileProblem());
}

// Colours and checkmarks are read from the editor on each update, so a palette change, a restore
// or a new selection shows up without a callback of its own. A toggle beyond the end of the colour
// list keeps the tint it had.
void InkfoldLevelGeneratorController::OnLateUpdate() {
  const std::vector<Rgba>& colors = editor.ToggleColors();
  for (std::size_t i = 0; i < toogleHelpers.size(); ++i) {
    if (i < colors.size()) toogleHelpers[i]->SetBgColor(colors[i]);
    if (toogleHelpers[i]->checkmark != nullptr) {
      toogleHelpers[i]->checkmark->SetActive(static_cast<int>(i) == editor.ColorIndex());
    }
  }
}

void InkfoldLevelGeneratorController::ShowStepCount(int count) {
  if (textSolveCount != nullptr) textSolveCount->text = "步数:<color=#FF0000FF>" + std::to_string(count) + "</color>";
}

void InkfoldLevelGeneratorController::SaveColors() { editor.SaveColors(); }

void InkfoldLevelGeneratorController::SaveLevel() {
  // The editor decides whether there is a level to store and supplies the message. The file is
  // touched only when a level came back, and a non-empty reason from the append replaces the
  // editor's message, so a failed write is not reported as a success.
  InkfoldSaveResult result = editor.SaveLevel();
  if (result.level && levelDataHelper != nullptr) {
    if (std::string why = levelDataHelper->AppendLevelData(*result.level); !why.empty()) result.toast = why;
  }
  ShowEditorToast(result.toast);
}

void InkfoldLevelGeneratorController::PreviewLevel() { engine::Scenes::Load(kPreviewSceneName); }

void InkfoldLevelGeneratorController::ShowEditorToast(const std::string& text) {
  // The text is also kept in a field, apart from the label that shows it.
  lastToast = text;
  kit::ShowToolToast(*this, toast, text);
}

// ---- the preview ----

void InkfoldLevelPreviewController::OnWake() {
  if (baseLevelPreview == nullptr) return;
  using C = InkfoldLevelPreviewController;
  // The panel and this controller share one level list, so an index the panel passes to
  // ChangeLevelData refers to the same levels here.
  baseLevelPreview->levelDataHelper = levelDataHelper;
  // The callbacks are given by position: back, change level, hint, undo. Swapping two of them
  // would still compile where their signatures match, but the buttons would do each other's work.
  kit::BindPreviewPanel(*baseLevelPreview,
                        {kit::WhileAlive(*this, &C::Back), kit::WhileAlive(*this, &C::ChangeLevelData),
                         kit::WhileAlive(*this, &C::ShowLevelHint), kit::WhileAlive(*this, &C::Undo)});
  if (quickDropdown != nullptr) kit::ForwardQuickLevelList(*quickDropdown, *baseLevelPreview);
  if (inkfoldGame != nullptr) {
    inkfoldGame->gameSuccessEvent = kit::WhileAlive(*this, &C::OnGameSuccess);
    inkfoldGame->successAnimEnd = kit::WhileAlive(*this, &C::OnSuccessAnimEnd);
  }
}

void InkfoldLevelPreviewController::OnLateUpdate() { ShowPanel(); }

void InkfoldLevelPreviewController::ShowPanel() {
  if (baseLevelPreview == nullptr) return;
  // The panel call updates the label, toast, quick list and dialog together and returns whether
  // the board is uncovered. That result is applied on every refresh, so touches come back once the
  // list or dialog is gone.
  const bool boardFree = kit::ShowPreviewPanel(
      *baseLevelPreview, {textLevel, textToast, quickDropdown, kQuickDropdownAt.y, settingPanel, orderDropdown});
  // The board takes no touches while a list or the dialog lies over it.
  if (inkfoldGame != nullptr && inkfoldGame->boardView != nullptr) {
    auto* pointer = inkfoldGame->boardView->object().GetComponent<kit::BoardPointer>();
    if (pointer != nullptr) pointer->SetEnabled(boardFree);
  }
}

void InkfoldLevelPreviewController::LevelOrderSetting() {
  if (baseLevelPreview == nullptr) return;
  baseLevelPreview->LevelOrderSetting();
  // The dialog is built on the first request and its panel and drop-down are kept, so later
  // requests reuse them. It needs the canvas stored by BuildPreviewScene.
  if (settingPanel == nullptr && canvas != nullptr) {
    const kit::LevelOrderDialog dialog = kit::BuildLevelOrderDialog(canvas, kSettingPanelAt, *baseLevelPreview);
    settingPanel = dialog.panel;
    orderDropdown = dialog.dropdown;
  }
  // Refreshing here shows the dialog and blocks the board at once, without waiting for the next
  // late update.
  ShowPanel();
}

void InkfoldLevelPreviewController::ChangeLevelData(int index) {
  if (inkfoldGame == nullptr) return;
  // A missing helper counts as an empty list, so the range check below also covers that case and
  // the helper is not used when it is null.
  const int count = levelDataHelper != nullptr ? levelDataHelper->GetLevelCount() : 0;
  std::optional<InkfoldLevelState> level;
  // A hand-edited file may hold anything: a level the game's check refuses is shown as none,
  // and the panel says why.
  if (count > 0 && index >= 0 && index < count) {
    // The pointer is null for a refused level, so only levels that passed the check reach the
    // decoder.
    if (const InkfoldLevelZip* zip = levelDataHelper->CheckedLevel(index)) {
      level = InkfoldLevelCodec::Decode(*zip, inkfoldGame->game.Configs(), kVerticalItemCount);
    }
  }
  // This runs in every case, also with no level, so the board does not go on showing the previous
  // level when the chosen one cannot be shown.
  inkfoldGame->SetLevelData(std::move(level));
}

void InkfoldLevelPreviewController::ShowLevelHint() {
  if (inkfoldGame != nullptr) inkfoldGame->ShowGameHint();
}

void InkfoldLevelPreviewController::Undo() {
  if (inkfoldGame != nullptr) inkfoldGame->Undo();
}

void InkfoldLevelPreviewController::Back() { engine::Scenes::Load(kEditorSceneName); }

void InkfoldLevelPreviewController::OnSuccessAnimEnd() {
  if (baseLevelPreview != nullptr) baseLevelPreview->ShowToast(kToastSuccess);
}

// ---- the scenes ----

void BuildEditorScene() {
  engine::Object* canvas = nullptr;
  InkfoldBoardView* board = InkfoldScene::BuildBoard(&canvas);
  board->object().transform().SetPosition({0, kToolBoardY, 0});

  engine::Object* controllerObject = engine::Object::Create("InkfoldLevelGeneratorController");
  // The object stays inactive while its parts are added, because OnWake and OnStart read fields
  // such as boardView and toogleHelpers that are filled in further down. Activating it earlier
  // would run them with those fields still empty.
  controllerObject->SetActive(false);
  // The helper is added before the controller because OnStart reads the helper's file problem,
  // which has to be known by then.
  auto* helper = controllerObject->AddComponent<InkfoldLevelDataHelper>();
  auto* controller = controllerObject->AddComponent<InkfoldLevelGeneratorController>();
  controller->levelDataHelper = helper;
  controller->boardView = board;
  // The six colour toggles in the strip right of the board, the holder colour first.
  for (int i = 0; i < kColorListSize; ++i) {
    // The toggles go down the strip 150 units apart: the first is at y 520, the sixth at 520 - 750
    // = -230. With a height of 130 that leaves a gap of 20 between them.
    engine::Object* toggle = Box("toggle" + std::to_string(i), canvas, {421, 520 - 150.0f * static_cast<float>(i)},
                                 {170, 130}, Color::White());
    engine::Object* fieldObject = Box("bg", toggle, {0, 0}, {140, 100}, Color::White());
    auto* helperToggle = toggle->AddComponent<ToggleHelper>();
    helperToggle->bg = fieldObject->GetComponent<engine::UIImage>();
    helperToggle->checkmark = Box("checkmark", toggle, {0, 0}, {48, 48}, Color::FromBytes(230, 40, 40), "Check");
    auto* button = toggle->AddComponent<engine::Button>();
    // The click handler always passes true, so clicking a toggle selects it and clicking it again
    // does not switch it off. The handle is captured by value, as the loop variable is gone by the
    // time of a click.
    button->onClick.Add([h = helperToggle->HandleAs<ToggleHelper>()] {
      if (ToggleHelper* t = h.Get()) t->OnToggleValueChanged(true);
    });
    controller->toogleHelpers.push_back(helperToggle);
  }
  controller->dropdownMode = kit::ToolDropdown(canvas, "dropdownMode", {-300, 850});
  controller->dropdownColors = kit::ToolDropdown(canvas, "dropdownColors", {40, 850});
  engine::Object* steps = Box("textSolveCount", canvas, {360, 850}, {300, 100}, Color::Clear());
  controller->textSolveCount = Label(steps, "", 40, kInk);
  using G = InkfoldLevelGeneratorController;
  // Keep stores the colours and Save stores the level; the two go through separate methods of the
  // controller.
  ToolButton(canvas, "btnSaveColors", "Keep", {-375, -740}, controller, [](G& c) { c.SaveColors(); });
  ToolButton(canvas, "btnRestore", "Restore", {-125, -740}, controller, [](G& c) { c.RestoreColors(); });
  ToolButton(canvas, "btnSave", "Save", {125, -740}, controller, [](G& c) { c.SaveLevel(); });
  ToolButton(canvas, "btnFill", "Fill", {375, -740}, controller, [](G& c) { c.FillInkfoldWithCurrentColor(); });
  ToolButton(canvas, "btnPreview", "Preview", {0, -860}, controller, [](G& c) { c.PreviewLevel(); });
  controller->toast = kit::ToolToast(canvas, {0, 740});
  controllerObject->SetActive(true);
}

void BuildPreviewScene() {
  engine::Object* canvas = nullptr;
  InkfoldGameView* game = InkfoldScene::BuildGame(&canvas);
  game->boardView->object().transform().SetPosition({0, kToolBoardY, 0});

  engine::Object* controllerObject = engine::Object::Create("InkfoldLevelPreviewController");
  // As in the editor scene, activation waits until the fields are set: OnWake returns early
  // without baseLevelPreview, and the panel and game callbacks would then not be bound.
  controllerObject->SetActive(false);
  auto* helper = controllerObject->AddComponent<InkfoldLevelDataHelper>();
  auto* base = controllerObject->AddComponent<BaseLevelPreviewController>();
  auto* controller = controllerObject->AddComponent<InkfoldLevelPreviewController>();
  controller->baseLevelPreview = base;
  controller->levelDataHelper = helper;
  controller->inkfoldGame = game;
  engine::Object* label = Box("textLevel", canvas, {-200, 850}, {400, 100}, Color::Clear());
  controller->textLevel = Label(label, "Level:0/0", 44, kInk);
  controller->quickDropdown = kit::ToolDropdown(canvas, "quickDropdown", kQuickDropdownAt);
  // The canvas is kept because the order dialog is built later, when it is first asked for.
  controller->canvas = canvas;
  using B = BaseLevelPreviewController;
  // Buttons given base act on the shared panel, which tracks the current level; hint, undo and
  // back return to this controller through the callbacks bound in OnWake.
  ToolButton(canvas, "btnPrevious", "Previous", {-375, -740}, base, [](B& c) { c.PreviewLevel(); });
  ToolButton(canvas, "btnNext", "Next", {-125, -740}, base, [](B& c) { c.NextLevel(); });
  ToolButton(canvas, "btnReset", "Reset", {125, -740}, base, [](B& c) { c.ResetLevel(); });
  ToolButton(canvas, "btnHint", "Hint", {375, -740}, base, [](B& c) { c.ShowLevelHint(); });
  ToolButton(canvas, "btnUndo", "Undo", {-375, -860}, base, [](B& c) { c.LevelUndo(); });
  ToolButton(canvas, "btnDelete", "Delete", {-125, -860}, base, [](B& c) { c.DeleteCurrentLevel(); });
  using P = InkfoldLevelPreviewController;
  // Order goes to this controller and not to the panel, because the controller must also build the
  // dialog before showing it.
  ToolButton(canvas, "btnOrder", "Order", {125, -860}, controller, [](P& c) { c.LevelOrderSetting(); });
  ToolButton(canvas, "btnBack", "Back", {375, -860}, base, [](B& c) { c.Back(); });
  controller->textToast = kit::ToolToast(canvas, {0, 740});
  controllerObject->SetActive(true);
}

}  // namespace Inkfold
