/*
 * Builds and drives two scenes that share one level file, one for making number-link boards and
 * one for playing the saved ones. In the generator scene the dropdowns and buttons call a
 * controller, which changes the generator on the board, and a save passes its level to the file
 * helper. In the preview scene every change of level ends in ShowCurrentLevel, which takes the
 * checked level from the helper, hands it to the game and refreshes the label and quick list. An
 * index of -1 stands for no level. The builders fill in the controllers' pointers while their
 * object is inactive, since OnStart reads them.
 */
#include "games/linelink/numberlink/tools/numberlink_tools.h"

#include "frontend/shell/game_stage.h"
#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "games/linelink/numberlink/numberlink_board_view.h"
#include "games/linelink/numberlink/numberlink_game_board.h"
#include "games/linelink/numberlink/numberlink_scene.h"
#include "games/kit/tool_widgets.h"

using NumberLink::NumberLinkLevel;

// ---- Generator board ----

void NumberLinkGeneratorBoard::OnWake() {
  levelGenerator.pointArray = {NumberLink::Point(0, 0), NumberLink::Point(0, 1), NumberLink::Point(1, 0),
                               NumberLink::Point(1, 1)};
  if (view == nullptr) view = GetComponent<NumberLinkBoardView>();
  if (view != nullptr) {
    // The view gets a pointer to the generator held by value in this component, and the feed
    // captures `this`. Both are good only while this component lives, so the view must not be used
    // after it is gone.
    view->model = &levelGenerator;
    view->feed = [this](const NumberLink::PointerFrame& frame) { levelGenerator.HandleTouch(frame); };
  }
}

// The right button adds or removes a cell here, apart from the view's feed. The screen position
// becomes a board position and then a cell, and a click that fails either step changes nothing.
void NumberLinkGeneratorBoard::OnUpdate() {
  const engine::Input& input = engine::Input::Instance();
  if (view == nullptr || !input.WasButtonPressed(engine::MouseButton::Right)) return;
  auto position = view->ScreenToBoard(input.PointerPosition());
  if (!position) return;
  if (auto cell = levelGenerator.PositionToPoint(*position)) levelGenerator.TogglePoint(*cell);
}

// ---- Generator UI ----

void GeneratorController::OnStart() {
  if (levelDataHelper == nullptr) levelDataHelper = GetComponent<NumberLinkLevelHelper>();
  if (levelGenerator != nullptr) {
    // The generator sits on another object than this controller, so the callback holds a handle
    // and not `this`. Once the controller is gone, Get() gives null and the message is dropped.
    levelGenerator->levelGenerator.toastAction = [h = HandleAs<GeneratorController>()](const std::string& text) {
      if (GeneratorController* c = h.Get()) c->ShowToast(text);
    };
  }
  // The toast callback is set before this call, so a message the generator raises while the
  // dropdowns are being set up has somewhere to go.
  InitDropdowns();
  // The level file read first (its helper starts before this controller).
  if (levelDataHelper != nullptr && !levelDataHelper->FileProblem().empty()) ShowToast(levelDataHelper->FileProblem());
}

void GeneratorController::InitDropdowns() {
  if (levelGenerator == nullptr) return;
  NumberLink::LevelGenerator& generator = levelGenerator->levelGenerator;
  auto self = HandleAs<GeneratorController>();
  if (cellDropdown != nullptr) {
    cellDropdown->ClearOptions();
    cellDropdown->AddOptions(std::vector<std::string>{"3x3", "4x4", "5x5", "6x6", "7x7", "8x8", "9x9", "10x10"});
    cellDropdown->onValueChanged.Add([self](int v) {
      if (GeneratorController* c = self.Get()) c->OnCellSizeChanged(v);
    });
    // Option 0 is "3x3", so the index is the size less 3: a 5x5 board selects index 2.
    // OnCellSizeChanged adds the 3 back, and both must change if the list starts at another size.
    cellDropdown->SetValue(generator.cellSize - 3);
  }
  if (pointDropdown != nullptr) {
    pointDropdown->ClearOptions();
    std::vector<std::string> options{"不限"};
    // Index 0 sets no fixed number, and the numbers start at 2, so index 1 is "2" and index 19 is
    // "20". There is no entry for 1.
    for (int n = 2; n <= 20; ++n) options.push_back(std::to_string(n));
    pointDropdown->AddOptions(options);
    pointDropdown->onValueChanged.Add([self](int v) {
      if (GeneratorController* c = self.Get()) c->OnPointCountChanged(v);
    });
    // The reverse of OnPointCountChanged: a count of 5 selects index 4. A count of 0 has no
    // numbered entry and leaves the dropdown as it is.
    if (generator.pointCount > 0) pointDropdown->SetValue(generator.pointCount - 1);
  }
}

void GeneratorController::OnCellSizeChanged(int value) {
  if (levelGenerator != nullptr) levelGenerator->levelGenerator.SetCellSize(value + 3);
}

// Index 0 stays 0, and any other index is one less than its count, so index 4 asks for 5 cells. A
// new count places the cells again at once, replacing the need to press the button.
void GeneratorController::OnPointCountChanged(int value) {
  if (levelGenerator == nullptr) return;
  levelGenerator->levelGenerator.pointCount = value == 0 ? 0 : value + 1;
  GeneratePoint();
}

void GeneratorController::GeneratePoint() {
  if (levelGenerator == nullptr) return;
  if (levelGenerator->levelGenerator.GeneratePoint(false)) {
    // Joining the cells waits 0.1 seconds after they are placed. The pending call is cancelled
    // first, so quick repeated presses end in one linking, timed from the last successful placing.
    CancelCall("LinkNumbers");
    CallLater("LinkNumbers", 0.1, [this] { LinkNumber(); });
  }
}

void GeneratorController::LinkNumber() {
  if (levelGenerator != nullptr) levelGenerator->levelGenerator.LinkNumbers();
}

void GeneratorController::SaveLevel() {
  if (levelGenerator == nullptr) return;
  std::optional<NumberLinkLevel> level = levelGenerator->levelGenerator.GetLevelData();
  if (!level) return;
  // Compares only with the last level this controller saved, not with the whole file, so it stops
  // a second press of Save but not a copy of an older level.
  if (levelData && NumberLink::NumberLinkUtils::IsSameLevel(&*level, &*levelData)) {
    ShowToast("关卡数据相同");
    return;
  }
  if (levelDataHelper == nullptr) return;
  // The helper answers with the reason for a failure, and an empty text means the level was
  // appended. `levelData` is set only after that, so a failed save can be tried again without
  // being taken for a duplicate.
  if (std::string why = levelDataHelper->AppendLevelData(*level); !why.empty()) {
    ShowToast(why);
    return;
  }
  levelData = std::move(level);
  ShowToast("关卡保存成功");
}

void GeneratorController::PreviewLevel() { engine::Scenes::Load(NumberLinkPreviewController::kSceneName); }

void GeneratorController::HideToast() {
  if (toastText != nullptr) toastText->object().SetActive(false);
}

void GeneratorController::ShowToast(const std::string& text) {
  if (toastText == nullptr) return;
  toastText->SetText(text);
  toastText->object().SetActive(true);
  // Restarts the two seconds for each message. A toast shown 1.5 seconds after another stays until
  // 3.5 seconds, where the first one's timer would have hidden it at 2.
  CancelCall("HideToast");
  CallLater("HideToast", 2.0, [this] { HideToast(); });
}

// ---- Preview ----

void NumberLinkPreviewController::OnStart() {
  if (levelDataHelper == nullptr) levelDataHelper = GetComponent<NumberLinkLevelHelper>();
  auto self = HandleAs<NumberLinkPreviewController>();
  if (quickDropdown != nullptr) {
    quickDropdown->onValueChanged.Add([self](int v) {
      if (NumberLinkPreviewController* c = self.Get()) c->OnQuickSelect(v);
    });
  }
  if (linkGame != nullptr) {
    linkGame->successEvent = [self] {
      if (NumberLinkPreviewController* c = self.Get()) c->OnGameSuccess();
    };
  }
  // The first level is shown 0.1 seconds after the start, by which time the listeners above are in
  // place.
  CallLater("InitLevel", 0.1, [this] { InitLevel(); });
}

void NumberLinkPreviewController::InitLevel() {
  // Opens on the last level, where the generator appends new ones. An empty file gives 0 - 1 = -1,
  // the same index as having no helper.
  currentLevel = levelDataHelper != nullptr ? levelDataHelper->GetLevelCount() - 1 : -1;
  ShowCurrentLevel();
}

void NumberLinkPreviewController::NextLevel() {
  if (levelDataHelper == nullptr || currentLevel + 1 >= levelDataHelper->GetLevelCount()) return;
  ++currentLevel;
  ShowCurrentLevel();
}

// Steps back one level, as the "Previous" button's action. It stops at index 0 and also does
// nothing at -1.
void NumberLinkPreviewController::PreviewLevel() {
  if (currentLevel <= 0) return;
  --currentLevel;
  ShowCurrentLevel();
}

void NumberLinkPreviewController::ShowLevelHint() {
  if (linkGame != nullptr) linkGame->game.ShowHint();
}

// The quick list is numbered from 1 in file order, so an option's index is the level's index:
// choosing "3" passes 2.
void NumberLinkPreviewController::OnQuickSelect(int value) {
  currentLevel = value;
  ShowCurrentLevel();
}

void NumberLinkPreviewController::ShowCurrentLevel() {
  // Hides the message of the level before, such as "Success", which has no timer in this scene.
  if (textToast != nullptr) textToast->object().SetActive(false);
  const int count = levelDataHelper != nullptr ? levelDataHelper->GetLevelCount() : 0;
  // Only a level that passes the game's check reaches the board; a refused one is named.
  std::optional<NumberLinkLevel> level;
  std::string notice;
  // A problem with the file is the default notice, and a refused level's own reason replaces it
  // below.
  if (levelDataHelper != nullptr) notice = levelDataHelper->FileProblem();
  if (currentLevel >= 0 && currentLevel < count) {
    if (const NumberLinkLevel* checked = levelDataHelper->CheckedLevel(currentLevel)) {
      level = *checked;
    } else {
      notice = kit::RefusedLevelText(currentLevel, levelDataHelper->Refusal(currentLevel));
    }
  }
  // Called even when `level` is empty, so that the game is told there is nothing to play and is
  // not left with the level before.
  if (linkGame != nullptr) linkGame->game.SetLevelData(level);
  if (!notice.empty() && textToast != nullptr) {
    textToast->SetText(notice);
    textToast->object().SetActive(true);
  }
  RefreshLevelLabel();
}

void NumberLinkPreviewController::RefreshLevelLabel() {
  const int count = levelDataHelper != nullptr ? levelDataHelper->GetLevelCount() : 0;
  // Without levels the lists are emptied along with the label. Clearing `levelList` also makes its
  // size differ from the next count above zero, so the names are then built again.
  if (count == 0 || currentLevel < 0) {
    if (textLevel != nullptr) textLevel->SetText("Level:0/0");
    levelList.clear();
    if (quickDropdown != nullptr) quickDropdown->ClearOptions();
    if (orderDropdown != nullptr) orderDropdown->ClearOptions();
    return;
  }
  if (textLevel != nullptr) textLevel->SetText("Level:" + std::to_string(currentLevel + 1) + "/" + std::to_string(count));
  // The names are only the numbers 1 to `count`, so they need rebuilding when the count changes
  // and not after a swap.
  if (static_cast<int>(levelList.size()) != count) {
    levelList.clear();
    for (int i = 1; i <= count; ++i) levelList.push_back(std::to_string(i));
    if (quickDropdown != nullptr) {
      quickDropdown->ClearOptions();
      quickDropdown->AddOptions(levelList);
    }
  }
  // Sets the selection without notifying, because the listener calls OnQuickSelect, which shows
  // the level and would come back here.
  if (quickDropdown != nullptr) quickDropdown->SetValueWithoutNotify(currentLevel);
}

void NumberLinkPreviewController::DeleteCurrentLevel() {
  if (levelDataHelper == nullptr) return;
  const int count = levelDataHelper->GetLevelCount();
  if (count < 1) return;
  levelDataHelper->DeleteLevel(currentLevel);
  // The index stays put, so the level after the deleted one moves into view. Deleting the last of
  // 5 levels (index 4) gives 5 - 2 = 3, and deleting the only one gives -1, shown as "Level:0/0".
  if (currentLevel >= count - 1) currentLevel = count - 2;
  ShowCurrentLevel();
}

// Fills the list anew at each opening, as levels may have been deleted since. It starts on the
// current level, so confirming without a choice swaps nothing.
void NumberLinkPreviewController::LevelOrderSetting() {
  if (settingPanel != nullptr) settingPanel->SetActive(true);
  if (orderDropdown != nullptr) {
    orderDropdown->ClearOptions();
    orderDropdown->AddOptions(levelList);
    orderDropdown->SetValueWithoutNotify(currentLevel);
  }
}

void NumberLinkPreviewController::ChangeLevelOrder() {
  if (settingPanel != nullptr) settingPanel->SetActive(false);
  if (orderDropdown != nullptr) SwapCurrentLevelWith(orderDropdown->value());
}

// Exchanges two levels in the helper's list and follows the one on show to its new place: with
// level 2 on show, choosing 5 leaves the same level on show as number 5. The order is written to
// the file last.
void NumberLinkPreviewController::SwapCurrentLevelWith(int value) {
  if (levelDataHelper == nullptr || value == currentLevel) return;
  auto& list = levelDataHelper->levelList.list;
  if (value < 0 || value >= static_cast<int>(list.size()) || currentLevel < 0) return;
  std::swap(list[static_cast<std::size_t>(currentLevel)], list[static_cast<std::size_t>(value)]);
  currentLevel = value;
  ShowCurrentLevel();
  levelDataHelper->SaveLevelData();
}

void NumberLinkPreviewController::CloseSetting() {
  if (settingPanel != nullptr) settingPanel->SetActive(false);
}

void NumberLinkPreviewController::Back() { engine::Scenes::Load(GeneratorController::kSceneName); }

// The message stays until ShowCurrentLevel next runs, through a reset or a change of level.
void NumberLinkPreviewController::OnGameSuccess() {
  if (textToast == nullptr) return;
  textToast->SetText("Success");
  textToast->object().SetActive(true);
}

// ---- Scenes ----

namespace NumberLinkTools {

namespace {

using engine::Color;

using kit::Box;
using kit::Label;

const Color kInk = Color::FromBytes(52, 58, 72);

using kit::ToolButton;

void BuildGeneratorScene() {
  engine::Object* canvas = nullptr;
  engine::Object* board = NumberLinkScene::BuildBoard("Board", &canvas);
  auto* generatorBoard = board->AddComponent<NumberLinkGeneratorBoard>();

  engine::Object* controllerObject = engine::Object::Create("GeneratorController");
  // Kept inactive until every pointer below is set, as OnStart skips the listeners and dropdowns
  // whose pointers are null.
  controllerObject->SetActive(false);
  // The helper is added before the controller, whose OnStart already asks it for the file's
  // problem.
  auto* helper = controllerObject->AddComponent<NumberLinkLevelHelper>();
  auto* controller = controllerObject->AddComponent<GeneratorController>();
  controller->levelGenerator = generatorBoard;
  controller->levelDataHelper = helper;
  controller->cellDropdown = kit::ToolDropdown(canvas, "cellDropdown", {-170, 680});
  controller->pointDropdown = kit::ToolDropdown(canvas, "pointDropdown", {170, 680});
  ToolButton(canvas, "btnGenerate", "Place", {-375, -640}, controller, &GeneratorController::GeneratePoint);
  ToolButton(canvas, "btnLink", "Link", {-125, -640}, controller, &GeneratorController::LinkNumber);
  ToolButton(canvas, "btnSave", "Save", {125, -640}, controller, &GeneratorController::SaveLevel);
  ToolButton(canvas, "btnPreview", "Preview", {375, -640}, controller, &GeneratorController::PreviewLevel);
  controller->toastText = kit::ToolToast(canvas, {0, 560});
  controllerObject->SetActive(true);
}

void BuildPreviewScene() {
  engine::Object* canvas = nullptr;
  engine::Object* board = NumberLinkScene::BuildBoard("Board", &canvas);
  auto* game = board->AddComponent<NumberLinkGameBoard>();

  engine::Object* controllerObject = engine::Object::Create("NumberLinkPreviewController");
  // Inactive while it is wired, for the same reason as in the generator scene: the game's success
  // event and the quick list are hooked up once, in OnStart.
  controllerObject->SetActive(false);
  auto* helper = controllerObject->AddComponent<NumberLinkLevelHelper>();
  auto* controller = controllerObject->AddComponent<NumberLinkPreviewController>();
  controller->linkGame = game;
  controller->levelDataHelper = helper;
  engine::Object* label = Box("textLevel", canvas, {-170, 680}, {300, 100}, Color::Clear());
  controller->textLevel = Label(label, "Level:0/0", 44, kInk);
  controller->quickDropdown = kit::ToolDropdown(canvas, "quickDropdown", {170, 680});
  ToolButton(canvas, "btnPrevious", "Previous", {-375, -600}, controller, &NumberLinkPreviewController::PreviewLevel);
  ToolButton(canvas, "btnNext", "Next", {-125, -600}, controller, &NumberLinkPreviewController::NextLevel);
  ToolButton(canvas, "btnReset", "Reset", {125, -600}, controller, &NumberLinkPreviewController::ResetLevel);
  ToolButton(canvas, "btnHint", "Hint", {375, -600}, controller, &NumberLinkPreviewController::ShowLevelHint);
  ToolButton(canvas, "btnDelete", "Delete", {-375, -730}, controller, &NumberLinkPreviewController::DeleteCurrentLevel);
  ToolButton(canvas, "btnOrder", "Order", {-125, -730}, controller, &NumberLinkPreviewController::LevelOrderSetting);
  ToolButton(canvas, "btnBack", "Back", {375, -730}, controller, &NumberLinkPreviewController::Back);
  controller->textToast = kit::ToolToast(canvas, {0, 560});

  engine::Object* panel = Box("settingPanel", canvas, {0, 0}, {700, 420}, Color::FromBytes(230, 232, 236));
  controller->settingPanel = panel;
  controller->orderDropdown = kit::ToolDropdown(panel, "orderDropdown", {0, 90});
  ToolButton(panel, "btnOk", "Swap", {-140, -100}, controller, &NumberLinkPreviewController::ChangeLevelOrder);
  ToolButton(panel, "btnClose", "Close", {140, -100}, controller, &NumberLinkPreviewController::CloseSetting);
  // The swap panel starts hidden, and LevelOrderSetting opens it after the "Order" button is
  // pressed.
  panel->SetActive(false);
  controllerObject->SetActive(true);
}

}  // namespace

void BuildGenerator() {
  NumberLinkScene::RegisterTemplates();
  BuildGeneratorScene();
}

void BuildPreview() {
  NumberLinkScene::RegisterTemplates();
  BuildPreviewScene();
}

}  // namespace NumberLinkTools
