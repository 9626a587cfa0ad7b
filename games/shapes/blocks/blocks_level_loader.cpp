/*
 * Connects the pointer, the rules and the views of one level. init lays out the panels, starts the
 * rules and builds the views; after that each pointer frame goes to a pick, a move or a drop. A
 * drag moves only the picture and its shadow; the drop asks the rules for the outcome, and
 * SyncPieces then places the pictures by the rules' record. Hints end the same way, while a reset
 * builds the views anew. Positions here are canvas units, converted at the edge to world units or
 * pixels.
 */
#include "games/shapes/blocks/blocks_level_loader.h"

#include <algorithm>

#include "app/audio/audio_manager.h"
#include "app/base/debug_log.h"
#include "data/content/level_manager.h"
#include "engine/core/object.h"
#include "engine/world/camera.h"
#include "engine/world/renderers.h"
#include "games/kit/board_pointer.h"
#include "games/shapes/blocks/blocks_background_manager.h"
#include "games/shapes/blocks/blocks_cell_controller.h"
#include "games/shapes/blocks/blocks_guide_manager.h"
#include "games/shapes/blocks/blocks_level_store.h"
#include "games/shapes/blocks/blocks_piece_controller.h"
#include "games/shapes/blocks/model/blocks_pieces.h"

BlocksLevelLoader* BlocksLevelLoader::instance = nullptr;

namespace {


// What the shell covers of the reference screen, in canvas units: its top bar and the row of
// buttons below the board.
constexpr float kTopReserve = 360;
constexpr float kBottomReserve = 300;
constexpr float kEdgeWidth = 8;
constexpr int kEdgeOrder = 6;

}  // namespace

void BlocksLevelLoader::OnWake() {
  BaseGameController::OnWake();
  instance = this;
}

void BlocksLevelLoader::OnDestroy() {
  // Another loader may have woken and taken the pointer already; only the current holder clears
  // it.
  if (instance == this) instance = nullptr;
  BaseGameController::OnDestroy();
}

void BlocksLevelLoader::OnStart() {
  if (auto* pointer = object().GetComponent<kit::BoardPointer>()) {
    // The callback holds a handle, so a frame that arrives after this loader is gone does nothing.
    pointer->onFrame = [h = HandleAs<BlocksLevelLoader>()](const kit::PointerFrame& frame) {
      if (BlocksLevelLoader* self = h.Get()) self->OnPointer(frame);
    };
  }
  if (!started) {
    started = true;
    init();
  }
}

void BlocksLevelLoader::OnAppFocus(bool hasFocus) {
  if (hasFocus) dropHeldPiece();
}

// With a half view height of 9.6 and a 9:16 screen this gives 960 * 0.5625 = 540. The fallbacks
// produce the same figure when there is no camera or no screen height.
float BlocksLevelLoader::ScreenHalfWidth() const {
  engine::WorldCamera* camera = engine::WorldCamera::Main();
  const engine::Vector2 screen = engine::WorldCamera::ScreenSize();
  const float halfHeight = (camera ? camera->halfViewHeight : 9.6f) / kBlocksWorldPerCanvas;
  const float aspect = screen.y > 0 ? screen.x / screen.y : 9.0f / 16.0f;
  return halfHeight * aspect;
}

// Splits the space between the shell's reserves into a square board on top and the selection panel
// below, 20 units apart. On a screen of 1080 by 1920, top is 600, bottom is -660 and room is 1260,
// so the board's side is min(980, 920) = 920 and the selection panel is 1000 by 320.
void BlocksLevelLoader::LayOutPanels() {
  engine::WorldCamera* camera = engine::WorldCamera::Main();
  const float halfHeight = (camera ? camera->halfViewHeight : 9.6f) / kBlocksWorldPerCanvas;
  const float width = ScreenHalfWidth() * 2;
  const float top = halfHeight - kTopReserve;
  const float bottom = -halfHeight + kBottomReserve;
  const float room = top - bottom;
  // Taking 340 off the room leaves 320 for the selection panel plus the gap of 20. The floor of
  // 100 keeps the sides positive on very small screens.
  const float side = std::max(100.0f, std::min(width - 100, room - 340));
  area.gameAreaPanel = {-side / 2, top - side, side, side};
  const float selectWidth = std::min(width - 80, 1000.0f);
  area.selectAreaPanel = {-selectWidth / 2, bottom, selectWidth, std::max(100.0f, room - side - 20)};
}

void BlocksLevelLoader::init() {
  // ClearViews destroys the piece controllers, so the drag must let go of its pointer first.
  held = nullptr;
  const Blocks::BlocksLevelData* level = BlocksLevelStore::CurrentLevel();
  if (level == nullptr) {
    // Makes OnPointer, the hint and the reset ignore input while there is no level.
    hasLevel = false;
    ClearViews();
    RefuseLevel("blocks: no level to play");
    return;
  }
  hasLevel = true;
  LayOutPanels();
  area.setCellCount(level->Side());
  game.init(*level, LevelManager::currentLevel, LevelManager::IsGuideLevel());
  if (game.PaletteFellBack()) DebugLog::Log("pieceColors");
  BuildViews();
  if (guideManager) {
    // playAnim does nothing while the hand is running, so a hand left from the previous level has
    // to stop first.
    guideManager->stopAnim();
    guideManager->Refresh(/*rebuilt=*/true);
    guideManager->playAnim();
  }
}

void BlocksLevelLoader::ClearViews() {
  for (BlocksPieceController* c : controllers) engine::Object::Destroy(&c->object());
  controllers.clear();
  for (engine::WorldLine* line : edgeGameObjects) engine::Object::Destroy(&line->object());
  edgeGameObjects.clear();
  if (backgroundManager) backgroundManager->setLevelData({}, area);
}

// Used for a new level and for a reset, so it clears the old views itself. Slots and pieces are
// matched by position in their lists, and that position also picks the piece's colour.
void BlocksLevelLoader::BuildViews() {
  ClearViews();
  if (backgroundManager) backgroundManager->setLevelData(game.LevelGrid(), area);
  const std::vector<Blocks::PieceSlot> slots = Blocks::LayoutSelection(area, game.Pieces());
  engine::Object* parent = piecePanel ? piecePanel : &object();
  topOrder = BlocksPieceController::kBaseOrder;
  for (std::size_t i = 0; i < game.Pieces().size(); ++i) {
    const Blocks::BlocksPiece& piece = game.Pieces()[i];
    engine::Object* o = engine::Object::Create("Piece" + std::to_string(piece.pieceIndex), parent);
    auto* controller = o->AddComponent<BlocksPieceController>();
    // setPieceData reads the object's scale to size the cell pictures, so the scale has to be
    // there first.
    controller->SetScale(slots[i].scale);
    controller->setPieceData(piece, this, area.PieceWidth(piece), static_cast<int>(i));
    controller->setToSelectArea(slots[i].position, slots[i].scale, slots[i].dragSize, slots[i].dragOffset);
    controller->setRenderQueueToTop(topOrder);
    // A piece's shadow faces use its order and its cell faces the order plus 1, with the mark at
    // plus 3; the next piece's cell faces therefore start above that mark.
    topOrder += 3;
    controllers.push_back(controller);
  }
  SyncPieces();
  BuildOutlines();
}

void BlocksLevelLoader::BuildOutlines() {
  const kit::Vec2 start = area.getGameAreaStartPos();
  const auto outlines = Blocks::getSelectColliderPos1(game.LevelGrid(), area.getOneCellWidth());
  for (std::size_t k = 0; k < outlines.size(); ++k) {
    std::vector<kit::Vec2> points = outlines[k];
    // A closed loop repeats its first point, so three entries hold only two different corners and
    // enclose nothing.
    if (points.size() <= 3) continue;
    for (kit::Vec2& p : points) p += start;
    // The loop starts in the middle of an edge, so that its joint is not a corner; the line
    // joins its last point back to the first, so the repeated end point goes.
    const kit::Vec2 a = (points[0] + points[points.size() - 2]) / 2;
    // For the square (0,0), (100,0), (100,100), (0,100), (0,0) the new start is (0,50), followed
    // by the four corners once each.
    points.insert(points.begin(), a);
    points.pop_back();
    engine::Object* o = engine::Object::Create("edge" + std::to_string(k), &object());
    auto* line = o->AddComponent<engine::WorldLine>();
    line->worldSpace = true;
    line->closed = true;
    line->SetWidth(kEdgeWidth * kBlocksWorldPerCanvas);
    line->SetColor(BlocksParseColor(k == 0 ? "#c9d2e6ff" : "#8d96abff"));
    line->sortingOrder = kEdgeOrder;
    std::vector<engine::Vector3> world;
    for (kit::Vec2 p : points) world.push_back(BlocksWorld(p));
    line->SetPoints(std::move(world));
    edgeGameObjects.push_back(line);
  }
}

// Searches by the piece's own index, which need not be its place in the list; null when no
// controller has it.
BlocksPieceController* BlocksLevelLoader::getPieceController(int pieceIndex) const {
  for (BlocksPieceController* c : controllers)
    if (c->getPieceData().pieceIndex == pieceIndex) return c;
  return nullptr;
}

void BlocksLevelLoader::SyncPieces() {
  for (BlocksPieceController* c : controllers) {
    // A piece under the finger keeps following the finger and is placed once its drag ends.
    if (c == held) continue;
    const int index = c->getPieceData().pieceIndex;
    if (const auto place = game.PlaceOf(index)) {
      // The mark is added only when a hinted piece stands on its solution; elsewhere it is placed
      // like any other.
      if (game.IsHinted(index) && game.checkPositionCorrect(index)) {
        c->setToCorrectPos();
      } else {
        c->PlaceAt(*place);
      }
    } else {
      c->setToSelectArea();
    }
  }
}

kit::Vec2 BlocksLevelLoader::WorldToCanvas(engine::Vector3 world) const {
  return {world.x / kBlocksWorldPerCanvas, world.y / kBlocksWorldPerCanvas};
}

engine::Vector2 BlocksLevelLoader::CanvasToScreen(kit::Vec2 canvas) const {
  engine::WorldCamera* camera = engine::WorldCamera::Main();
  if (camera == nullptr) return {};
  const engine::Vector3 s = camera->WorldToScreen(BlocksWorld(canvas));
  return {s.x, s.y};
}

// x starts from the piece's present position, not from the touch, so the result depends on where
// the piece stands when it is picked.
kit::Vec2 BlocksLevelLoader::PickUpPosition(const BlocksPieceController& piece, kit::Vec2 touch) const {
  // The piece is shown above the finger, inside the screen's side margins.
  const float x = Blocks::ClampPickUpX(piece.LocalPosition().x, piece.getPieceWidth() / 2, ScreenHalfWidth(),
                                       area.getGameAreaWidth());
  return {x, touch.y + area.getGameSelectBounds().y / 3};
}

engine::Vector2 BlocksLevelLoader::ReleasePointFor(const BlocksPieceController& piece, engine::Vector2 press) const {
  return ReleasePointFor(piece, press, piece.getPieceData().Correct());
}

engine::Vector2 BlocksLevelLoader::ReleasePointFor(const BlocksPieceController& piece, engine::Vector2 press,
                                                   Blocks::CellIndex cell) const {
  engine::WorldCamera* camera = engine::WorldCamera::Main();
  if (camera == nullptr) return press;
  const kit::Vec2 touch = WorldToCanvas(camera->ScreenToWorld(press));
  const kit::Vec2 lifted = PickUpPosition(piece, touch);
  const kit::Vec2 target = area.PiecePositionAt(cell, piece.getPieceWidth());
  // A drag moves the piece by exactly the finger's own movement, so the finger must travel from
  // the lifted place to the target. Touch (0,-500), lifted (0,-400) and target (100,0) give a
  // release at (100,-100). Ask before the pick, while the piece is still where it will be picked
  // up.
  return CanvasToScreen(touch + (target - lifted));
}

void BlocksLevelLoader::OnPointer(const kit::PointerFrame& frame) {
  if (!hasLevel) return;
  const kit::Vec2 touch{frame.world.x / kBlocksWorldPerCanvas, frame.world.y / kBlocksWorldPerCanvas};
  if (frame.pressed && !frame.overUI && held == nullptr) {
    onPieceTouchStart(touch);
    return;
  }
  if (held == nullptr) return;
  // The release frame may bring a last movement, so the distance since the previous frame goes
  // into the drop.
  if (frame.released) {
    dropPiece(touch - startPosition, true);
  } else if (frame.down) {
    onPieceTouchMove(touch);
  }
}

void BlocksLevelLoader::onPieceTouchStart(kit::Vec2 touch) {
  // The won board stays as it is while the shell moves on.
  if (IsWon()) return;
  BlocksPieceController* picked = nullptr;
  for (BlocksPieceController* c : controllers) {
    // Where pieces overlap, the one drawn on top wins. If the rules refuse that one, no piece
    // beneath it is tried.
    if (c->Contains(touch) && (picked == nullptr || c->renderOrder > picked->renderOrder)) picked = c;
  }
  if (picked == nullptr || !game.CanPickUp(picked->getPieceData().pieceIndex)) return;
  AudioManager::PlayOneShot(AudioId::audio_shape_Choice);
  // The order only grows between rebuilds, so the piece picked last stays above the others, also
  // after its drop.
  topOrder += 3;
  picked->setRenderQueueToTop(topOrder);
  if (guideManager) guideManager->stopAnim();
  held = picked;
  picked->SetScale(1);
  picked->SetLocalPosition(PickUpPosition(*picked, touch));
  startPosition = touch;
  // The picture size depends on the scale, which has just changed from the slot's to 1.
  picked->resizeCells();
  lastShadowCellIndex.reset();
  // No distance has been covered yet, so this call only draws the first shadow; held and
  // startPosition must be set by now.
  onPieceTouchMove(touch);
}

// Needs a held piece. Each call adds the step since the last touch, which keeps the gap between
// finger and piece constant.
void BlocksLevelLoader::onPieceTouchMove(kit::Vec2 touch) {
  BlocksPieceController* piece = held;
  const kit::Vec2 at = piece->LocalPosition() + (touch - startPosition);
  piece->SetLocalPosition(at);
  startPosition = touch;
  const Blocks::CellIndex i = area.getPositionCellIndex(at, piece->getPieceWidth());
  // The shadow where the piece would snap: its cells that would land on a free board cell, or
  // on one the piece covers already. A new drag always draws it afresh.
  if (!lastShadowCellIndex || !(*lastShadowCellIndex == i)) lastShown = game.resetShadow(piece->getPieceData().pieceIndex, i);
  lastShadowCellIndex = i;
  // Needed on every move, even within the same snap cell: the shadow is a child of the piece and
  // would otherwise travel with it.
  piece->ShowShadow(area.PiecePositionAt(i, piece->getPieceWidth()), lastShown);
}

void BlocksLevelLoader::dropPiece(kit::Vec2 delta, bool playAudio) {
  BlocksPieceController* piece = held;
  // Released before SyncPieces, which skips the held piece and would leave this one where the
  // finger let go.
  held = nullptr;
  if (piece == nullptr) return;
  const kit::Vec2 at = piece->LocalPosition() + delta;
  const Blocks::CellIndex i = area.getPositionCellIndex(at, piece->getPieceWidth());
  // Judged by the snapped position, not by the finger: a piece whose bottom would snap to -400
  // counts as below when the selection area's top is -340.
  const bool below = area.PiecePositionAt(i, piece->getPieceWidth()).y < area.SelectAreaTop();
  const Blocks::BlocksGame::DropResult result = game.dropPiece(piece->getPieceData().pieceIndex, i, below);
  if (result.outcome == Blocks::BlocksGame::DropOutcome::Placed && playAudio) {
    AudioManager::PlayOneShot(AudioId::audio_shape_complete1);
  }
  SyncPieces();
  AfterMove(result.won);
}

void BlocksLevelLoader::dropHeldPiece() {
  if (held) dropPiece({0, 0}, false);
}

void BlocksLevelLoader::AfterMove(bool won) {
  if (won) ReportWin(kWinDelay);
  if (guideManager) {
    guideManager->Refresh();
    guideManager->playAnim();
  }
}

void BlocksLevelLoader::OnHintEvent(UIEvent&) {
  if (!hasLevel || IsWon()) return;
  // The drag is settled first, so the hint works on a recorded position and SyncPieces can move
  // the piece.
  dropHeldPiece();
  const Blocks::BlocksGame::HintResult result = game.hint();
  SyncPieces();
  AfterMove(result.won);
}

void BlocksLevelLoader::OnResetEvent(UIEvent&) {
  if (!hasLevel || IsWon()) return;
  // The drag is abandoned without a drop, since BuildViews destroys the held controller and
  // game.refresh starts the pieces over.
  held = nullptr;
  game.refresh();
  BuildViews();
  if (guideManager) {
    guideManager->stopAnim();
    guideManager->Refresh(/*rebuilt=*/true);
    guideManager->playAnim();
  }
}

void BlocksLevelLoader::OnSkipGuideEvent(UIEvent&) {
  game.skipNewbie();
  if (guideManager) guideManager->Refresh();
}
