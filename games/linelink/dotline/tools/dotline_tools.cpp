#include "games/linelink/dotline/tools/dotline_tools.h"

#include <algorithm>

#include "frontend/shell/game_stage.h"
#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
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
constexpr engine::Vector2 kOrderDropdownAt{0, 40};
constexpr float kDropdownHeight = 100;
constexpr float kReferenceHalfHeight = 960;

// Gives a drop-down the options, keeping its open list on the screen: rows shrink (to a
// floor) when a long level file would run the list past the bottom edge.
void SetOptions(engine::Dropdown& dropdown, const std::vector<std::string>& options, float dropdownY) {
  dropdown.Hide();
  dropdown.ClearOptions();
  dropdown.AddOptions(options);
  const float room = dropdownY - kDropdownHeight / 2 + kReferenceHalfHeight - 20;
  const float row = options.empty() ? 80.0f : room / static_cast<float>(options.size());
  dropdown.itemHeight = std::clamp(row, 30.0f, 80.0f);
  dropdown.itemFontSize = std::min(36.0f, dropdown.itemHeight * 0.7f);
}

std::vector<std::string> Texts(const engine::Dropdown& dropdown) {
  std::vector<std::string> texts;
  for (const auto& option : dropdown.options) texts.push_back(option.text);
  return texts;
}

}  // namespace

// ---- Generator ----

void DotLineGeneratorController::OnStart() {
  auto self = HandleAs<DotLineGeneratorController>();
  if (dropdownDot != nullptr) {
    dropdownDot->ClearOptions();
    dropdownDot->AddOptions(std::vector<std::string>{"经典", "镜像", "拼图"});
    dropdownDot->onValueChanged.Add([self](int v) {
      if (DotLineGeneratorController* c = self.Get()) c->SetModeFromDropdown(v);
    });
    dropdownDot->SetValue(0);
  }
  if (dropdownMode != nullptr) {
    dropdownMode->ClearOptions();
    dropdownMode->AddOptions(std::vector<std::string>{"添加线"});
    dropdownMode->onValueChanged.Add([self](int v) {
      if (DotLineGeneratorController* c = self.Get()) c->SetEditOptionFromDropdown(v);
    });
    dropdownMode->SetValue(0);
  }
}

void DotLineGeneratorController::OnUpdate() {
  const engine::Input& input = engine::Input::Instance();
  if (view == nullptr || !view->IsLaidOut() || !input.WasButtonPressed(engine::MouseButton::Right)) return;
  engine::WorldCamera* camera = engine::WorldCamera::Main();
  if (camera == nullptr) return;
  const engine::Vector3 w = camera->ScreenToWorld(input.PointerPosition());
  if (auto cell = view->layout.TryGetCell({w.x, w.y})) levelGenerator.AddLinePoint(*cell);
}

void DotLineGeneratorController::SaveLevel() {
  if (levelDataHelper == nullptr) return;
  const std::string result = levelGenerator.SaveLevel(levelDataHelper->levelList.list);
  if (result == DotLine::DotLineLevelGenerator::kSaved) levelDataHelper->SaveLevelData();
  ShowToast(result, true);
}

void DotLineGeneratorController::PreviewLevel() { engine::Scenes::Load(DotLineLevelPreviewController::kSceneName); }

void DotLineGeneratorController::ShowToast(const std::string& text, bool autoHide) {
  if (toast == nullptr || text.empty()) return;
  toast->SetText(text);
  toast->object().SetActive(true);
  if (!autoHide) return;
  // Each toast hides 1.5 s after it was shown, whatever was shown since.
  CallLater("HideToastAfter", 1.5, [this] {
    if (toast != nullptr) toast->object().SetActive(false);
  });
}

// ---- Preview ----

void DotLineLevelPreviewController::OnWake() {
  if (baseLevelPreview == nullptr) return;
  auto self = HandleAs<DotLineLevelPreviewController>();
  baseLevelPreview->levelDataHelper = levelDataHelper;
  baseLevelPreview->backEvent = [self] {
    if (auto* c = self.Get()) c->Back();
  };
  baseLevelPreview->levelDataChangeEvent = [self](int index) {
    if (auto* c = self.Get()) c->ChangeLevelData(index);
  };
  baseLevelPreview->levelHintEvent = [self] {
    if (auto* c = self.Get()) c->ShowLevelHint();
  };
  baseLevelPreview->levelUndoEvent = [self] {
    if (auto* c = self.Get()) c->Undo();
  };
  if (dotLineGame != nullptr) {
    dotLineGame->gameSuccessAnimEndEvent = [self] {
      if (auto* c = self.Get()) c->ShowSuccessToast();
    };
  }
}

void DotLineLevelPreviewController::OnStart() {
  if (quickDropdown == nullptr || baseLevelPreview == nullptr) return;
  quickDropdown->onValueChanged.Add([h = baseLevelPreview->HandleAs<BaseLevelPreviewController>()](int v) {
    if (auto* base = h.Get()) base->OnQuickDropdownChanged(v);
  });
}

void DotLineLevelPreviewController::OnDestroy() {
  if (baseLevelPreview == nullptr) return;
  baseLevelPreview->backEvent = nullptr;
  baseLevelPreview->levelDataChangeEvent = nullptr;
  baseLevelPreview->levelHintEvent = nullptr;
  baseLevelPreview->levelUndoEvent = nullptr;
}

void DotLineLevelPreviewController::OnUpdate() { ShowPanel(); }

void DotLineLevelPreviewController::ShowPanel() {
  if (baseLevelPreview == nullptr) return;
  const BaseLevelPreviewController& base = *baseLevelPreview;
  if (textLevel != nullptr) textLevel->SetText(base.textLevel);
  if (textToast != nullptr) {
    textToast->SetText(base.textToast);
    textToast->object().SetActive(base.toastVisible);
  }
  if (quickDropdown != nullptr) {
    if (Texts(*quickDropdown) != base.levelList) SetOptions(*quickDropdown, base.levelList, kQuickDropdownAt.y);
    if (!base.levelList.empty() && quickDropdown->value() != base.quickDropdownValue) {
      quickDropdown->SetValueWithoutNotify(base.quickDropdownValue);
    }
    quickDropdown->RefreshShownValue();
  }
  const ::LevelOrderSetting* setting = base.levelOrderSetting;
  const bool dialogOpen = setting != nullptr && setting->visible;
  if (settingPanel != nullptr && settingPanel->IsActiveSelf() != dialogOpen) settingPanel->SetActive(dialogOpen);
  if (dialogOpen && orderDropdown != nullptr) {
    if (Texts(*orderDropdown) != setting->orderOptions) {
      SetOptions(*orderDropdown, setting->orderOptions, kSettingPanelAt.y + kOrderDropdownAt.y);
    }
    if (orderDropdown->value() != setting->orderValue) orderDropdown->SetValueWithoutNotify(setting->orderValue);
    orderDropdown->RefreshShownValue();
  }
  // The board takes no touches while a list or the dialog lies over it.
  if (dotLineGame != nullptr) {
    const bool listOpen = (quickDropdown != nullptr && quickDropdown->IsExpanded()) ||
                          (orderDropdown != nullptr && orderDropdown->IsExpanded());
    dotLineGame->SetEnabled(!listOpen && !dialogOpen);
  }
}

void DotLineLevelPreviewController::LevelOrderSetting() {
  if (baseLevelPreview == nullptr) return;
  baseLevelPreview->LevelOrderSetting();
  if (settingPanel == nullptr) BuildSettingPanel();
  ShowPanel();
}

void DotLineLevelPreviewController::ConfirmOrder() {
  if (baseLevelPreview == nullptr || baseLevelPreview->levelOrderSetting == nullptr) return;
  baseLevelPreview->levelOrderSetting->OnPositiveClick();
  ShowPanel();
}

void DotLineLevelPreviewController::CancelOrder() {
  if (baseLevelPreview == nullptr || baseLevelPreview->levelOrderSetting == nullptr) return;
  baseLevelPreview->levelOrderSetting->OnCanelClick();
  ShowPanel();
}

void DotLineLevelPreviewController::BuildSettingPanel() {
  if (canvas == nullptr) return;
  settingPanel = Box("settingPanel", canvas, kSettingPanelAt, {700, 420}, Color::FromBytes(230, 232, 236));
  // Drawn over the board's dots and lines, under the open lists.
  auto* layer = settingPanel->AddComponent<engine::Canvas>();
  layer->overrideSorting = true;
  if (const auto* root = canvas->GetComponent<engine::Canvas>()) layer->sortingLayerName = root->sortingLayerName;
  layer->sortingOrder = 100;
  settingPanel->AddComponent<engine::CanvasHitTester>();
  engine::Object* title = Box("textTitle", settingPanel, {0, 150}, {600, 80}, Color::Clear());
  Label(title, "Swap with level", 40, kInk);
  orderDropdown = kit::ToolDropdown(settingPanel, "orderDropdown", kOrderDropdownAt);
  orderDropdown->onValueChanged.Add([h = baseLevelPreview->HandleAs<BaseLevelPreviewController>()](int v) {
    if (auto* base = h.Get(); base != nullptr && base->levelOrderSetting != nullptr) base->levelOrderSetting->orderValue = v;
  });
  using P = DotLineLevelPreviewController;
  ToolButton(settingPanel, "btnOrderOk", "Swap", {-140, -120}, this, [](P& c) { c.ConfirmOrder(); });
  ToolButton(settingPanel, "btnOrderCancel", "Cancel", {140, -120}, this, [](P& c) { c.CancelOrder(); });
}

void DotLineLevelPreviewController::Back() { engine::Scenes::Load(DotLineGeneratorController::kSceneName); }

void DotLineLevelPreviewController::ChangeLevelData(int index) {
  if (dotLineGame == nullptr) return;
  const int count = levelDataHelper != nullptr ? levelDataHelper->GetLevelCount() : 0;
  std::optional<DotLine::DotLineLevel> level;
  if (count > 0 && index >= 0 && index < count) level = levelDataHelper->GetLevelData(index);
  if (level) {
    dotLineGame->SetGraphPoints(level->graphs);
    dotLineGame->game.RandomLineColor();
  } else {
    dotLineGame->SetGraphPoints({});
  }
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
  auto* helper = controllerObject->AddComponent<DotLineLevelDataHelper>();
  auto* controller = controllerObject->AddComponent<DotLineGeneratorController>();
  controller->levelDataHelper = helper;
  controller->view = view;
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
  view->dotLineHintArrow = DotLineScene::BuildHintArrow(camera, canvas);
  controller->canvas = canvas;
  engine::Object* label = Box("textLevel", canvas, {-170, kQuickDropdownAt.y}, {300, 100}, Color::Clear());
  controller->textLevel = Label(label, "Level:0/0", 44, kInk);
  controller->quickDropdown = kit::ToolDropdown(canvas, "quickDropdown", kQuickDropdownAt);
  using B = BaseLevelPreviewController;
  ToolButton(canvas, "btnPrevious", "Previous", {-375, -700}, base, [](B& c) { c.PreviewLevel(); });
  ToolButton(canvas, "btnNext", "Next", {-125, -700}, base, [](B& c) { c.NextLevel(); });
  ToolButton(canvas, "btnReset", "Reset", {125, -700}, base, [](B& c) { c.ResetLevel(); });
  ToolButton(canvas, "btnHint", "Hint", {375, -700}, base, [](B& c) { c.ShowLevelHint(); });
  ToolButton(canvas, "btnUndo", "Undo", {-375, -830}, base, [](B& c) { c.LevelUndo(); });
  ToolButton(canvas, "btnDelete", "Delete", {-125, -830}, base, [](B& c) { c.DeleteCurrentLevel(); });
  using P = DotLineLevelPreviewController;
  ToolButton(canvas, "btnOrder", "Order", {125, -830}, controller, [](P& c) { c.LevelOrderSetting(); });
  ToolButton(canvas, "btnBack", "Back", {375, -830}, base, [](B& c) { c.Back(); });
  controller->textToast = kit::ToolToast(canvas, {0, 680});
  controllerObject->SetActive(true);
}

}  // namespace

void BuildGenerator() { BuildGeneratorScene(); }
void BuildPreview() { BuildPreviewScene(); }

}  // namespace DotLineTools
