/*
 * Runs a level as a cycle in which the model board changes first and the views follow. Updates
 * retry the layout until a camera and a screen size are there, then init loads the level and
 * creates a view for every node and line pair. Pointer frames, gotoNode, undo and hint change
 * board_ and end in Sync, which copies its state to the views. They do nothing while hasLevel_ is
 * false, as after a refused level. The layout must come first, because the views, touch and finger
 * line are built from area_.
 */
#include "games/pathdraw/onestroke/onestroke_level_loader.h"

#include "app/audio/audio_manager.h"
#include "app/base/debug_log.h"
#include "app/base/ui_event_center.h"
#include "app/views/scene_manager.h"
#include "data/content/level_manager.h"
#include "engine/core/object.h"
#include "engine/world/camera.h"
#include "frontend/shell/game_ui_event_binder.h"
#include "games/kit/board_pointer.h"
#include "games/pathdraw/onestroke/onestroke_finger_line.h"
#include "games/pathdraw/onestroke/onestroke_guide_manager.h"
#include "games/pathdraw/onestroke/onestroke_level_store.h"
#include "games/pathdraw/onestroke/onestroke_node_controller.h"
#include "games/pathdraw/onestroke/onestroke_node_lines_view.h"
#include "games/pathdraw/onestroke/onestroke_user_guide_view.h"

namespace {

engine::Handle<OneStrokeLevelLoader>& Running() {
  static engine::Handle<OneStrokeLevelLoader> running;
  return running;
}

constexpr AudioId kNotes[OneStroke::OneStrokeNoteSequence::kNotes] = {
    AudioId::audio_logic_link1, AudioId::audio_logic_link2, AudioId::audio_logic_link3, AudioId::audio_logic_link4,
    AudioId::audio_logic_link5, AudioId::audio_logic_link6, AudioId::audio_logic_link7};

}  // namespace

OneStrokeLevelLoader* OneStrokeLevelLoader::instance() { return Running().Get(); }

void OneStrokeLevelLoader::OnWake() {
  BaseGameController::OnWake();
  Running() = HandleAs<OneStrokeLevelLoader>();
}

void OneStrokeLevelLoader::OnStart() {
  if (pointer) {
    // The callback holds a handle, not this, so a pointer frame that arrives after the controller
    // is destroyed does nothing.
    pointer->onFrame = [h = HandleAs<OneStrokeLevelLoader>()](const kit::PointerFrame& frame) {
      if (OneStrokeLevelLoader* c = h.Get()) c->HandleFrame(frame);
    };
  }
}

void OneStrokeLevelLoader::OnUpdate() {
  // The board lays itself out from the camera on the first frame; the level starts then.
  if (!started_) {
    Layout();
    // Without a camera or a screen size the next frame tries again; started_ stays false until
    // then, and this call of init happens just once.
    if (!laidOut_) return;
    started_ = true;
    init();
  }
}

void OneStrokeLevelLoader::Layout() {
  engine::WorldCamera* camera = engine::WorldCamera::Main();
  const engine::Vector2 screen = engine::WorldCamera::ScreenSize();
  if (camera == nullptr || screen.x <= 0 || screen.y <= 0 || board == nullptr) return;
  const float halfHeight = camera->halfViewHeight;
  const float halfWidth = halfHeight * screen.x / screen.y;
  // The smaller limit wins, so the square fits both ways. With a half height of 5 on a 1080 by
  // 1920 screen the half width is 2.8125, giving min(5.4, 6.2) = 5.4; on a square screen it is
  // min(9.6, 6.2) = 6.2.
  const float width = std::min(2 * halfWidth * kBoardShare, 2 * halfHeight * 0.62f);
  const engine::Vector3 eye = camera->object().transform().position();
  board->transform().SetPosition({eye.x, eye.y - kBoardDrop, 0});
  area_ = OneStroke::OneStrokeAreaUtils(width, width, {0, 0});
  touch_ = std::make_unique<OneStroke::OneStrokeTouch>(area_);
  if (fingerLine == nullptr) fingerLine = OneStrokeFingerLineController::Create(board, area_.getNodeWidth() * 0.6f);
  laidOut_ = true;
}

// Adds the board's position only, so it holds as long as the board is neither turned nor scaled.
// HandleFrame takes the same offset away.
engine::Vector3 OneStrokeLevelLoader::NodeWorldPosition(int nodeIndex) const {
  const OneStroke::Vec2 p = area_.getNodePosition(nodeIndex);
  const engine::Vector3 origin = board ? board->transform().position() : engine::Vector3{};
  return {origin.x + p.x, origin.y + p.y, 0};
}

engine::Vector2 OneStrokeLevelLoader::NodeScreenPoint(int nodeIndex) const {
  engine::WorldCamera* camera = engine::WorldCamera::Main();
  if (camera == nullptr) return {};
  const engine::Vector3 screen = camera->WorldToScreen(NodeWorldPosition(nodeIndex));
  return {screen.x, screen.y};
}

void OneStrokeLevelLoader::ClearViews() {
  for (auto& [index, view] : nodeControllers) engine::Object::DestroyNow(&view->object());
  nodeControllers.clear();
  for (auto& [key, view] : nodeLines) engine::Object::DestroyNow(&view->object());
  nodeLines.clear();
}

void OneStrokeLevelLoader::init() {
  if (!laidOut_) return;
  notes_.Reset();
  if (fingerLine) fingerLine->init();
  if (touch_) touch_->Reset();
  // The old views and hasLevel_ go before the level is looked up, so the early return below leaves
  // nothing of the last level playable.
  ClearViews();
  hasLevel_ = false;

  const int section = LevelManager::currentSection;
  const int levelNumber = LevelManager::currentLevel;
  std::optional<OneStroke::OneStrokeLevelData> level = OneStrokeLevelStore::GetLevel(section, levelNumber);
  // An empty text means playable. GetLevel makes no CheckLevel call of its own, so the check is
  // made here on the very record that is built.
  const std::string why = level ? OneStroke::CheckLevel(*level) : "the chapter has no level numbered " + std::to_string(levelNumber);
  if (!why.empty()) {
    board_.Build({});
    RefuseLevel("one-stroke section " + std::to_string(section) + " level " + std::to_string(levelNumber) +
                " cannot be played: " + why);
    return;
  }
  board_.guide().guideLevel = LevelManager::IsGuideLevel();
  board_.Build(*level);
  hasLevel_ = true;

  for (const OneStroke::OneStrokeNode& node : board_.nodesCopied()) {
    nodeControllers[node.nodeIndex] = OneStrokeNodeController::Create(nodesPanel, node, area_);
  }
  for (const OneStroke::OneStrokeNodeLines& set : board_.nodeLines()) {
    nodeLines[set.Key()] = OneStrokeNodeLinesView::Create(nodeLinesPanel, set, area_);
  }
  const OneStroke::RuleFlags& flags = board_.Flags();
  OnestrokeUserGuideView::showGuide(flags.hasMoreThanOneLine, flags.hasWormHole, flags.hasDirectionLine,
                                    flags.hasTriggerHole);
  if (guide) guide->playAnim(board_);
  if (!LevelManager::IsGuideLevel()) GameUIEventBinder::EnableUndoButtonAfter(0.01f);
  SetUndoInteractable(false);
  Sync();
}

void OneStrokeLevelLoader::SetUndoInteractable(bool enabled) {
  UIEventParams params;
  params.bool_param1 = enabled;
  UIEventCenter::Instance().SendEventWithParams(UIEventType::UI_Set_UndoButtonInteractable, params);
}

void OneStrokeLevelLoader::HandleFrame(const kit::PointerFrame& frame) {
  if (!hasLevel_ || !touch_) return;
  if (frame.overUI) return;
  const engine::Vector3 origin = board->transform().position();
  const OneStroke::Vec2 local{frame.world.x - origin.x, frame.world.y - origin.y};
  // The touch gets the board and makes the move itself, so gotoNode must not be called here as
  // well; -1 means no move.
  const int moved = touch_->Frame(board_, frame.down, local);
  if (moved != -1) {
    AudioManager::PlayOneShot(kNotes[notes_.Next()]);
    AfterMove();
  }
  Sync();
}

bool OneStrokeLevelLoader::gotoNode(int nodeIndex) {
  if (!hasLevel_ || !board_.gotoNode(nodeIndex)) return false;
  AudioManager::PlayOneShot(kNotes[notes_.Next()]);
  AfterMove();
  Sync();
  return true;
}

void OneStrokeLevelLoader::AfterMove() {
  // On a win this stops the hand, and playAnim then returns early if the guide's step index has
  // reached the end of the solution.
  CheckSuccess();
  if (guide) guide->playAnim(board_);
  SetUndoInteractable(true);
}

void OneStrokeLevelLoader::CheckSuccess() {
  // The board can still be won on a later call, so the controller's own IsWon keeps the win from
  // being reported twice.
  if (!board_.IsWon() || IsWon()) return;
  DebugLog::Log("=========Success");
  if (fingerLine) fingerLine->complete();
  if (guide) guide->skipGuide();
  // The one-stroke game has no win animation: the level is complete at once.
  ReportWin(0);
}

OneStrokeNodeController* OneStrokeLevelLoader::getCurrentFingerNodeController() const {
  auto it = nodeControllers.find(board_.CurrentNode());
  return it == nodeControllers.end() ? nullptr : it->second;
}

void OneStrokeLevelLoader::Sync() {
  for (const OneStroke::OneStrokeNodeLines& set : board_.nodeLines()) {
    if (auto it = nodeLines.find(set.Key()); it != nodeLines.end()) it->second->Show(set, area_);
  }
  const int start = board_.steps().empty() ? -1 : board_.steps().front();
  const int pulsing = board_.PulsingNode();
  for (auto& [index, view] : nodeControllers) {
    if (view->isStartNode != (index == start)) view->setAsStartNode(index == start);
    // Sync runs after each pointer frame handled, and playNodeAnim restarts the pulse from size 1,
    // so calling it without this test would keep the pulse from growing.
    if (index == pulsing && !view->IsPulsing()) view->playNodeAnim();
    if (index != pulsing) view->stopNodeAnim();
  }
  if (fingerLine && touch_) {
    // Three cases: a band in play is drawn, a band on a completed line is left as it stands, and
    // no band clears the line even after the win.
    if (const auto& band = touch_->Band(); band && !fingerLine->completed) {
      const engine::Vector3 origin = board->transform().position();
      fingerLine->setLineRender({origin.x + band->first.x, origin.y + band->first.y, 0},
                                {origin.x + band->second.x, origin.y + band->second.y, 0});
    } else if (!band) {
      fingerLine->clearLineRenderPos();
    }
  }
}

void OneStrokeLevelLoader::OnUndoEvent(UIEvent&) {
  if (!hasLevel_ || !board_.undo()) return;
  AudioManager::PlayOneShot(AudioId::audio_logic_cancel);
  if (board_.steps().empty()) SetUndoInteractable(false);
  // Goes before Sync, which would otherwise draw the old band again.
  if (touch_) touch_->ClearBand();
  if (guide) guide->playAnim(board_);
  Sync();
}

void OneStrokeLevelLoader::OnHintEvent(UIEvent&) {
  if (!hasLevel_ || board_.hintMode()) return;
  init();
  // init may have refused the level, and then there is no solution to hint at.
  if (!hasLevel_) return;
  board_.hint();
  GameUIEventBinder::SetHintButtonInteractable(false);
  SetUndoInteractable(false);
  Sync();
}

void OneStrokeLevelLoader::OnResetEvent(UIEvent&) {
  init();
  // init leaves the hint button alone, so the one switched off by OnHintEvent is restored here.
  GameUIEventBinder::SetHintButtonInteractable(true);
}

void OneStrokeLevelLoader::OnSkipGuideEvent(UIEvent&) {
  // In a guide level init does not enable the undo button, so leaving the guide does.
  GameUIEventBinder::EnableUndoButtonAfter(0.01f);
  board_.skipGuide();
  if (guide) guide->skipGuide();
  Sync();
}

void OneStrokeLevelLoader::toHome() { SceneManager::LoadScene("Home"); }
