/*
 * Keeps one tile object per filled cell in step with the values of Board(). Laying out computes
 * the cell geometry and sizes the slots, and rebuilding then fills those slots from the board's
 * values. A pointer frame goes to the touch handler. A slide it yields changes the board first,
 * and then the tile object moves to its new slot and tweens across. A count of running slides
 * keeps further input out until they end or are killed.
 */
#include "games/gridlogic/unrollball/unrollball_base_game.h"

#include "app/base/debug_log.h"
#include "engine/core/object.h"
#include "engine/motion/tweens.h"
#include "engine/world/camera.h"
#include "engine/world/renderers.h"
#include "games/gridlogic/unrollball/unrollball_square_item.h"

namespace UnrollBall {

namespace {
engine::Vector3 V3(kit::Vec2 v) { return {v.x, v.y, 0}; }
}  // namespace

void UnrollBallBaseGame::OnStart() {
  // A size of 0 leaves the board as it is, so a subclass can wait for its first level.
  if (cellSize > 0 && Board().Size() != cellSize) Board().SetSize(cellSize);
  LayoutBoard();
}

void UnrollBallBaseGame::LayoutBoard() {
  engine::WorldCamera* camera = engine::WorldCamera::Main();
  const engine::Vector2 screen = engine::WorldCamera::ScreenSize();
  if (camera == nullptr || screen.x <= 0 || screen.y <= 0) return;
  // Half the view's width in world units: a half height of 5 on a 1080 by 1920 screen gives 5 *
  // 1080 / 1920 = 2.8125.
  const float rightX = camera->halfViewHeight * screen.x / screen.y;
  const engine::Vector3 centre = object().transform().position();
  // The old tiles go before the slots are resized below; assigning first would lose the only
  // pointers to them.
  ClearItems();
  layout.LayoutBoard(Board().Size(), {screen.x, screen.y}, rightX, {centre.x, centre.y});
  laidOutSize_ = Board().Size();
  if (squareBg != nullptr) {
    squareBg->drawMode = engine::SpriteDrawMode::Sliced;
    squareBg->SetSize({layout.squareRect.w, layout.squareRect.h});
    squareBg->object().transform().SetPosition({layout.squareRect.Centre().x, layout.squareRect.Centre().y, 0});
  }
  itemObjectArray.assign(static_cast<std::size_t>(Board().CellCount()), nullptr);
}

void UnrollBallBaseGame::ClearItems() {
  // Slides stop first, so none is still running on a tile that is about to be destroyed.
  FinishMoves();
  for (SquareItem*& item : itemObjectArray) {
    if (item != nullptr) engine::Object::DestroyNow(&item->object());
    item = nullptr;
  }
}

void UnrollBallBaseGame::RebuildItems() {
  if (!IsLaidOut() || laidOutSize_ != Board().Size()) LayoutBoard();
  ClearItems();
  // LayoutBoard returns early without a camera or a screen size, so the slots are sized again
  // here; the loop below indexes them by cell.
  itemObjectArray.assign(static_cast<std::size_t>(Board().CellCount()), nullptr);
  const UnrollBallBoard& board = Board();
  for (int i = 0; i < board.CellCount(); ++i) {
    const Point p = board.IndexToPoint(i);
    const int v = board.Value(p);
    // 0 is an empty cell: it gets no object and its slot stays null.
    if (v == 0) continue;
    SquareItem* item = CreateItemAt(PointPosition(p));
    item->SetItemType(UnrollBallLevelUtil::ToTileType(v));
    itemObjectArray[static_cast<std::size_t>(i)] = item;
  }
  if (board.OnBoard(board.startPoint)) SquareItem::SetupStart(ItemAt(board.startPoint));
  // When start and end share a cell, only the start look is applied.
  if (board.OnBoard(board.endPoint) && board.endPoint != board.startPoint) SquareItem::SetupEnd(ItemAt(board.endPoint));
  for (Point p : board.lockPoints.Points()) {
    if (board.OnBoard(p)) SquareItem::EnableLock(ItemAt(p), true);
  }
}

SquareItem* UnrollBallBaseGame::CreateItemAt(engine::Vector3 position) {
  return SquareItem::Create(&object(), position, layout.itemScale);
}

// Fills a cell with a placeholder tile in both the slots and the board's values, replacing any
// tile object already there. The slots must already be sized for the board.
SquareItem* UnrollBallBaseGame::CreateItemAtCell(Point cell) {
  if (!Board().OnBoard(cell)) return nullptr;
  SquareItem* item = CreateItemAt(PointPosition(cell));
  SquareItem*& slot = itemObjectArray[static_cast<std::size_t>(Board().PointToIndex(cell))];
  if (slot != nullptr) engine::Object::DestroyNow(&slot->object());
  slot = item;
  Board().SetValue(cell, static_cast<int>(UnrollBallTileType::PlaceHolder));
  return item;
}

// Null for a cell off the board, an empty cell, or a board whose slots are not made yet.
SquareItem* UnrollBallBaseGame::ItemAt(Point cell) const {
  if (!Board().OnBoard(cell)) return nullptr;
  const std::size_t i = static_cast<std::size_t>(Board().PointToIndex(cell));
  return i < itemObjectArray.size() ? itemObjectArray[i] : nullptr;
}

engine::Vector3 UnrollBallBaseGame::PointPosition(Point cell) const { return V3(layout.PointPosition(cell)); }

engine::Vector2 UnrollBallBaseGame::CellScreenPoint(Point cell) const {
  engine::WorldCamera* camera = engine::WorldCamera::Main();
  if (camera == nullptr) return {};
  const engine::Vector3 s = camera->WorldToScreen(PointPosition(cell));
  return {s.x, s.y};
}

void UnrollBallBaseGame::HandleFrame(const kit::PointerFrame& frame) {
  if (!IsLaidOut() || !IsActiveAndEnabled()) return;
  // The touch handler sees the frame even while input is refused, with the flag telling it so.
  const UnrollBallTouch::Outcome out = touch.Update(frame, Board(), layout, AcceptsInput() && !IsMoving());
  if (out.lockedTouched) OnLockedItemTouched();
  // The model decides first; the object moves only if the slide was taken. MoveItem takes the
  // empty cell before the tile.
  if (out.slide && BeginMove(*out.slide)) MoveItem(out.slide->to, out.slide->from, kItemMoveDuration);
}

bool UnrollBallBaseGame::BeginMove(Slide slide) {
  if (!Board().CanSlide(slide)) return false;
  gameState = UnrollBallGameState::Animing;
  Board().Apply(slide);
  return true;
}

void UnrollBallBaseGame::MoveItem(Point empty, Point tile, float duration) {
  if (!Board().OnBoard(empty) || !Board().OnBoard(tile)) return;
  SquareItem*& from = itemObjectArray[static_cast<std::size_t>(Board().PointToIndex(tile))];
  SquareItem*& to = itemObjectArray[static_cast<std::size_t>(Board().PointToIndex(empty))];
  SquareItem* item = from;
  // Clearing the old slot before filling the new one keeps the tile even if both cells are the
  // same.
  from = nullptr;
  to = item;
  // With no object to move, nothing is counted and neither hook runs.
  if (item == nullptr) return;
  ++moving_;
  // The callbacks hold a handle instead of a raw pointer, so they do nothing once the board is
  // gone.
  auto self = HandleAs<UnrollBallBaseGame>();
  auto done = [self] {
    if (UnrollBallBaseGame* g = self.Get()) {
      // Counted down before the hook, so IsMoving() is already false inside it when this was the
      // last slide.
      --g->moving_;
      g->OnItemMoveEnd();
    }
  };
  engine::Tween tween = engine::MoveTo(item->object().transform(), PointPosition(empty), duration)
                            .WithEase(engine::Ease::OutQuad)
                            .OnStart([self] {
                              if (UnrollBallBaseGame* g = self.Get()) g->OnItemMoveStart();
                            })
                            .OnComplete(done);
  BindTarget(tween, item->HandleAs<SquareItem>());
  // Ended slides are dropped as each new one is added, which keeps the list from growing over a
  // long game.
  std::erase_if(moves_, [](const engine::Tween& t) { return !t.IsActive(); });
  moves_.push_back(tween);
}

void UnrollBallBaseGame::FinishMoves() {
  std::vector<engine::Tween> running;
  running.swap(moves_);
  // Killed without their ends: whoever finishes the moves rebuilds or takes over the board.
  for (engine::Tween& t : running) {
    if (t.IsActive()) t.Kill(false);
  }
  // The killed slides never reach their own countdown, so the count is cleared by hand; otherwise
  // IsMoving() would stay true and HandleFrame would keep refusing input.
  moving_ = 0;
}

void UnrollBallBaseGame::OnLockedItemTouched() { DebugLog::Log("Item can not be moved"); }

}  // namespace UnrollBall
