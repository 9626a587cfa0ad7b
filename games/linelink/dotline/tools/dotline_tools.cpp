/*
 * Builds the two development scenes and holds the logic of their controllers: one turns clicks and
 * drags on a board into a saved level, the other plays the levels of the file. Each builder makes
 * the board first, then an inactive object whose components are wired together before it is
 * switched on, because the start-up callbacks read those pointers. In the generator, input goes to
 * levelGenerator, and a finished level passes through the data helper to the file. In the preview,
 * most buttons go to the shared panel, which calls back into the controller, and this drives the
 * game on the board.
 */
#include "games/linelink/dotline/tools/dotline_tools.h"

#include "frontend/shell/game_stage.h"
#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world/camera.h"
#include "games/linelink/dotline/dotline_game_view.h"
#include "games/linelink/dotline/dotline_scene.h"
#include "games/kit/tool_widgets.h"

namespace {

using engine::Color;

const Color kInk = Color::FromBytes(52, 58, 72);

using kit::Box;
using kit::Label;

using kit::ToolButton;

// Where the lists open: the quick list from the top row down, the dialog's from its middle.
constexpr engine::Vector2 kQuickDropdownAt{170, 800};
constexpr engine::Vector2 kSettingPanelAt{0, 450};

}  // namespace

// ---- Generator ----

void DotLineGeneratorController::OnStart() {
  // The drop-down callbacks hold a handle instead of `this`. The lists are separate objects, so a
  // late call finds a null handle and does nothing rather than reach a controller that has gone.
  auto self = HandleAs<DotLineGeneratorController>();
  if (dropdownDot != nullptr) {
    dropdownDot->ClearOptions();
    // The position of a text in this list is the number handed to SetModeFromDropdown: the third
    // entry sends 2. Changing the order here changes which mode each text selects.
    dropdownDot->AddOptions(std::vector<std::string>{"经典", "镜像", "拼图"});
    dropdownDot->onValueChanged.Add([self](int v) {
      if (DotLineGeneratorController* c = self.Get()) c->SetModeFromDropdown(v);
    });
    dropdownDot->SetValue(0);
  }
  if (dropdownMode != nullptr) {
    dropdownMode->ClearOptions();
    // The index is cast straight to DotLine::EditOption, so the single entry stands for the enum
    // value 0. A further entry must sit at the index equal to its enum value.
    dropdownMode->AddOptions(std::vector<std::string>{"添加线"});
    dropdownMode->onValueChanged.Add([self](int v) {
      if (DotLineGeneratorController* c = self.Get()) c->SetEditOptionFromDropdown(v);
    });
    dropdownMode->SetValue(0);
  }
  // The level file read first (its helper starts before this controller).
  if (levelDataHelper != nullptr) ShowToast(levelDataHelper->FileProblem(), false);
}

// Turns a right click into a grid cell: the pointer goes from screen to world coordinates, and the
// layout looks up the cell there. A click that hits no cell is dropped, and nothing is looked up
// before the view has been laid out.
void DotLineGeneratorController::OnUpdate() {
  const engine::Input& input = engine::Input::Instance();
  if (view == nullptr || !view->IsLaidOut() || !input.WasButtonPressed(engine::MouseButton::Right)) return;
  engine::WorldCamera* camera = engine::WorldCamera::Main();
  if (camera == nullptr) return;
  const engine::Vector3 w = camera->ScreenToWorld(input.PointerPosition());
  if (auto cell = view->layout.TryGetCell({w.x, w.y})) levelGenerator.AddLinePoint(*cell);
}

// The text returned by the generator is both the status and the toast. It is compared with kSaved
// to decide whether to go on, and a refusal by the file helper replaces it, so the toast shows the
// step that failed.
void DotLineGeneratorController::SaveLevel() {
  if (levelDataHelper == nullptr) return;
  std::vector<DotLine::DotLineLevel> made;
  std::string result = levelGenerator.SaveLevel(made);
  // The new level is appended only when the game's check passes it and the file can be saved.
  if (result == DotLine::DotLineLevelGenerator::kSaved && !made.empty()) {
    // An empty answer from AppendLevelData means success. The level just made is the last element,
    // which is why `made` is tested for being empty first.
    if (std::string why = levelDataHelper->AppendLevelData(made.back()); !why.empty()) result = why;
  }
  ShowToast(result, true);
}

void DotLineGeneratorController::PreviewLevel() { engine::Scenes::Load(DotLineLevelPreviewController::kSceneName); }

// Toasts that hide by themselves get a time of 1.5, the others 0. OnStart uses the second kind, so
// a problem with the level file is not taken away by the timer.
void DotLineGeneratorController::ShowToast(const std::string& text, bool autoHide) {
  kit::ShowToolToast(*this, toast, text, autoHide ? 1.5 : 0);
}

// ---- Preview ----

void DotLineLevelPreviewController::OnWake() {
  if (baseLevelPreview == nullptr) return;
  using C = DotLineLevelPreviewController;
  // The panel shares this controller's helper, so the level index it reports and the level read in
  // ChangeLevelData refer to the same list.
  baseLevelPreview->levelDataHelper = levelDataHelper;
  // The callbacks are matched by position: back, change level, hint, undo. Back, ShowLevelHint and
  // Undo have the same signature, so a swapped pair would still compile and send the buttons to
  // the wrong action.
  kit::BindPreviewPanel(*baseLevelPreview,
                        {kit::WhileAlive(*this, &C::Back), kit::WhileAlive(*this, &C::ChangeLevelData),
                         kit::WhileAlive(*this, &C::ShowLevelHint), kit::WhileAlive(*this, &C::Undo)});
  if (dotLineGame != nullptr) dotLineGame->gameSuccessAnimEndEvent = kit::WhileAlive(*this, &C::ShowSuccessToast);
}

void DotLineLevelPreviewController::OnStart() {
  if (quickDropdown == nullptr || baseLevelPreview == nullptr) return;
  kit::ForwardQuickLevelList(*quickDropdown, *baseLevelPreview);
}

// Takes back the binding made in OnWake, so that the panel, a component of its own, does not keep
// callbacks into a controller that is going away.
void DotLineLevelPreviewController::OnDestroy() {
  if (baseLevelPreview != nullptr) kit::UnbindPreviewPanel(*baseLevelPreview);
}

// The widgets are refreshed from the panel's state on every update, so code that changes that
// state need not touch the label, the toast or the lists itself.
void DotLineLevelPreviewController::OnUpdate() { ShowPanel(); }

void DotLineLevelPreviewController::ShowPanel() {
  if (baseLevelPreview == nullptr) return;
  // settingPanel and orderDropdown are null until the reorder dialog is first opened and are
  // passed on as they are.
  const bool boardFree = kit::ShowPreviewPanel(
      *baseLevelPreview, {textLevel, textToast, quickDropdown, kQuickDropdownAt.y, settingPanel, orderDropdown});
  // The board takes no touches while a list or the dialog lies over it.
  if (dotLineGame != nullptr) dotLineGame->SetEnabled(boardFree);
}

// The panel changes its state first; the widgets of the dialog are built on the first call that
// has a canvas and reused afterwards through settingPanel.
void DotLineLevelPreviewController::LevelOrderSetting() {
  if (baseLevelPreview == nullptr) return;
  baseLevelPreview->LevelOrderSetting();
  if (settingPanel == nullptr && canvas != nullptr) {
    const kit::LevelOrderDialog dialog = kit::BuildLevelOrderDialog(canvas, kSettingPanelAt, *baseLevelPreview);
    settingPanel = dialog.panel;
    orderDropdown = dialog.dropdown;
  }
  // Refreshes at once instead of waiting for the next update, so the board stops taking touches as
  // soon as the dialog is opened.
  ShowPanel();
}

void DotLineLevelPreviewController::Back() { engine::Scenes::Load(DotLineGeneratorController::kSceneName); }

// Puts the level at a zero-based index on the board. With 5 levels, 0 to 4 are looked up; -1, 5, a
// missing helper or an empty file leave `level` empty, and the board is then cleared.
void DotLineLevelPreviewController::ChangeLevelData(int index) {
  if (dotLineGame == nullptr) return;
  const int count = levelDataHelper != nullptr ? levelDataHelper->GetLevelCount() : 0;
  // A level the game's check refuses builds no board: the panel shows why.
  std::optional<DotLine::DotLineLevel> level;
  if (count > 0 && index >= 0 && index < count) {
    // The level is copied out of the helper, so the calls below do not depend on how long the
    // returned pointer stays valid.
    if (const DotLine::DotLineLevel* checked = levelDataHelper->CheckedLevel(index)) level = *checked;
  }
  if (level) {
    dotLineGame->SetGraphPoints(level->graphs);
    dotLineGame->game.RandomLineColor();
  } else {
    dotLineGame->SetGraphPoints({});
  }
  // An empty level is handed over as well, so the game does not go on with the previous one.
  // ResetGame comes last because it has to start from the new data.
  dotLineGame->game.SetLevelData(level);
  dotLineGame->game.ResetGame();
}

void DotLineLevelPreviewController::ShowLevelHint() {
  if (dotLineGame != nullptr) dotLineGame->game.ShowGameHint();
}

void DotLineLevelPreviewController::Undo() {
  if (dotLineGame != nullptr) dotLineGame->game.Undo();
}

void DotLineLevelPreviewController::ShowSuccessToast() {
  if (baseLevelPreview != nullptr) baseLevelPreview->ShowToast("Success");
}

// ---- Scenes ----

namespace DotLineTools {

namespace {

void BuildGeneratorScene() {
  engine::Object* canvas = nullptr;
  DotLineGameView* view = DotLineScene::BuildBoard(&canvas);

  engine::Object* controllerObject = engine::Object::Create("DotLineGeneratorController");
  controllerObject->SetActive(false);
  // The helper is added before the controller because the controller's OnStart asks it for
  // FileProblem(), which needs the file to have been read by then.
  auto* helper = controllerObject->AddComponent<DotLineLevelDataHelper>();
  auto* controller = controllerObject->AddComponent<DotLineGeneratorController>();
  controller->levelDataHelper = helper;
  controller->view = view;
  // The view works on the generator object inside the controller, not on a copy, so the controller
  // has to live as long as the view uses its board.
  view->board = &controller->levelGenerator;
  controller->dropdownDot = kit::ToolDropdown(canvas, "dropdownDot", {-170, 800});
  controller->dropdownMode = kit::ToolDropdown(canvas, "dropdownMode", {170, 800});
  using G = DotLineGeneratorController;
  ToolButton(canvas, "btnSaveLines", "Store", {-375, -700}, controller, [](G& c) { c.SaveDotLine(); });
  ToolButton(canvas, "btnRestore", "Restore", {-125, -700}, controller, [](G& c) { c.RestoreDotLine(); });
  ToolButton(canvas, "btnSave", "Save", {125, -700}, controller, [](G& c) { c.SaveLevel(); });
  ToolButton(canvas, "btnUndo", "Undo", {375, -700}, controller, [](G& c) { c.Undo(); });
  ToolButton(canvas, "btnClear", "Clear", {-125, -830}, controller, [](G& c) { c.ClearLevel(); });
  ToolButton(canvas, "btnPreview", "Preview", {125, -830}, controller, [](G& c) { c.PreviewLevel(); });
  controller->toast = kit::ToolToast(canvas, {0, 680});
  controllerObject->SetActive(true);
}

void BuildPreviewScene() {
  engine::Object* canvas = nullptr;
  engine::WorldCamera* camera = nullptr;
  DotLineGameView* view = DotLineScene::BuildBoard(&canvas, &camera);

  engine::Object* controllerObject = engine::Object::Create("DotLineLevelPreviewController");
  controllerObject->SetActive(false);
  auto* helper = controllerObject->AddComponent<DotLineLevelDataHelper>();
  auto* base = controllerObject->AddComponent<BaseLevelPreviewController>();
  auto* controller = controllerObject->AddComponent<DotLineLevelPreviewController>();
  controller->baseLevelPreview = base;
  controller->dotLineGame = view;
  controller->levelDataHelper = helper;
  // The arrow needs the world camera as well as the canvas, which is why this scene asks
  // BuildBoard for both.
  view->dotLineHintArrow = DotLineScene::BuildHintArrow(camera, canvas);
  controller->canvas = canvas;
  engine::Object* label = Box("textLevel", canvas, {-170, kQuickDropdownAt.y}, {300, 100}, Color::Clear());
  // The text is a placeholder until ShowPanel first writes the panel's state into the label.
  controller->textLevel = Label(label, "Level:0/0", 44, kInk);
  controller->quickDropdown = kit::ToolDropdown(canvas, "quickDropdown", kQuickDropdownAt);
  using B = BaseLevelPreviewController;
  // These buttons act on the panel, which decides the level and calls the controller back.
  // PreviewLevel here is the step to the previous level, unlike the scene change of the same name
  // in the generator's controller.
  ToolButton(canvas, "btnPrevious", "Previous", {-375, -700}, base, [](B& c) { c.PreviewLevel(); });
  ToolButton(canvas, "btnNext", "Next", {-125, -700}, base, [](B& c) { c.NextLevel(); });
  ToolButton(canvas, "btnReset", "Reset", {125, -700}, base, [](B& c) { c.ResetLevel(); });
  ToolButton(canvas, "btnHint", "Hint", {375, -700}, base, [](B& c) { c.ShowLevelHint(); });
  ToolButton(canvas, "btnUndo", "Undo", {-375, -830}, base, [](B& c) { c.LevelUndo(); });
  ToolButton(canvas, "btnDelete", "Delete", {-125, -830}, base, [](B& c) { c.DeleteCurrentLevel(); });
  using P = DotLineLevelPreviewController;
  // Order goes to the controller instead of the panel, because the controller builds the dialog's
  // widgets and keeps them.
  ToolButton(canvas, "btnOrder", "Order", {125, -830}, controller, [](P& c) { c.LevelOrderSetting(); });
  ToolButton(canvas, "btnBack", "Back", {375, -830}, base, [](B& c) { c.Back(); });
  controller->textToast = kit::ToolToast(canvas, {0, 680});
  controllerObject->SetActive(true);
}

}  // namespace

void BuildGenerator() { BuildGeneratorScene(); }
void BuildPreview() { BuildPreviewScene(); }

}  // namespace DotLineTools
