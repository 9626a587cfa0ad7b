/*
 * Runs two designer screens: one builds a level step by step and appends it to the level file, the
 * other browses the saved levels and lets them be tried, checked and reordered. In the generator,
 * buttons call the controller, which passes the work to the board; the board changes its model
 * first and then brings the tile objects into line. A shuffle plays out over time, so resizing,
 * placing a start, finding a path and saving end it first. Both build functions keep the
 * controller's object inactive until its fields are set.
 */
#include "games/gridlogic/unrollball/tools/unrollball_tools.h"

#include <algorithm>

#include "app/base/debug_log.h"
#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "engine/input/input.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/text.h"
#include "engine/world/camera.h"
#include "engine/world/renderers.h"
#include "games/gridlogic/unrollball/unrollball_game.h"
#include "games/gridlogic/unrollball/unrollball_scene.h"
#include "games/gridlogic/unrollball/unrollball_square_item.h"
#include "games/kit/tool_widgets.h"

namespace {

using engine::Color;
using kit::Box;
using kit::Label;
using kit::ToolButton;

const Color kInk = Color::FromBytes(52, 58, 72);

// The save messages.
constexpr const char* kToastInvalid = "无效关卡数据";
constexpr const char* kToastRepeated = "关卡数据重复";
constexpr const char* kToastSaved = "保存成功";

// The level label and ShowPanel use this y as well, so the label and the list stay on one line.
constexpr engine::Vector2 kQuickDropdownAt{170, 800};
constexpr engine::Vector2 kPanelAt{0, 450};

// Both ends are included: Numbers(2, 20) gives 19 entries, and entry v stands for v + 2.
std::vector<std::string> Numbers(int from, int to) {
  std::vector<std::string> out;
  for (int i = from; i <= to; ++i) out.push_back(std::to_string(i));
  return out;
}


}  // namespace

// ---- the generator's board ----

namespace UnrollBall {

void LevelGeneratorBoard::OnStart() {
  // The model takes its size before the base class starts. A size of zero or less leaves the
  // generator's own size in force.
  if (cellSize > 0) levelGenerator.SetCellSize(cellSize);
  UnrollBallBaseGame::OnStart();
}

void LevelGeneratorBoard::OnUpdate() {
  const engine::Input& input = engine::Input::Instance();
  if (!IsLaidOut() || !input.WasButtonPressed(engine::MouseButton::Right)) return;
  engine::WorldCamera* camera = engine::WorldCamera::Main();
  if (camera == nullptr) return;
  // The pointer is in screen coordinates and the layout looks up cells in world units, so the
  // click has to pass through the camera.
  const engine::Vector3 w = camera->ScreenToWorld(input.PointerPosition());
  if (std::optional<Point> cell = layout.TryGetCellAt({w.x, w.y})) ToggleLock(*cell);
}

void LevelGeneratorBoard::SetCellSize(int size) {
  // Ended before the size changes, because the slides still to be played name cells of the old
  // board.
  FinishShuffle();
  levelGenerator.SetCellSize(size);
  cellSize = size;
  RebuildItems();
}

void LevelGeneratorBoard::GeneratePoint() {
  FinishShuffle();
  levelGenerator.GeneratePoint();
  // The start's set-up below works on a tile object, so the objects must match the new board
  // first.
  RebuildItems();
  // A bare start: its tile is set up as the start, without a track yet.
  if (levelGenerator.HasStart()) SquareItem::SetupStart(ItemAt(Board().startPoint));
}

void LevelGeneratorBoard::FindPath() {
  FinishShuffle();
  const LevelGenerator::PathResult result = levelGenerator.FindPath();
  // Stuck walks are logged even when a later attempt found the track, so this message may be
  // followed by "Done!!!".
  if (result.failedAttempts > 0) DebugLog::Log("Failed,Retry... (" + std::to_string(result.failedAttempts) + " times)");
  if (result.found) {
    DebugLog::Log("Done!!!");
  } else if (result.toast == kToastPathGaveUp) {
    DebugLog::Log("gave up the track of " + std::to_string(levelGenerator.pathPointCount) + " cells after " +
                  std::to_string(result.failedAttempts) + " stuck walks");
  }
  ShowToast(result.toast);
  RebuildItems();
}

void LevelGeneratorBoard::FillEmptyCell() {
  // Filling refuses during a shuffle, where the steps above end the shuffle and carry on.
  if (IsShuffling()) {
    ShowToast(kToastShuffling);
    return;
  }
  ShowToast(levelGenerator.FillEmptyCell());
  RebuildItems();
}

void LevelGeneratorBoard::ShufflePointsOnPath() {
  std::vector<Slide> slides;
  // The model shuffles its board at once and hands back the slides for display. A non-empty answer
  // is the refusal text, and then neither the state nor the routine is touched.
  const std::string refused = levelGenerator.ShufflePointsOnPath(&slides);
  if (!refused.empty()) {
    ShowToast(refused);
    return;
  }
  // Stays Animing for the whole run of slides; FinishShuffle sets it back to Started.
  gameState = UnrollBallGameState::Animing;
  shuffle_ = StartRoutine(ShuffleRoutine(std::move(slides)));
}

engine::Routine LevelGeneratorBoard::ShuffleRoutine(std::vector<Slide> slides) {
  // The model has the shuffled board already; the tile objects follow slide by slide.
  for (const Slide& s : slides) {
    MoveItem(s.to, s.from, kShuffleStepSeconds);
    // The wait is as long as the move, so the slides play one after another, and n slides take
    // about n times kShuffleStepSeconds.
    co_await engine::WaitSeconds(kShuffleStepSeconds);
  }
  FinishShuffle();
}

void LevelGeneratorBoard::FinishShuffle() {
  // Without a running shuffle this does nothing, so callers need not ask first.
  if (!levelGenerator.IsShuffling()) return;
  StopRoutine(shuffle_);
  levelGenerator.FinishShuffle();
  gameState = UnrollBallGameState::Started;
  // When the shuffle is cut short, the slides not yet shown are skipped: the rebuild puts the
  // tiles straight where the model already has them.
  RebuildItems();
}

bool LevelGeneratorBoard::BeginMove(Slide slide) {
  // A refused slide returns before the state changes, so the board is not left in Animing with no
  // move to end it.
  if (!levelGenerator.ApplyHandSlide(slide)) return false;
  gameState = UnrollBallGameState::Animing;
  return true;
}

void LevelGeneratorBoard::ToggleLock(Point cell) {
  if (!levelGenerator.ToggleLock(cell)) return;
  RebuildItems();
}

void LevelGeneratorBoard::ShowToast(const std::string& text, float seconds) {
  kit::ShowToolToast(*this, toast, text, seconds);
}

void LevelGeneratorBoard::HideToast() {
  if (toast != nullptr) toast->object().SetActive(false);
}

}  // namespace UnrollBall

// ---- the generator's controller ----

void LevelGeneratorController::OnStart() {
  InitDropdowns();
  // The level file read first (its helper starts before this controller).
  if (levelDataHelper != nullptr && !levelDataHelper->FileProblem().empty()) ShowToast(levelDataHelper->FileProblem(), 5.0f);
}

void LevelGeneratorController::InitDropdowns() {
  auto self = HandleAs<LevelGeneratorController>();
  // One row per dropdown: its texts, the entry to show at first and what a picked entry does.
  // Callbacks receive an entry's index, so a list that does not begin at 0 subtracts its first
  // number in `value` and adds it back in `apply`. A board of side 6 shows entry 2, and picking
  // entry 3 sets side 7.
  struct Choice {
    engine::Dropdown* dropdown;
    std::vector<std::string> options;
    int value;
    void (*apply)(LevelGeneratorController&, int);
  };
  // May be null; the rows are then built with entry 0 and the loop below skips them all.
  UnrollBall::LevelGenerator* gen = levelGenerator ? &levelGenerator->levelGenerator : nullptr;
  const Choice choices[] = {
      {cellDropdown, {"4x4", "5x5", "6x6", "7x7", "8x8"}, levelGenerator ? levelGenerator->Board().Size() - 4 : 0,
       [](LevelGeneratorController& c, int v) { c.levelGenerator->SetCellSize(v + 4); }},
      {blankDropdown, Numbers(2, 20), gen ? gen->emptyCellCount - 2 : 0,
       [](LevelGeneratorController& c, int v) { c.levelGenerator->levelGenerator.emptyCellCount = v + 2; }},
      {pathPointDropdown, Numbers(4, 40), gen ? gen->pathPointCount - 4 : 0,
       [](LevelGeneratorController& c, int v) { c.levelGenerator->levelGenerator.pathPointCount = v + 4; }},
      {distractionDropdown, Numbers(0, 20), gen ? gen->distractionCount : 0,
       [](LevelGeneratorController& c, int v) { c.levelGenerator->levelGenerator.distractionCount = v; }},
  };
  for (const Choice& choice : choices) {
    if (choice.dropdown == nullptr || levelGenerator == nullptr) continue;
    choice.dropdown->ClearOptions();
    choice.dropdown->AddOptions(choice.options);
    // The generator's number may lie outside the list. A track of 50 cells gives 46, which is
    // clamped to 36, the entry for 40; only the shown entry is clamped, not the generator's
    // number.
    choice.dropdown->SetValueWithoutNotify(std::clamp(choice.value, 0, static_cast<int>(choice.options.size()) - 1));
    choice.dropdown->RefreshShownValue();
    // The dropdown keeps this callback, so it holds a handle instead of `this` and looks the
    // controller up at each call. `choice` ends with the loop, so its function pointer is copied
    // into the capture.
    choice.dropdown->onValueChanged.Add([self, apply = choice.apply](int v) {
      if (LevelGeneratorController* c = self.Get(); c != nullptr && c->levelGenerator != nullptr) apply(*c, v);
    });
  }
}

void LevelGeneratorController::GenerateLevel() {
  if (levelGenerator) levelGenerator->GeneratePoint();
}
void LevelGeneratorController::FindPath() {
  if (levelGenerator) levelGenerator->FindPath();
}
void LevelGeneratorController::FillEmptyCell() {
  if (levelGenerator) levelGenerator->FillEmptyCell();
}
void LevelGeneratorController::ShufflePointsOnPath() {
  if (levelGenerator) levelGenerator->ShufflePointsOnPath();
}

void LevelGeneratorController::SaveLevel() {
  if (levelGenerator == nullptr || levelDataHelper == nullptr) return;
  // Ends the animation so that the tiles on screen agree with the level being saved.
  if (levelGenerator->IsShuffling()) levelGenerator->FinishShuffle();
  UnrollBall::UnrollBallLevel level;
  UnrollBall::SolveResult solved;
  const auto check = levelGenerator->levelGenerator.GenerateLevelData(level, UnrollBall::kDefaultSolveLimit, &solved,
                                                                      /*acceptReplay=*/true);
  // The log gets the exact reason, while the toast shows one general message for every failed
  // check.
  if (check != UnrollBall::LevelGenerator::LevelCheck::Made) {
    DebugLog::Log(std::string("not saved: ") + UnrollBall::LevelGenerator::Describe(check));
    ShowToast(kToastInvalid);
    return;
  }
  // Compares with the last level this controller saved, not with the whole file, so an equal level
  // from further back is still appended. LevelEquals leaves hints out, so a level that differs in
  // its hints alone counts as repeated.
  if (lastLevelData && UnrollBall::UnrollBallLevelUtil::LevelEquals(&level, &*lastLevelData)) {
    ShowToast(kToastRepeated);
    return;
  }
  // An empty answer means the level was appended. lastLevelData is set only after that, so a
  // failed save can be tried again without being taken for a repeat.
  if (std::string why = levelDataHelper->AppendLevelData(level); !why.empty()) {
    ShowToast(why, 3.0f);
    return;
  }
  lastLevelData = level;
  DebugLog::Log("saved level " + std::to_string(levelDataHelper->GetLevelCount()) + ", won in " +
                std::to_string(solved.slides.size()) + " slides");
  ShowToast(kToastSaved);
}

void LevelGeneratorController::PreviewLevel() { engine::Scenes::Load(UnrollBallTools::kPreviewScene); }

void LevelGeneratorController::ShowToast(const std::string& text, float seconds) {
  kit::ShowToolToast(*this, toast, text, seconds);
}

void LevelGeneratorController::HideToast() {
  if (toast != nullptr) toast->object().SetActive(false);
}

// ---- the preview ----

void GamePreview::OnWake() {
  if (baseLevelPreview == nullptr) return;
  // The panel gets the same level file as this preview, so both count and index the same list.
  baseLevelPreview->levelDataHelper = levelDataHelper;
  kit::BindPreviewPanel(*baseLevelPreview, {kit::WhileAlive(*this, &GamePreview::Back),
                                            kit::WhileAlive(*this, &GamePreview::ShowCurrentLevel),
                                            kit::WhileAlive(*this, &GamePreview::LevelHints), nullptr});
}

void GamePreview::OnStart() {
  if (levelDropdown == nullptr || baseLevelPreview == nullptr) return;
  kit::ForwardQuickLevelList(*levelDropdown, *baseLevelPreview);
}

void GamePreview::OnDestroy() {
  // Undoes the binding made in OnWake, so the panel does not keep callbacks into a destroyed
  // preview.
  if (baseLevelPreview != nullptr) kit::UnbindPreviewPanel(*baseLevelPreview);
}

// Repeated each frame, so the board is enabled again soon after a list or the dialog closes.
void GamePreview::OnUpdate() { ShowPanel(); }

void GamePreview::ShowPanel() {
  if (baseLevelPreview == nullptr) return;
  const bool boardFree = kit::ShowPreviewPanel(
      *baseLevelPreview, {textLevel, textToast, levelDropdown, kQuickDropdownAt.y, levelPanel, levelOrderDropdown});
  // The board takes no touches while a list or the dialog lies over it.
  if (game != nullptr) game->SetEnabled(boardFree);
}

void GamePreview::ShowCurrentLevel(int index) {
  if (game == nullptr) return;
  // With no helper the count is 0, so every index is out of range and no level is chosen.
  const int count = levelDataHelper != nullptr ? levelDataHelper->GetLevelCount() : 0;
  // The file is the designer's: a level that the game would refuse is not put on the board
  // (the panel says why).
  std::optional<UnrollBall::UnrollBallLevel> level;
  if (index >= 0 && index < count) {
    if (const UnrollBall::UnrollBallLevel* checked = levelDataHelper->CheckedLevel(index)) level = *checked;
  }
  // Called even without a level, so an index out of range or a refused level does not leave the
  // previous one on the board under the new number.
  game->SetLevelData(level);
}

void GamePreview::CheckLevelConnection() {
  if (game != nullptr) game->CheckLevelConnection();
}

void GamePreview::LevelHints() {
  if (game != nullptr) game->ShowLevelHint();
}

void GamePreview::ResetLevel() {
  if (game == nullptr) return;
  // UnrollBallPlay::ResetLevel leaves the hint flag as it is, so the hints need this call of their
  // own.
  game->ClearHintItems();
  game->ResetLevel();
}

void GamePreview::AdjustLevelOrder() {
  if (baseLevelPreview == nullptr) return;
  baseLevelPreview->LevelOrderSetting();
  // The dialog is built on first use and kept; later calls find levelPanel set and reuse it.
  if (levelPanel == nullptr && canvas != nullptr) {
    const kit::LevelOrderDialog dialog = kit::BuildLevelOrderDialog(canvas, kPanelAt, *baseLevelPreview);
    levelPanel = dialog.panel;
    levelOrderDropdown = dialog.dropdown;
  }
  // Brings the panel up to date at once instead of at the next OnUpdate.
  ShowPanel();
}

void GamePreview::Back() { engine::Scenes::Load(UnrollBallTools::kGeneratorScene); }

// ---- the scenes ----

namespace UnrollBallTools {

void BuildGeneratorScene() {
  engine::Object* canvas = nullptr;
  engine::Object* board = UnrollBallScene::BuildStage(&canvas);
  auto* generator = board->AddComponent<UnrollBall::LevelGeneratorBoard>();
  generator->squareBg = board->FindChild("squareBg")->GetComponent<engine::WorldSprite>();
  // These starting values lie inside the dropdown ranges, so InitDropdowns shows them unclamped:
  // entries 2, 0, 8 and 3.
  generator->cellSize = 6;
  generator->levelGenerator.emptyCellCount = 2;
  generator->levelGenerator.pathPointCount = 12;
  generator->levelGenerator.distractionCount = 3;
  UnrollBallScene::AttachPointer(generator);

  engine::Object* controllerObject = engine::Object::Create("LevelGeneratorController");
  // Kept inactive until the fields are filled: InitDropdowns skips a dropdown that is still null,
  // which would leave it without options or callback.
  controllerObject->SetActive(false);
  // Added ahead of the controller, whose OnStart asks it for a file problem and so needs the file
  // to have been read.
  auto* helper = controllerObject->AddComponent<UnrollBallLevelDataHelper>();
  auto* controller = controllerObject->AddComponent<LevelGeneratorController>();
  controller->levelDataHelper = helper;
  controller->levelGenerator = generator;
  // The four choices along the top, each under its caption.
  const char* captions[] = {"Size", "Blanks", "Track", "Filler"};
  // Addresses of the controller's own fields, so the loop can store each new dropdown in its
  // place. This array, the captions and the names share one order and must change together.
  engine::Dropdown** lists[] = {&controller->cellDropdown, &controller->blankDropdown, &controller->pathPointDropdown,
                                &controller->distractionDropdown};
  const char* names[] = {"cellDropdown", "blankDropdown", "pathPointDropdown", "distractionDropdown"};
  for (int i = 0; i < 4; ++i) {
    // Gives -375, -125, 125 and 375, the same columns as the first row of buttons.
    const float x = -375.0f + 250.0f * static_cast<float>(i);
    engine::Object* caption = Box(std::string("caption") + names[i], canvas, {x, 870}, {240, 60}, Color::Clear());
    Label(caption, captions[i], 34, kInk);
    *lists[i] = kit::ToolDropdown(canvas, names[i], {x, 790});
    (*lists[i])->object().rectTransform()->SetSizeDelta({230, 100});
  }
  using C = LevelGeneratorController;
  ToolButton(canvas, "btnStart", "Start", {-375, -700}, controller, [](C& c) { c.GenerateLevel(); });
  ToolButton(canvas, "btnTrack", "Track", {-125, -700}, controller, [](C& c) { c.FindPath(); });
  ToolButton(canvas, "btnFill", "Fill", {125, -700}, controller, [](C& c) { c.FillEmptyCell(); });
  ToolButton(canvas, "btnShuffle", "Shuffle", {375, -700}, controller, [](C& c) { c.ShufflePointsOnPath(); });
  ToolButton(canvas, "btnSave", "Save", {-125, -830}, controller, [](C& c) { c.SaveLevel(); });
  ToolButton(canvas, "btnPreview", "Preview", {125, -830}, controller, [](C& c) { c.PreviewLevel(); });
  controller->toast = kit::ToolToast(canvas, {0, 660});
  // Board and controller share one toast, so their messages appear in the same place.
  generator->toast = controller->toast;
  controllerObject->SetActive(true);
}

void BuildPreviewScene() {
  engine::Object* canvas = nullptr;
  UnrollBall::UnrollBallGame* game = UnrollBallScene::BuildPlayingBoard(&canvas);

  engine::Object* controllerObject = engine::Object::Create("GamePreview");
  // Inactive until wired, because OnWake returns early when baseLevelPreview is null and the panel
  // would stay unbound.
  controllerObject->SetActive(false);
  auto* helper = controllerObject->AddComponent<UnrollBallLevelDataHelper>();
  auto* base = controllerObject->AddComponent<BaseLevelPreviewController>();
  auto* preview = controllerObject->AddComponent<GamePreview>();
  preview->baseLevelPreview = base;
  preview->game = game;
  preview->levelDataHelper = helper;
  preview->canvas = canvas;
  engine::Object* label = Box("textLevel", canvas, {-170, kQuickDropdownAt.y}, {300, 100}, Color::Clear());
  preview->textLevel = Label(label, "Level:0/0", 44, kInk);
  preview->levelDropdown = kit::ToolDropdown(canvas, "levelDropdown", kQuickDropdownAt);
  using B = BaseLevelPreviewController;
  using P = GamePreview;
  // Buttons aimed at `base` go through the shared panel, to which OnWake gave this preview's Back,
  // ShowCurrentLevel and LevelHints. Check, Reset and Order call the preview directly.
  ToolButton(canvas, "btnPrevious", "Previous", {-375, -700}, base, [](B& c) { c.PreviewLevel(); });
  ToolButton(canvas, "btnNext", "Next", {-125, -700}, base, [](B& c) { c.NextLevel(); });
  ToolButton(canvas, "btnCheck", "Check", {125, -700}, preview, [](P& c) { c.CheckLevelConnection(); });
  ToolButton(canvas, "btnHint", "Hint", {375, -700}, base, [](B& c) { c.ShowLevelHint(); });
  ToolButton(canvas, "btnReset", "Reset", {-375, -830}, preview, [](P& c) { c.ResetLevel(); });
  ToolButton(canvas, "btnDelete", "Delete", {-125, -830}, base, [](B& c) { c.DeleteCurrentLevel(); });
  ToolButton(canvas, "btnOrder", "Order", {125, -830}, preview, [](P& c) { c.AdjustLevelOrder(); });
  ToolButton(canvas, "btnBack", "Back", {375, -830}, base, [](B& c) { c.Back(); });
  preview->textToast = kit::ToolToast(canvas, {0, 660});
  controllerObject->SetActive(true);
}

}  // namespace UnrollBallTools
