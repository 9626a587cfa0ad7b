/*
 * Turns a stored level into cells and pipe objects and links them to the board model. Loading
 * narrows from section and level ids to level data; the last step removes the old pipes and tiles,
 * builds the cells, then lets the model load, which calls PlaceTile for each tile it makes. A tap
 * goes from a cell's point to the model, whose callbacks here play sounds, set the tip, colour
 * cells, move the guide's hand or report a win. Pipes listen to tiles the model owns, so they are
 * unbound before those tiles are freed.
 */
#include "games/pipe/plumber/level_generator.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "app/audio/audio_manager.h"
#include "app/base/debug_log.h"
#include "app/base/game_const.h"
#include "app/core/json_helper.h"
#include "app/locale/localize_util.h"
#include "app/views/scene_manager.h"
#include "data/content/level_manager.h"
#include "engine/core/object.h"
#include "engine/core/object_pool.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_layout.h"
#include "games/pipe/plumber/main_ui.h"
#include "games/pipe/plumber/model/pipe_recording.h"
#include "games/pipe/plumber/plumber_level_store.h"
#include "games/pipe/plumber/plumber_scene.h"

namespace Plumber {

namespace {

// A function-local static exists from its first use on, whatever order the program's other globals
// are built in.
engine::Handle<LevelGenerator>& CurrentBoard() {
  static engine::Handle<LevelGenerator> current;
  return current;
}

}  // namespace

LevelGenerator* LevelGenerator::Instance() { return CurrentBoard().Get(); }

// The hooks have to be in place before the first load, which OnStart begins: without onTileMade
// the tiles would get no pipe objects.
void LevelGenerator::OnWake() {
  BaseGameController::OnWake();
  CurrentBoard() = HandleAs<LevelGenerator>();
  board_.SetListener(this);
  board_.SetTextLookup([](const std::string& key) { return LocalizeUtil::GetString(key); });
  board_.onTileMade = [this](PipeTile& tile) { PlaceTile(tile); };
}

// In the editor nothing is loaded here. In play the listener is added before the load, since a
// load that finds the listener list empty schedules no report, and the guide would not start.
void LevelGenerator::OnStart() {
  if (IsEditor) return;
  ownLoadedToken_ = AddLevelLoadedListener([this](bool success) { OnLevelLoaded(success); });
  LoadLevel(LevelManager::currentSection, LevelManager::currentLevel);
}

void LevelGenerator::OnDestroy() {
  RemoveLevelLoadedListener(ownLoadedToken_);
  RecyclePipes();
  board_.Clear();
  // Another board may have registered itself since, so only this board's own entry is cleared.
  if (CurrentBoard().Get() == this) CurrentBoard() = {};
  BaseGameController::OnDestroy();
}

// A scene without a MainUi counts as shown, so the shell's buttons still work there; a hidden
// panel mutes them.
bool LevelGenerator::PanelShown() {
  MainUi* ui = MainUi::Instance();
  return ui == nullptr || ui->object().IsActiveSelf();
}

void LevelGenerator::OnResetEvent(UIEvent&) {
  if (PanelShown()) ResetPipesFront();
}

void LevelGenerator::OnHintEvent(UIEvent&) {
  if (PanelShown()) RandomHintPipes(kHintPipes);
}

void LevelGenerator::OnSkipGuideEvent(UIEvent&) {
  if (PanelShown()) SkipNewbieGuide();
}

void LevelGenerator::InitLevel() { LoadLevel(LevelManager::currentSection, LevelManager::currentLevel); }

// Tokens start at 1, so 0, the starting value of ownLoadedToken_, matches no listener and removing
// it does nothing.
int LevelGenerator::AddLevelLoadedListener(std::function<void(bool)> listener) {
  onLoadLevelCallback.emplace_back(++lastToken_, std::move(listener));
  return lastToken_;
}

void LevelGenerator::RemoveLevelLoadedListener(int token) {
  std::erase_if(onLoadLevelCallback, [token](const auto& entry) { return entry.first == token; });
}

// In the editor the reason is logged and the scene stays. In play the hook decides where to go
// when it is set, and the home scene is the fallback.
void LevelGenerator::ReturnToSectionList(const std::string& why) {
  DebugLog::LogError("the pipe level cannot be played: " + why);
  if (IsEditor) return;
  if (const auto& back = LevelManager::Hooks().backToSectionList) {
    back();
  } else {
    SceneManager::LoadScene(std::string(GameConst::SCENE_HOME));
  }
}

void LevelGenerator::LoadLevel(int sectionId, int levelId) {
  const PlumberLevelStore::Section& read = PlumberLevelStore::GetSection(sectionId);
  if (!read.error.empty() || read.Count() == 0) {
    // Without a section there is nothing to lay out; the board keeps what it showed.
    ReturnToSectionList("pipe section " + std::to_string(sectionId) +
                        (read.error.empty() ? " has no levels" : " is refused: " + read.error));
    return;
  }
  // Stored only after the section has passed the test above, so a refused section leaves the
  // former id for later LoadLevel(levelId) calls.
  mCurrentSectionId = sectionId;
  LoadLevel(levelId);
}

void LevelGenerator::LoadLevel(int levelId) {
  const PlumberLevelStore::Section& read = PlumberLevelStore::GetSection(mCurrentSectionId);
  // A level the section lacks, or one refused when the section was read, is laid out as an
  // empty level of the board's size, which the board refuses in turn.
  const PlumberLevelData* level = read.Get(levelId);
  if (level == nullptr && !read.Refusal(levelId).empty()) {
    DebugLog::LogError("pipe section " + std::to_string(mCurrentSectionId) + " level " + std::to_string(levelId) +
                       ": " + read.Refusal(levelId));
  }
  LoadLevel(level, levelId);
}

// Has to run before BuildEmptyCells returns the cells to the pool, because the pipes hang inside
// the cells and would otherwise go with them.
void LevelGenerator::RecyclePipes() {
  // Every pipe still alive stops listening first: at the runtime's end a pipe object may be
  // destroyed after the board has freed the tile it listens to.
  for (const engine::Handle<PipeComponent>& bound : boundPipes_) {
    if (PipeComponent* pipe = bound.Get()) pipe->Unbind();
  }
  boundPipes_.clear();
  for (PipeComponent* pipe : object().GetComponentsInChildren<PipeComponent>(true)) {
    engine::Object::DestroyNow(&pipe->object());
  }
  mCachesPipe.clear();
}

// The last step of a load. A null level becomes an empty one of the current size, under
// m_CurrentLevelIndex. A failed load still runs to the end, so the listeners hear false and the
// caller gets the reason in the result.
LevelLoadResult LevelGenerator::LoadLevel(const PlumberLevelData* level, int position) {
  // A level laid out afresh: a win still waiting for its report belongs to the old board.
  CancelWin();
  board_.DropLevelChecker();
  PlumberLevelData current;
  if (level) {
    current = *level;
    m_CurrentLevelIndex = level->Id;
  } else {
    current = PlumberLevelData(MaxRow, MaxCell);
    current.Id = m_CurrentLevelIndex;
  }
  RecyclePipes();
  board_.Clear();
  // A side outside 0 to kMaxBoardSide makes the whole board 0 x 0, so no cells are built from bad
  // data; the level itself goes on unchanged for the board to judge.
  const bool sizeUsable = current.MaxRow >= 0 && current.MaxCell >= 0 && current.MaxRow <= kMaxBoardSide &&
                          current.MaxCell <= kMaxBoardSide;
  MaxRow = sizeUsable ? current.MaxRow : 0;
  MaxCell = sizeUsable ? current.MaxCell : 0;
  // Cells come before tiles: during board_.Load, PlaceTile looks up the cell of each new tile and
  // gives up when there is none.
  BuildEmptyCells(MaxRow, MaxCell);
  PipeRecording::SetBaseDirectedDenseGraph(MaxRow, MaxCell);

  LevelLoadResult result = board_.Load(current, position, !IsEditor && LevelManager::IsGuideLevel());
  if (result.eElevelStatu != LevelStatus::Success) {
    ReturnToSectionList(result.param);
  }

  // The tip is for destinations that want a mixed colour. A refused load leaves no tiles, so it
  // also hides the tip.
  const bool mixed = std::any_of(board_.Tiles().begin(), board_.Tiles().end(), [](const auto& tile) {
    return tile->GetBasePipe().IsDestination() && PipeColor::isMulColor(tile->eColor());
  });
  if (MainUi* ui = MainUi::Instance()) ui->SetHasMulColor(mixed);

  if (!IsEditor && !onLoadLevelCallback.empty()) {
    const bool success = result.eElevelStatu == LevelStatus::Success;
    CallLater("level loaded", 0.01, [this, success] {
      // Copied when the call fires, not when it is scheduled: listeners added in between are
      // included, and a listener may add or remove entries while the loop runs.
      auto listeners = onLoadLevelCallback;
      for (const auto& [token, listener] : listeners) listener(success);
    });
  }
  return result;
}

engine::Vector2 LevelGenerator::GetCellSize() const {
  engine::RectTransform* rect = object().rectTransform();
  if (!rect) return {0, 0};
  return CellSizeOn(rect->rect(), MaxCell, MaxRow);
}

// Takes one gap fewer than there are cells off the side, then divides. With kSpacing 0, a board
// 940 wide with 5 columns gives (940 - 0) / 5 = 188. Zero or negative counts give a zero size
// instead of a division by zero.
engine::Vector2 LevelGenerator::CellSizeOn(const engine::UiRect& board, int columns, int rows) {
  if (columns <= 0 || rows <= 0) return {0, 0};
  return {(board.width - (kSpacing * static_cast<float>(columns) - kSpacing)) / static_cast<float>(columns),
          (board.height - (kSpacing * static_cast<float>(rows) - kSpacing)) / static_cast<float>(rows)};
}

// Each axis scales by itself: a cell of 94 x 188 gives 0.5 x 1, so pipes stretch with cells that
// are not square.
void LevelGenerator::FitPipeToCell(engine::Object& pipe, engine::Vector2 cell) {
  pipe.transform().SetLocalScale({cell.x / kTemplateCell, cell.y / kTemplateCell, 1});
}

EmptyPipeComponent* LevelGenerator::CellAt(int cell) const {
  for (EmptyPipeComponent* c : emptyTransList) {
    if (c->Vertex == cell) return c;
  }
  return nullptr;
}

// Returns the old cells to the pool and spawns row x cell of them anew. Without the pool, or when
// a spawn fails, emptyTransList stays empty or short; CellAt then finds nothing for the absent
// cells and their tiles get no pipe.
void LevelGenerator::BuildEmptyCells(int row, int cell) {
  engine::ObjectPool* pool = engine::ObjectPool::Find(kPoolName);
  for (EmptyPipeComponent* c : emptyTransList) {
    c->SetBackground(PipeColorView::HexColor(PipeColor::COLOR_WHITE));
    if (pool) pool->Despawn(&c->object());
  }
  emptyTransList.clear();
  if (!pool) return;
  for (int i = 0; i < row; ++i) {
    for (int j = 0; j < cell; ++j) {
      engine::Object* o = pool->Spawn(RES_PIPES_EMPTY_NAME, {0, 0, 0}, &object());
      if (!o) return;
      // Cells are numbered along the rows: row 2, column 3 on a board of 5 columns is 2 * 5 + 3 =
      // 13, and the object is named "2x3x13".
      const int value = i * cell + j;
      o->SetName(fmt::format("{0}x{1}x{2}", i, j, value));
      o->transform().SetLocalPosition({0, 0, 0});
      // The grid places its children in sibling order, and a reused object may still hold another
      // place, so moving each one to the end keeps position and number in step.
      o->MoveToLastSibling();
      auto* empty = o->GetOrAddComponent<EmptyPipeComponent>();
      empty->Vertex = value;
      emptyTransList.push_back(empty);
      auto* point = o->GetOrAddComponent<PipePoint>();
      point->SetValue(i, j, value);
      if (!IsEditor) point->onClick = [this](int v) { board_.Tap(v); };
      o->GetOrAddComponent<PipeColorView>();
      empty->SetBackground(PipeColorView::HexColor(PipeColor::COLOR_WHITE));
    }
  }
  if (auto* grid = object().GetComponent<engine::GridLayoutGroup>()) {
    grid->constraint = engine::GridConstraint::FixedColumnCount;
    // The column count and the cell size come from MaxCell and MaxRow, not from the parameters, so
    // both members have to be set before this method runs. An empty board still gets 1 column.
    grid->constraintCount = std::max(1, MaxCell);
    grid->cellSize = GetCellSize();
    grid->spacing = {kSpacing, kSpacing};
    engine::RebuildLayoutNow(object());
  }
}

void LevelGenerator::PlaceTile(PipeTile& tile) {
  EmptyPipeComponent* cell = CellAt(tile.Vertex);
  if (!cell) return;
  engine::Object* o = MakePipeObject(tile.GetBasePipe().PipeNumber(), cell->GetPipeRoot());
  if (!o) return;
  auto* component = o->GetOrAddComponent<PipeComponent>();
  o->transform().SetLocalPosition({0, 0, 0});
  o->transform().SetLocalEulerAngles({0, 0, 0});
  FitPipeToCell(*o, GetCellSize());
  // Taps on the cell must reach its point, not stop at the pipe.
  o->GetOrAddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
  component->Bind(&tile);
  mCachesPipe.push_back(component);
  // RecyclePipes goes by this handle rather than the raw pointer above, as it can tell whether the
  // pipe is still alive.
  boundPipes_.emplace_back(component);
}

// The board first locks the pipes and fills its guide queue; the hand and the first unlocked pipe
// follow in a later call.
void LevelGenerator::OnLevelLoaded(bool success) {
  board_.OnLevelLoaded(success);
  if (success && board_.IsGuideLevel() && !board_.GuideQueue().empty()) {
    CallLater("start guide", 0.01, [this] { board_.StartGuide(); });
  }
}

// Clears the pipes at once and lays out the level after the delay. LevelManager::currentLevel is
// taken as it stands while it is below the section's count: with 10 levels, 9 stays 9 and 10 wraps
// to 0.
void LevelGenerator::LoadNextLevel(float delay) {
  RecyclePipes();
  const int count = mCurrentSectionId >= 0 ? PlumberLevelStore::GetSection(mCurrentSectionId).Count() : 0;
  const int next = LevelManager::currentLevel < count ? LevelManager::currentLevel : 0;
  m_CurrentLevelIndex = next;
  CallLater("next level", delay, [this, next] { LoadLevel(next); });
}

void LevelGenerator::OnPipeTapped(PipeTile&) { AudioManager::PlayOneShot(AudioId::audio_plumber_move1); }

void LevelGenerator::OnConnectedNewPipe() { AudioManager::PlayOneShot(AudioId::audio_plumber_link_up); }

void LevelGenerator::OnCheckFailure(CheckResult, const std::string& msg) {
  if (MainUi* ui = MainUi::Instance()) ui->SetTipText(msg);
}

// Clears the tip that an earlier failed check may have left. A board solved in the editor is not
// reported as a win.
void LevelGenerator::OnBoardCompleted() {
  if (MainUi* ui = MainUi::Instance()) ui->SetTipText("");
  if (IsEditor) return;
  ReportWin(kCompleteDelay);
}

void LevelGenerator::OnGuideHand(const PipeTile* tile) { ShowGuideHandAt(tile); }

// Null hides the hand. It is spawned when first needed, then kept and switched on again. A tile
// whose cell is not found leaves it as it was.
void LevelGenerator::ShowGuideHandAt(const PipeTile* tile) {
  if (!tile) {
    if (engine::Object* hand = guideHand.Get()) hand->SetActive(false);
    return;
  }
  EmptyPipeComponent* cell = CellAt(tile->Vertex);
  if (!cell) return;
  engine::Object* hand = guideHand.Get();
  if (!hand) {
    engine::ObjectPool* pool = engine::ObjectPool::Find(kPoolName);
    engine::Object* canvas = engine::Object::Find("Canvas");
    if (!pool || !canvas) return;
    hand = pool->Spawn("GuideHand", {0, 0, 0}, canvas);
    if (!hand) return;
    hand->transform().SetLocalScale({1, 1, 1});
    guideHand = hand->handle();
  } else {
    hand->SetActive(true);
  }
  hand->MoveToLastSibling();
  // World position, since the hand hangs from the canvas and the cell from the board.
  hand->transform().SetPosition(cell->transform().position());
}

// Follows lockedBackground rather than canClick, so a cell locked only by a win or by the guide
// stays white.
void LevelGenerator::OnCellChanged(int cell) {
  EmptyPipeComponent* c = CellAt(cell);
  if (!c) return;
  c->SetBackground(PipeColorView::HexColor(board_.Cell(cell).lockedBackground ? PipeColor::COLOR_GRAY
                                                                              : PipeColor::COLOR_WHITE));
}

}  // namespace Plumber
