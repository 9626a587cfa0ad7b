/*
 * Carries a sliding-block board from loading to the win, with routines spread over frames that
 * share the live board `level_` and one list of block views. Pointer frames turn into onDragBegin,
 * onDrag and onDragEnd; a drag moves only the view, and `level_` changes on release. Hint and
 * guide both go through StartSolver, whose path of boards lands in `tipResult`; after each release
 * the live board is compared with the path's next board. A reset raises `loadNumber_` before it
 * starts a new load, so load, search and guide routines that carry an older number end at their
 * next check.
 */
#include "games/gridlogic/glidebar/gd_game_controller.h"

#include <algorithm>
#include <cmath>

#include "app/audio/audio_manager.h"
#include "app/base/debug_log.h"
#include "app/views/context_manager.h"
#include "data/content/level_manager.h"
#include "engine/core/game_time.h"
#include "engine/core/object.h"
#include "engine/core/templates.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_layout.h"
#include "engine/world/camera.h"
#include "frontend/shell/game_ui_event_binder.h"
#include "frontend/shell/guide_hand.h"
#include "games/gridlogic/glidebar/gd_level_store.h"
#include "games/gridlogic/glidebar/gd_views.h"
#include "games/gridlogic/glidebar/model/gd_generator.h"
#include "games/gridlogic/glidebar/model/gd_motion.h"

using Glidebar::GdBlock;
using Glidebar::GdBoardState;
using Glidebar::GdCell;

namespace {

const engine::Color kTargetColor = engine::Color::FromBytes(226, 74, 64);
// The target has its own colour outside this list. The length of the list is also the number of
// colours BlockColours can choose from.
const engine::Color kBlockColors[] = {
    engine::Color::FromBytes(86, 140, 214), engine::Color::FromBytes(240, 176, 64), engine::Color::FromBytes(92, 178, 120),
    engine::Color::FromBytes(150, 110, 200), engine::Color::FromBytes(70, 170, 190), engine::Color::FromBytes(214, 120, 160),
};
const engine::Color kAnchorColor = engine::Color::FromBytes(74, 80, 94);
const engine::Color kGhostColor = engine::Color::FromBytes(255, 255, 255, 200);
// Board units taken off every side of a cell or block view, so neighbours show a gap of 12. On a 6
// x 6 board a cell is (980 - 2 * 22) / 6 = 156 wide and its view 144.
constexpr float kInset = 6;

// The handle behind Instance(), set in OnWake and emptied in OnDestroy.
engine::Handle<GdGameController>& Live() {
  static engine::Handle<GdGameController> live;
  return live;
}

}  // namespace

GdGameController* GdGameController::Instance() { return Live().Get(); }

void GdGameController::OnWake() {
  BaseGameController::OnWake();
  Live() = HandleAs<GdGameController>();
}

void GdGameController::OnDestroy() {
  // Cleared only while it still points here: if another controller has woken in the meantime, the
  // handle is already that one's and has to stay.
  if (Live().RawTarget() == this) Live() = {};
  if (solvingShown_) ContextManager::Instance().Pop(UIType::SolvingView, true);
  solvingShown_ = false;
  BaseGameController::OnDestroy();
}

void GdGameController::OnStart() {
  // Scene start: the board, and on the guide level the guide's search.
  ++loadNumber_;
  StartRoutine(LoadBoardRoutine(loadNumber_));
  isGuide = LevelManager::IsGuideLevel();
  // The search may be started before the board is there, because SolverRoutine waits for
  // `laidOut_`.
  if (isGuide) StartSolver(true);
}

void GdGameController::InitLevel() {
  // A level of this game entered while the scene runs: the board is rebuilt in place.
  onReset();
}

// ---- board load -------------------------------------------------------------------------------

engine::Vector2 GdGameController::Anchor(GdCell cell) const {
  const float c = cellLengthInWorld;
  return {-kBoardSize / 2 + kPadding + (static_cast<float>(cell.y) + 0.5f) * c,
          kBoardSize / 2 - kPadding - (static_cast<float>(cell.x) + 0.5f) * c};
}

engine::Vector2 GdGameController::ScreenPointOf(engine::Vector2 boardPoint) const {
  if (group == nullptr || group->rectTransform() == nullptr) return {};
  return engine::LocalToScreen(*group->rectTransform()).Apply(boardPoint);
}

// Goes through the screen, since the guide hand is moved in world space while the board is laid
// out on the canvas. Without a main camera the result is the origin.
engine::Vector3 GdGameController::WorldPointOf(engine::Vector2 boardPoint) const {
  engine::WorldCamera* camera = engine::WorldCamera::Main();
  if (camera == nullptr) return {};
  engine::Vector3 world = camera->ScreenToWorld(ScreenPointOf(boardPoint));
  world.z = 0;
  return world;
}

// Clears more than the cells: the ghost and the hint state go too, and `acceptDrag`, which a win
// turns off, is turned on again for the next board.
void GdGameController::ClearAnchors() {
  for (engine::Object* anchor : resetAnchor) engine::Object::Destroy(anchor);
  resetAnchor.clear();
  if (nextStepTipBlockUI != nullptr) engine::Object::Destroy(nextStepTipBlockUI);
  nextStepTipBlockUI = nullptr;
  inTipStatus = false;
  acceptDrag = true;
  isHint = false;
}

void GdGameController::ClearBlocks() {
  // A hint arrow, being under a block view, goes with it.
  for (engine::Object* view : resetBlock) engine::Object::Destroy(view);
  // These are plain pointers to the views just destroyed or to parts under them, so they are
  // dropped together with the list.
  resetBlock.clear();
  arrow = nullptr;
  dragging_ = nullptr;
}

namespace {

// A colour per block, different from the colours of the blocks it touches at the start, so two
// blocks side by side never read as one.
std::vector<std::size_t> BlockColours(const GdBoardState& board) {
  const std::size_t count = board.blocks().size();
  std::vector<std::size_t> colours(count, 0);
  // Two blocks touch when some cell of one is exactly one step from a cell of the other, along a
  // row or a column; diagonal neighbours do not count.
  const auto touches = [](const GdBlock& a, const GdBlock& b) {
    for (int i = 0; i < a.count; ++i) {
      for (int k = 0; k < b.count; ++k) {
        const GdCell d = a.Cell(i) - b.Cell(k);
        if (std::abs(d.x) + std::abs(d.y) == 1) return true;
      }
    }
    return false;
  };
  // Block 0 is the target and is left out on both sides, as its colour does not come from the
  // list.
  for (std::size_t i = 1; i < count; ++i) {
    std::vector<bool> taken(std::size(kBlockColors), false);
    for (std::size_t k = 1; k < i; ++k) {
      if (touches(board.blocks()[i], board.blocks()[k])) taken[colours[k]] = true;
    }
    // Starts at the block's own number and steps on past colours of touching earlier blocks: block
    // 7 starts at colour 1, and if 1 and 2 are taken it gets 3. If all six are taken, the steps
    // come round to the starting colour and it is used again.
    std::size_t pick = i % std::size(kBlockColors);
    for (std::size_t tries = 0; tries < taken.size() && taken[pick]; ++tries) pick = (pick + 1) % taken.size();
    colours[i] = pick;
  }
  return colours;
}

// The first block of `next`, in list order, that has no equal block (same ID and first cell) on
// `board`: the block the move from one to the other moves.
const GdBlock* MovedBlock(const GdBoardState& board, const GdBoardState& next) {
  for (const GdBlock& b : next.blocks()) {
    const GdBlock* same = board.BlockById(b.ID);
    if (same == nullptr || !same->Equals(b)) return &b;
  }
  return nullptr;
}

}  // namespace

engine::Object* GdGameController::MakeBlockView(const GdBlock& block, bool target, bool ghost, std::size_t colour) {
  const float c = cellLengthInWorld;
  const float along = static_cast<float>(block.count) * c - 2 * kInset;
  const float across = c - 2 * kInset;
  const engine::Vector2 size = block.IsHorizontal() ? engine::Vector2{along, across} : engine::Vector2{across, along};
  // The pivot is put on the centre of the first cell, so a view can be placed with Anchor(first)
  // whatever its length. For two cells of 156 the view is 300 long and the centre is 72 from its
  // end, a pivot of 0.24; a vertical block has its first cell at the top, hence 1 - 0.24 = 0.76.
  const float toFirst = c / 2 - kInset;
  const engine::Vector2 pivot =
      block.IsHorizontal() ? engine::Vector2{toFirst / along, 0.5f} : engine::Vector2{0.5f, 1 - toFirst / along};
  engine::Object* o = engine::Object::CreateUI(target ? "target" : ghost ? "tip_block" : "block", group);
  o->SetLayer("UI");
  engine::RectData data;
  data.anchorMin = data.anchorMax = {0.5f, 0.5f};
  data.pivot = pivot;
  data.sizeDelta = size;
  o->rectTransform()->SetData(data);
  auto* image = o->AddComponent<engine::UIImage>();
  image->sprite = ghost ? "RoundedFrame" : "RoundedRect";
  image->type = engine::ImageType::Sliced;
  image->color = ghost ? kGhostColor
                 : target ? kTargetColor
                          : kBlockColors[colour % std::size(kBlockColors)];
  image->raycastTarget = false;
  // A ghost gets no GdBlockUI: it is only a picture of where the block should go and takes no part
  // in dragging.
  if (!ghost) {
    auto* ui = o->AddComponent<GdBlockUI>();
    ui->blockId = block.ID;
    ui->cells = block.count;
    ui->horizontal = block.IsHorizontal();
    ui->isTarget = target;
  }
  return o;
}

void GdGameController::PlaceView(engine::Object* view, engine::Vector2 position) {
  if (view != nullptr && view->rectTransform() != nullptr) view->rectTransform()->SetAnchoredPosition(position);
}

engine::Vector2 GdGameController::ViewPosition(const engine::Object* view) const {
  return view && view->rectTransform() ? view->rectTransform()->anchoredPosition() : engine::Vector2{};
}

GdBlockUI* GdGameController::ViewOf(int blockId) const {
  for (engine::Object* view : resetBlock) {
    if (view->IsDestroyPending()) continue;
    GdBlockUI* ui = view->GetComponent<GdBlockUI>();
    if (ui != nullptr && ui->blockId == blockId) return ui;
  }
  return nullptr;
}

engine::Routine GdGameController::LoadBoardRoutine(int load) {
  laidOut_ = false;
  level_ = GdLevelStore::GetLevel();
  ClearAnchors();
  // Without a measured answer, a board of side 8 or less counts as unsolvable and loses its hint.
  // A larger board that has blocks keeps the hint, and the search itself finds out.
  solvable_ = Glidebar::GdFewestMoves(level_).has_value() ||
              (level_.length() > 8 && !level_.blocks().empty());  // too large to measure here
  // At least 1, so that an empty level does not divide by zero.
  const int n = std::max(level_.length(), 1);
  cellLengthInWorld = (kBoardSize - 2 * kPadding) / static_cast<float>(n);
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      // Named by running number, row by row: with n = 6, row 2 and column 3 give "15".
      engine::Object* anchor = engine::Object::CreateUI(std::to_string(j + i * n), group);
      anchor->SetLayer("UI");
      engine::RectData data;
      data.anchorMin = data.anchorMax = {0.5f, 0.5f};
      data.sizeDelta = {cellLengthInWorld - 2 * kInset, cellLengthInWorld - 2 * kInset};
      data.anchoredPosition = Anchor({i, j});
      anchor->rectTransform()->SetData(data);
      auto* image = anchor->AddComponent<engine::UIImage>();
      image->sprite = "RoundedRect";
      image->type = engine::ImageType::Sliced;
      image->color = kAnchorColor;
      image->raycastTarget = false;
      anchor->MoveToFirstSibling();
      resetAnchor.push_back(anchor);
    }
  }
  co_await engine::NextFrame();
  // The old block views stay up during the wait above. If a reset came in that frame, the newer
  // load clears and fills the list, and this one must not add its blocks as well.
  if (load != loadNumber_) co_return;
  ClearBlocks();
  const std::vector<std::size_t> colours = BlockColours(level_);
  for (std::size_t k = 0; k < level_.blocks().size(); ++k) {
    const GdBlock& block = level_.blocks()[k];
    engine::Object* view = MakeBlockView(block, k == 0, false, colours[k]);
    if (k > 0) view->SetName("block" + std::to_string(k));
    PlaceView(view, Anchor(block.first));
    resetBlock.push_back(view);
  }
  if (hole != nullptr && !level_.blocks().empty()) {
    hole->SetActive(true);
    // Only the height is used: the exit is moved to the target's row and keeps its own horizontal
    // place.
    const engine::Vector2 rowAnchor = Anchor({level_.Target().first.x, n - 1});
    if (auto* rect = hole->rectTransform()) {
      engine::Vector2 p = rect->anchoredPosition();
      p.y = rowAnchor.y;
      rect->SetAnchoredPosition(p);
      rect->SetSizeDelta({rect->sizeDelta().x, cellLengthInWorld - 2 * kInset});
    }
    if (engine::Object* left = hole->FindChild("left"); left && left->rectTransform()) {
      left->rectTransform()->SetAnchoredPosition({0, 0});
    }
  }
  // From here on drags are accepted, and a search waiting in SolverRoutine can take its copy of
  // the board.
  laidOut_ = true;
  if (!solvable_) {
    DebugLog::LogError("无解: the level cannot be solved; the hint stays off");
    GameUIEventBinder::SetHintButtonInteractable(false);
  }
}

// ---- dragging ---------------------------------------------------------------------------------

bool GdGameController::DragAllowed(const GdBlockUI* view) const {
  if (!acceptDrag || searching_ || !laidOut_) return false;
  // During the guide or a hint only the block of the next move may be dragged, and only while it
  // stands where `currentTipBlock` recorded it. That is why the record is renewed after each
  // release.
  if (isGuide || inTipStatus) {
    if (!currentTipBlock) return false;
    const GdBlock* block = level_.BlockById(view->blockId);
    return block != nullptr && block->Equals(*currentTipBlock);
  }
  return true;
}

void GdGameController::OnPointer(const kit::PointerFrame& frame) {
  if (group == nullptr || group->rectTransform() == nullptr) return;
  const std::optional<engine::Vector2> local = engine::ScreenToLocalPoint(*group->rectTransform(), {frame.screen.x, frame.screen.y});
  if (!local) return;
  if (frame.pressed && !frame.overUI) {
    pointerDown_ = true;
    const float c = cellLengthInWorld;
    if (c <= 0) return;
    // The inverse of Anchor, in cells counted from the inner top left corner.
    const float col = (local->x + kBoardSize / 2 - kPadding) / c;
    const float row = (kBoardSize / 2 - kPadding - local->y) / c;
    // Tested before the conversion to int, which cuts towards zero: a press at column -0.4, in the
    // margin, would otherwise count as column 0.
    if (col < 0 || row < 0) return;
    const GdCell cell{static_cast<int>(row), static_cast<int>(col)};
    if (!level_.InBoard(cell)) return;
    if (const GdBlock* block = level_.BlockAt(cell)) {
      if (GdBlockUI* view = ViewOf(block->ID)) onDragBegin(view, *local);
    }
    return;
  }
  if (!pointerDown_) return;
  // The release frame still moves the view, so the drag ends at the last pointer position. This
  // call can also win the level and clear `dragging_`, which is why it is tested again before
  // onDragEnd.
  if (dragging_ != nullptr && (frame.down || frame.released)) onDrag(dragging_, *local);
  if (frame.released) {
    pointerDown_ = false;
    if (dragging_ != nullptr) onDragEnd(dragging_, *local);
  }
}

void GdGameController::onDragBegin(GdBlockUI* view, engine::Vector2 pointer) {
  timeDown = engine::Time::realTimeSinceStart();
  dragging_ = nullptr;
  if (!DragAllowed(view)) return;
  dragging_ = view;
  dragBlockInitPos = ViewPosition(&view->object());
  dragBeginPointer = pointer;
}

void GdGameController::onDrag(GdBlockUI* view, engine::Vector2 pointer) {
  if (view != dragging_ || !acceptDrag) return;
  const engine::Vector2 delta{pointer.x - dragBeginPointer.x, pointer.y - dragBeginPointer.y};
  const GdBlock* block = level_.BlockById(view->blockId);
  if (block == nullptr) return;
  // The win is taken from the board as it stood when the drag began, as `level_` does not change
  // during a drag. Any pull to the right is then enough, and the target does not have to be
  // brought to the last column first.
  if (view->isTarget && level_.IsSolved() && delta.x > 0) {
    acceptDrag = false;
    dragging_ = nullptr;
    StartRoutine(ExitRoutine(&view->object()));
    ReportWin(1.0f / Glidebar::GdExitMotion::kRate);
    if (isGuide && guideHand != nullptr) guideHand->StopGuideAnim();
    return;
  }
  // The free cells are counted from the block's place in `level_`, and the view is held between
  // the two end cells, so it cannot pass over another block.
  const auto [back, forward] = level_.FreeRange(*block);
  const GdCell first = block->first;
  engine::Vector2 p = dragBlockInitPos;
  if (block->IsHorizontal()) {
    const float lo = Anchor({first.x, first.y - back}).x;
    const float hi = Anchor({first.x, first.y + forward}).x;
    p.x = std::clamp(dragBlockInitPos.x + delta.x, lo, hi);
  } else {
    // Vertical positions fall as rows grow, so the forward end is the lower limit. A block at row
    // 2 with 1 free cell behind and 2 ahead, in cells of 156, moves between y = -234 (row 4) and y
    // = 234 (row 1).
    const float lo = Anchor({first.x + forward, first.y}).y;
    const float hi = Anchor({first.x - back, first.y}).y;
    p.y = std::clamp(dragBlockInitPos.y + delta.y, lo, hi);
  }
  PlaceView(&view->object(), p);
}

void GdGameController::onDragEnd(GdBlockUI* view, engine::Vector2 /*pointer*/) {
  if (view != dragging_) return;
  dragging_ = nullptr;
  if (!acceptDrag) return;
  const GdBlock* block = level_.BlockById(view->blockId);
  if (block == nullptr || cellLengthInWorld <= 0) return;
  const engine::Vector2 now = ViewPosition(&view->object());
  const engine::Vector2 offset{now.x - dragBlockInitPos.x, now.y - dragBlockInitPos.y};
  // Measured from the view's limited position and not from the pointer, so pulling on against
  // another block adds nothing.
  const float d = std::hypot(offset.x, offset.y) / cellLengthInWorld;
  const int cells = Glidebar::GdCellsOfDrag(d, engine::Time::realTimeSinceStart() - timeDown);
  // (row, column): world x grows with the column, y falls as the row grows.
  GdCell move{0, 0};
  if (cells != 0) {
    move = block->IsHorizontal() ? GdCell{0, offset.x < 0 ? -cells : cells} : GdCell{offset.y > 0 ? -cells : cells, 0};
    AudioManager::PlayOneShot(AudioId::audio_glidebar_move_end1);
  }
  // A copy, because `block` points into the board that the next line changes.
  const GdBlock before = *block;
  level_.MoveBlock(before, move);
  // Puts the view on whole cells. A move of zero cells sends it back to where the drag began; one
  // cell up is move (-1, 0) and raises y by one cell length.
  PlaceView(&view->object(), {dragBlockInitPos.x + static_cast<float>(move.y) * cellLengthInWorld,
                              dragBlockInitPos.y - static_cast<float>(move.x) * cellLengthInWorld});
  if (inTipStatus) {
    if (level_.Equals(nextStep)) {
      if (nextStepTipBlockUI != nullptr) engine::Object::Destroy(nextStepTipBlockUI);
      nextStepTipBlockUI = nullptr;
      // Makes ShowNextTipStep look the live board up in the path again. If the step is only partly
      // done, as with one cell of two, the index and the ghost stay, and the arrow is shown again
      // from the block's new place.
      tipIndex = -1;
    }
    ShowNextTipStep();
  } else if (isGuide) {
    if (level_.Equals(nextStep)) {
      if (guideHand != nullptr) guideHand->StopGuideAnim();
      StartRoutine(showGuide(loadNumber_));
    } else if (move.x != 0 || move.y != 0) {
      // The guide accepts only the exact next board, so any other move is undone in the board and
      // in the view together.
      level_.MoveBlock(*level_.BlockById(before.ID), {-move.x, -move.y});
      PlaceView(&view->object(), dragBlockInitPos);
    }
  }
}

engine::Routine GdGameController::ExitRoutine(engine::Object* view) {
  // The view can be destroyed by a reset while this routine waits, so after each wait it is
  // reached through the handle and not through the pointer.
  engine::Handle<engine::Object> handle = view->handle();
  const float c = cellLengthInWorld;
  const engine::Vector2 start = ViewPosition(view);
  const float exitLeft = Anchor({0, level_.length() - 1}).x + c / 2;
  Glidebar::GdExitMotion motion(start.x, exitLeft, c);
  if (auto* rect = view->rectTransform()) {
    const float full = rect->sizeDelta().x;
    // Cut from the right: the view's left edge becomes its pivot.
    const float leftEdge = start.x - (c / 2 - kInset);
    rect->SetPivot({0, 0.5f});
    // Moving the pivot alone would shift the view, so the position moves by the same distance, c /
    // 2 - kInset, which is 72 for cells of 156. The loop takes off the same amount, because the
    // motion still counts from the centre of the first cell.
    rect->SetAnchoredPosition({leftEdge, start.y});
    while (motion.Step(engine::Time::frameDelta())) {
      co_await engine::NextFrame();
      engine::Object* o = handle.Get();
      if (o == nullptr || o->rectTransform() == nullptr) co_return;
      o->rectTransform()->SetAnchoredPosition({motion.X() - (c / 2 - kInset), start.y});
      o->rectTransform()->SetSizeDelta({full * motion.Fill(), o->rectTransform()->sizeDelta().y});
    }
    if (engine::Object* o = handle.Get()) o->SetActive(false);
  }
}

// ---- shell events ----------------------------------------------------------------------------

void GdGameController::OnResetEvent(UIEvent&) { onReset(); }
void GdGameController::OnHintEvent(UIEvent&) { onTip(); }
void GdGameController::OnSkipGuideEvent(UIEvent&) { onSkipGuide(); }

// Also leaves the guide for good: `isGuide` goes off and only OnStart sets it. The tip and the
// search are dropped before the new load starts, so neither can act on the new board.
void GdGameController::onReset() {
  GameUIEventBinder::SetHintButtonInteractable(true);
  isGuide = false;
  isHint = false;
  tipIndex = -1;
  DismissTip();
  if (guideHand != nullptr) guideHand->StopGuideAnim();
  // A search of the old board is dropped: its result belongs to another load.
  ++loadNumber_;
  searching_ = false;
  solver_.reset();
  CancelCall("showLoading");
  if (solvingShown_) ContextManager::Instance().Pop(UIType::SolvingView, true);
  solvingShown_ = false;
  StartRoutine(LoadBoardRoutine(loadNumber_));
}

void GdGameController::onTip() {
  // Goes off even when the hint is refused below. A reset turns it on again, and LoadBoardRoutine
  // turns it back off for an unsolvable board.
  GameUIEventBinder::SetHintButtonInteractable(false);
  if (isHint || !solvable_) return;
  isHint = true;
  StartSolver(false);
}

void GdGameController::onSkipGuide() {
  isGuide = false;
  isHint = false;
  if (guideHand != nullptr) guideHand->StopGuideAnim();
}

// ---- the solver ------------------------------------------------------------------------------

void GdGameController::StartSolver(bool guide) {
  // The loading view comes only if the search outlasts the delay; a quicker search cancels the
  // call in OnSolverResult.
  CallLater("showLoading", LOADING_DELAY, [this] { showLoading(); });
  // Set at once, so that no new drag can begin while the search works on its copy; the path is of
  // use only if the live board is found in it.
  searching_ = true;
  StartRoutine(SolverRoutine(loadNumber_, guide));
}

engine::Routine GdGameController::SolverRoutine(int load, bool guide) {
  // The board may still be loading; the search takes its own copy once it is there.
  while (!laidOut_ && load == loadNumber_) co_await engine::NextFrame();
  if (load != loadNumber_) co_return;
  auto solver = std::make_unique<Glidebar::GdSolver>();
  solver->Start(level_);
  Glidebar::GdSolver* search = solver.get();
  solver_ = std::move(solver);
  while (search->Resume() == Glidebar::GdSolver::Status::Searching) {
    co_await engine::NextFrame();
    // A reset may have freed the solver during the wait, so both tests come before `search` is
    // used again, and neither reads through it.
    if (load != loadNumber_ || solver_.get() != search) co_return;
  }
  OnSolverResult(search->status() == Glidebar::GdSolver::Status::Solved, guide);
}

void GdGameController::showLoading() {
  if (!searching_ || solvingShown_) return;
  ContextManager::Instance().Push(std::make_shared<SolvingViewContext>());
  solvingShown_ = true;
}

void GdGameController::OnSolverResult(bool solved, bool guide) {
  searching_ = false;
  CancelCall("showLoading");
  if (solvingShown_) ContextManager::Instance().Pop(UIType::SolvingView, true);
  solvingShown_ = false;
  if (!solved) {
    DebugLog::LogError("无解");
    solver_.reset();
    return;
  }
  // The path is taken out before the solver that made it is released.
  tipResult = solver_->Path();
  solver_.reset();
  if (guide) {
    StartRoutine(showGuide(loadNumber_));
  } else {
    inTipStatus = true;
    ShowNextTipStep();
  }
}

void GdGameController::DismissTip() {
  if (arrow != nullptr) arrow->dismiss();
  arrow = nullptr;
  if (nextStepTipBlockUI != nullptr) engine::Object::Destroy(nextStepTipBlockUI);
  nextStepTipBlockUI = nullptr;
  inTipStatus = false;
  currentTipBlock.reset();
}

void GdGameController::ShowNextTipStep() {
  // Looks for the live board in the path, and the last match wins if it appears more than once. In
  // a path of 5 boards a match at 2 makes board 3 the next step, while a match at 4 is the end and
  // closes the hint.
  if (tipIndex == -1) {
    for (std::size_t i = 0; i < tipResult.size(); ++i) {
      if (tipResult[i].Equals(level_)) tipIndex = static_cast<int>(i);
    }
  }
  if (tipIndex == -1 || tipIndex + 1 >= static_cast<int>(tipResult.size())) {
    // The live board is solved (or left the hint's way: nothing more to show).
    if (arrow != nullptr) arrow->dismiss();
    arrow = nullptr;
    inTipStatus = false;
    return;
  }
  nextStep = tipResult[static_cast<std::size_t>(tipIndex + 1)];
  const GdBlock* moved = MovedBlock(level_, nextStep);
  if (moved == nullptr) return;
  // `moved` is the block at its destination, while DragAllowed needs it where it stands now, so
  // the live block is the one recorded.
  if (const GdBlock* live = level_.BlockById(moved->ID)) currentTipBlock = *live;
  ShowTipArrow(*moved);
}

void GdGameController::ShowTipArrow(const GdBlock& moved) {
  // An existing ghost belongs to the same unfinished step and already stands on the right cell.
  if (nextStepTipBlockUI == nullptr) {
    nextStepTipBlockUI = MakeBlockView(moved, false, true, 0);
    PlaceView(nextStepTipBlockUI, Anchor(moved.first));
  }
  if (arrow == nullptr) {
    engine::Object* o = engine::Instantiate(engine::Templates::Load("Glidebar/Arrow"), group);
    if (o == nullptr) return;
    arrow = o->GetComponent<GdArrowTip>();
    if (arrow == nullptr) return;
  }
  GdBlockUI* view = ViewOf(moved.ID);
  if (view == nullptr) return;
  const auto [start, end] = view->getArrowLocalPath(ViewPosition(&view->object()), ViewPosition(nextStepTipBlockUI),
                                                    cellLengthInWorld, view->object().rectTransform()->sizeDelta());
  arrow->showAnim(&view->object(), start, end);
}

// ---- the guide -------------------------------------------------------------------------------

engine::Routine GdGameController::showGuide(int load) {
  co_await engine::NextFrame();
  // The guide may have been skipped, or the board reset, during the wait.
  if (load != loadNumber_ || !isGuide) co_return;
  if (guideHand == nullptr) {
    engine::Object* hand = engine::Instantiate(engine::Templates::Load(kHandTemplate), nullptr);
    if (hand != nullptr) guideHand = hand->GetComponent<GuideHand>();
    if (guideHand == nullptr) co_return;
  }
  int index = -1;
  for (std::size_t i = 0; i < tipResult.size(); ++i) {
    if (tipResult[i].Equals(level_)) index = static_cast<int>(i);
  }
  if (index < 0) co_return;
  // The middle between the first and last cell, since a view's own position is only its first
  // cell. A block on columns 1 and 2 of a 6 x 6 board gives x = (-234 - 78) / 2 = -156.
  const auto centre = [this](const GdBlock& b) {
    const engine::Vector2 a = Anchor(b.first), z = Anchor(b.Last());
    return engine::Vector2{(a.x + z.x) / 2, (a.y + z.y) / 2};
  };
  std::vector<engine::Vector3> path;
  // On the last board of the path there is no move left but the exit itself, so the hand leads the
  // target one cell beyond the last column: x = 390 + 156 = 546 on a 6 x 6 board.
  if (index + 1 >= static_cast<int>(tipResult.size())) {
    currentTipBlock = level_.Target();
    const engine::Vector2 exit{Anchor({level_.Target().first.x, level_.length() - 1}).x + cellLengthInWorld,
                               Anchor(level_.Target().first).y};
    path = {WorldPointOf(centre(level_.Target())), WorldPointOf(exit)};
  } else {
    nextStep = tipResult[static_cast<std::size_t>(index + 1)];
    const GdBlock* moved = MovedBlock(level_, nextStep);
    if (moved == nullptr) co_return;
    currentTipBlock = *level_.BlockById(moved->ID);
    path = {WorldPointOf(centre(*currentTipBlock)), WorldPointOf(centre(*moved))};
  }
  const float length = std::hypot(path[1].x - path[0].x, path[1].y - path[0].y);
  guideHand->StartMoveAnimCoroutine(path, length * 0.15f, 0.5f);
}
