/*
 * Connects the colour-flow rules in lineRules with what the player sees and hears: cells, lines,
 * the touch tip, hint markers, sounds and the guide's hand. LoadBoard makes a view for each vertex
 * and binds the level; presses, entries and releases on the cells then go to lineRules, and
 * DrawLines brings the line objects in step with its state. The rules answer through the callbacks
 * set in BindRuleEvents, which colour cells, play sounds and check for a win. Hints are played
 * through the same pointer handlers as the player's drags. Once lineRules is closed, the pointer,
 * hint and reset handlers return at once.
 */
#include "games/linelink/flow/flow_game_controller.h"

#include <algorithm>
#include <cmath>

#include "app/audio/audio_manager.h"
#include "app/base/debug_log.h"
#include "app/base/timer.h"
#include "app/views/scene_manager.h"
#include "data/content/level_manager.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/ui_line.h"
#include "frontend/shell/base_game_controller.h"
#include "frontend/shell/game_ui_event_binder.h"
#include "frontend/shell/guide_hand.h"
#include "games/linelink/flow/flow_level_store.h"
#include "games/linelink/flow/flow_unfill_tip_view.h"
#include "games/linelink/flow/vertex_ui.h"

using flow::Path;
using flow::Vertex;

namespace {

bool MoreThanOneTouch() { return engine::Input::Instance().TouchCount() > 1; }

}  // namespace

// Gives null when no game controller exists or the current one belongs to another game, so callers
// have to test the result.
FlowGameController* FlowGameController::Instance() {
  return dynamic_cast<FlowGameController*>(BaseGameController::instance());
}

// --- Lifecycle --------------------------------------------------------------------------------

void FlowGameController::OnWake() {
  // The notes climb from connect1 to connect7 and come down to connect2, 12 entries in all. Going
  // round the list therefore leads smoothly back to connect1: the 7th pair plays connect7, the 8th
  // connect6, the 12th connect2 and the 13th connect1.
  successSound = {AudioId::connect1, AudioId::connect2, AudioId::connect3, AudioId::connect4,
                  AudioId::connect5, AudioId::connect6, AudioId::connect7, AudioId::connect6,
                  AudioId::connect5, AudioId::connect4, AudioId::connect3, AudioId::connect2};
  BindRuleEvents();
  BaseGameController::OnWake();
}

// The rules know only vertices. These callbacks translate their decisions into views, the touch
// tip and sounds, and they run for hints as well as for the player's own drags.
void FlowGameController::BindRuleEvents() {
  auto& events = lineRules.events;
  events.pressAccepted = [this](Vertex* pressed) {
    VertexUI* view = ViewOf(pressed);
    engine::Object* tip = TouchTip.Get();
    if (tip != nullptr && view != nullptr) {
      tip->SetActive(true);
      if (auto* image = tip->GetComponent<engine::UIImage>()) {
        // Takes the colour of the pressed cell but keeps the tip's own alpha, so it stays as
        // see-through as it was set up.
        image->color = engine::Color{view->color.r, view->color.g, view->color.b, image->color.a};
      }
      if (tip->parent() && tip->parent()->rectTransform() && tip->rectTransform()) {
        // An anchored position is relative to the parent, so the cell's screen point is first
        // converted into the parent's space. The tip starts on the cell's anchor; OnUpdate then
        // moves it with the pointer.
        if (auto local = engine::ScreenToLocalPoint(*tip->parent()->rectTransform(), view->AnchorScreenPoint())) {
          tip->rectTransform()->SetAnchoredPosition(*local);
        }
      }
    }
    stopUnfillShine();
  };
  events.coverLine = [this](Vertex* onLine, bool visible) { SetLineCover(onLine, visible); };
  events.lineCancelled = [this] {
    // A hint may cancel lines while it is being laid. The flag keeps that silent, since the player
    // did not cancel anything.
    if (!isHintClick) AudioManager::PlayOneShot(AudioId::audio_Cancel_connection);
  };
  events.lineEnded = [this](bool joined) {
    if (joined && !isHintClick) PlaySuccessSound();
    // The check also runs when the line stopped short of its partner, and for lines laid by a
    // hint, so a hint can finish the level.
    CheckCompleted();
  };
  events.cutsCommitted = [this](const std::vector<Vertex*>& cells) {
    for (Vertex* v : cells) {
      if (VertexUI* view = ViewOf(v)) view->setCoverVisibility(false);
    }
  };
}

void FlowGameController::OnDestroy() {
  BaseGameController::OnDestroy();
  // The tip about unfilled cells is shown half a second after it is registered. Without the cancel
  // it could still open after the player has left the board.
  if (tipTimer) tipTimer->Cancel();
}

void FlowGameController::OnStart() { StartLevel(); }

void FlowGameController::StartLevel() {
  lineRules.SetGuide(LevelManager::IsGuideLevel());
  LevelInfo = FlowLevelStore::GetLevel(LevelManager::currentSection, LevelManager::currentLevel);
  if (LevelInfo == nullptr) {
    LeaveForSectionList();
    return;
  }
  LoadBoard();
  // The guide takes the hand's route from the cells' anchors, so it can only start once LoadBoard
  // has created and placed them.
  if (lineRules.IsGuide()) StartRoutine(StartLevelGuide());
}

// Puts another level on the existing board without a new start of the controller. Whatever belongs
// to one level is dropped first, and the guide stays off, even where StartLevel would have turned
// it on.
void FlowGameController::reloadData() {
  unfillTipShowed = false;
  lineRules.SetGuide(false);
  // The cached paths are plain pointers obtained for the old level, so they must be gone before a
  // later reset could replay them on the new one.
  hintPathCache.clear();
  // A new level: the hand of the old one's guide has nothing more to show.
  DestroyHand();
  LevelInfo = FlowLevelStore::GetLevel(LevelManager::currentSection, LevelManager::currentLevel);
  if (LevelInfo == nullptr) {
    LeaveForSectionList();
    return;
  }
  LoadBoard();
}

// The rules are closed first, so touches on the board are ignored while the level is being
// refused.
void FlowGameController::LeaveForSectionList() {
  lineRules.Close();
  BaseGameController::RefuseLevel("flow: section " + std::to_string(LevelManager::currentSection) + " level " +
                                  std::to_string(LevelManager::currentLevel) + " cannot be played");
}

// Lets the touch tip follow the pointer while a line is being dragged with a single touch. When
// the pointer leaves the board, the tip stays where it was last.
void FlowGameController::OnUpdate() {
  engine::Object* tip = TouchTip.Get();
  if (tip == nullptr || !tip->IsActiveSelf()) return;
  const engine::Input& input = engine::Input::Instance();
  if (!input.IsButtonHeld(engine::MouseButton::Left) || !lineRules.IsDown() || MoreThanOneTouch()) return;
  engine::Vector2 pointer = input.PointerPosition();
  if (!IsPointerOverBoard(pointer)) return;
  engine::RectTransform* tipRect = tip->rectTransform();
  engine::Object* parent = tip->parent();
  if (tipRect == nullptr || parent == nullptr || parent->rectTransform() == nullptr) return;
  if (auto local = engine::ScreenToLocalPoint(*parent->rectTransform(), pointer)) tipRect->SetAnchoredPosition(*local);
}

bool FlowGameController::IsPointerOverBoard(engine::Vector2 screenPoint) const {
  engine::GridLayoutGroup* board = UIGroup.Get();
  if (board == nullptr || board->object().rectTransform() == nullptr) return false;
  return engine::ContainsScreenPoint(*board->object().rectTransform(), screenPoint);
}

// A count of 0 gives 0 without drawing a random number, so a caller with nothing to choose from
// must not use the result as an index.
std::size_t FlowGameController::ShineRandom(std::size_t count) {
  if (count == 0) return 0;
  return shineRandom.Index(count);
}

// --- The board ---------------------------------------------------------------------------------

void FlowGameController::LoadBoard() {
  // The old objects are destroyed at once and not at some later point, because the new cells go
  // into the same grid and the layout is rebuilt within this call. Old cells still present would
  // take up places in it.
  for (auto& [name, view] : vertexToUI) {
    if (VertexUI* v = view.Get()) engine::Object::DestroyNow(&v->object());
  }
  for (auto& [name, line] : lines) {
    if (engine::Object* l = line.Get()) engine::Object::DestroyNow(l);
  }
  for (auto& marker : hints) {
    if (engine::Object* m = marker.Get()) engine::Object::DestroyNow(m);
  }
  lines.clear();
  vertexToUI.clear();
  targetColorCache.clear();
  unfillVertexUI.clear();
  hints.clear();
  // Binding comes before the early returns below, so that the rules do not keep working on the
  // previous level when no new board can be built.
  lineRules.Bind(LevelInfo);
  // A stop call still waiting from the previous level would otherwise end the shine of this one
  // too early.
  CancelCall(kStopShineCall);
  if (engine::Object* tip = TouchTip.Get()) tip->SetActive(false);

  engine::GridLayoutGroup* board = UIGroup.Get();
  if (LevelInfo == nullptr || board == nullptr) return;
  const int n = LevelInfo->Side();
  if (n <= 0) return;
  engine::RectTransform* rect = board->object().rectTransform();
  const float width = rect ? rect->rect().width : 1000.0f;
  // The cells share the width left after padding and gaps. With a width of 1000, no padding, gaps
  // of 10 and 5 columns, that is (1000 - 40) / 5 = 192.
  const float w = (width - board->padding.left - board->padding.right - board->spacing.x * static_cast<float>(n - 1)) /
                  static_cast<float>(n);
  board->cellSize = {w, w};
  board->constraint = engine::GridConstraint::FixedColumnCount;
  board->constraintCount = n;

  // Counts pairs, not end points. The first end point met takes the next colour and stores it
  // under its own name and its partner's, so the partner finds it in the cache and the counter
  // moves once per pair.
  std::size_t handedOut = 0;
  for (auto& owned : LevelInfo->vertexList) {
    Vertex* vertex = owned.get();
    engine::Object* cell = engine::Instantiate(VertexUIPrefab, &board->object());
    if (cell == nullptr) continue;
    cell->SetName(vertex->name);
    cell->transform().SetLocalScale({1, 1, 1});
    VertexUI* view = cell->GetComponent<VertexUI>();
    if (view == nullptr) continue;
    view->controller = HandleAs<FlowGameController>();
    view->vertex = vertex;
    vertexToUI[vertex->name] = view;
    if (vertex->IsEndpoint()) {
      engine::Color colour;
      if (auto it = targetColorCache.find(vertex->name); it != targetColorCache.end()) {
        colour = it->second;
      } else {
        // The palette is reused from the start when it runs out: with 8 colours the ninth pair
        // gets the first colour again and an error is logged. An empty palette gives white.
        colour = TargetColors.empty() ? engine::Color::White() : TargetColors[handedOut % TargetColors.size()];
        if (handedOut >= TargetColors.size()) {
          DebugLog::LogError("flow: the level has more pairs than the board has colours");
        }
        ++handedOut;
        targetColorCache[vertex->name] = colour;
        targetColorCache[vertex->target->name] = colour;
      }
      view->setColor(colour, false);
    }
  }
  // The cells' places are read at once by the line, hint and guide code.
  engine::RebuildLayoutNow(board->object());
}

// Views are found by vertex name, so names must be unique within a level. The result is null for a
// null vertex, for a cell that could not be created and for a view destroyed since, and callers
// have to allow for that.
VertexUI* FlowGameController::ViewOf(const Vertex* vertex) const {
  if (vertex == nullptr) return nullptr;
  auto it = vertexToUI.find(vertex->name);
  return it == vertexToUI.end() ? nullptr : it->second.Get();
}

// --- Lines -----------------------------------------------------------------------------------

engine::Object* FlowGameController::LineObject(Vertex* start) {
  // Line objects are made on first use and kept under the name of the start vertex. A later call
  // returns the same object, or makes a new one when the stored handle no longer leads to
  // anything.
  if (start == nullptr) return nullptr;
  if (auto it = lines.find(start->name); it != lines.end() && it->second) return it->second.Get();
  engine::Object* line = engine::Instantiate(LinePrefab, LinesRoot.Get());
  if (line == nullptr) return nullptr;
  line->SetName("line_" + start->name);
  line->transform().SetLocalScale({1, 1, 1});
  if (auto* renderer = line->GetComponent<engine::UILineRenderer>()) {
    VertexUI* startView = ViewOf(start);
    renderer->color = startView ? startView->color : engine::Color::White();
    // On a square board the side of a cell shrinks with the square root of the cell count, and the
    // thickness follows it. 35 cells give exactly kLineWidth, 25 cells about 1.18 times and 100
    // cells about 0.59 times that. The lower bound of 1 avoids a division by zero.
    renderer->lineThickness =
        kLineWidth * std::sqrt(35.0f / static_cast<float>(std::max<std::size_t>(1, LevelInfo->vertexList.size())));
  }
  lines[start->name] = line;
  return line;
}

std::size_t FlowGameController::PointCount(engine::Object* line) {
  auto* connector = line ? line->GetComponent<engine::UILineConnector>() : nullptr;
  return connector ? connector->transforms.size() : 0;
}

// Compares each line of the rules with the anchors its object already shows and updates only those
// that differ. The handlers can therefore call it after every event, even when the rules changed
// nothing.
void FlowGameController::DrawLines() {
  for (const auto& [start, points] : lineRules.Lines()) {
    engine::Object* line = LineObject(start);
    auto* connector = line ? line->GetComponent<engine::UILineConnector>() : nullptr;
    if (connector == nullptr) continue;
    std::vector<engine::Handle<engine::RectTransform>> anchors;
    anchors.reserve(points.size());
    for (Vertex* v : points) {
      VertexUI* view = ViewOf(v);
      if (view == nullptr) continue;
      // A cell without an anchor object of its own is joined at its own rectangle.
      engine::Object* point = view->anchor.Get() ? view->anchor.Get() : &view->object();
      anchors.emplace_back(point->rectTransform());
    }
    if (anchors == connector->transforms) continue;
    connector->transforms = std::move(anchors);
    connector->UpdateLine();
  }
}

// Accepts any vertex of a line: it goes back to the start and from there along the whole line,
// giving each cell the start's colour.
void FlowGameController::SetLineCover(Vertex* vertex, bool visible) {
  Vertex* s = vertex ? vertex->GetLineStart() : nullptr;
  if (s == nullptr) return;
  VertexUI* startView = ViewOf(s);
  engine::Color colour = startView ? startView->color : engine::Color::White();
  std::size_t guard = 0;
  // The counter ends the walk even if the links formed a loop. On a board of 25 cells it stops
  // after at most 26 steps.
  for (Vertex* at = s; at != nullptr && guard <= LevelInfo->vertexList.size(); at = at->GetNext(), ++guard) {
    if (VertexUI* view = ViewOf(at)) {
      view->setCoverVisibility(visible);
      view->setColor(colour, true);
    }
  }
}

// Adds the horizontal and vertical distances in whole pixels: (100, 200) and (130, 160) are 30 +
// 40 = 70 apart. A cell without a view counts as 10000 away, so it looks far off to the rules.
int FlowGameController::ScreenDistance(const Vertex* vertex1, const Vertex* vertex2) const {
  VertexUI* a = ViewOf(vertex1);
  VertexUI* b = ViewOf(vertex2);
  if (a == nullptr || b == nullptr) return 10000;
  engine::Vector2 p = a->AnchorScreenPoint();
  engine::Vector2 q = b->AnchorScreenPoint();
  return std::abs(static_cast<int>(p.x) - static_cast<int>(q.x)) + std::abs(static_cast<int>(p.y) - static_cast<int>(q.y));
}

// --- Pointer handlers ----------------------------------------------------------------------

void FlowGameController::onVertexDown(VertexUI* vertexUI, bool isHint) {
  if (lineRules.IsClosed() || vertexUI == nullptr || vertexUI->vertex == nullptr) return;
  // Hints skip the touch test because they are laid by code, and the fingers resting on the screen
  // have no bearing on them.
  if (!isHint && MoreThanOneTouch()) {
    DebugLog::Log("flow: a press with " + std::to_string(engine::Input::Instance().TouchCount()) + " touches is ignored");
    return;
  }
  if (!lineRules.Press(vertexUI->vertex) && lineRules.IsGuide() && !lineRules.ValidGuideTouch()) {
    DebugLog::Log("flow: the guide takes a press only on the first cell of the path it shows");
  }
  DrawLines();
}

void FlowGameController::onVertexEnter(VertexUI* vertexUI, bool isHint) {
  if (lineRules.IsClosed() || vertexUI == nullptr || vertexUI->vertex == nullptr) return;
  if (!isHint && (!lineRules.IsDown() || MoreThanOneTouch())) return;
  // The rules have no knowledge of the screen, so the distance between two cells is lent to them
  // as a function.
  lineRules.Enter(vertexUI->vertex, [this](const Vertex* a, const Vertex* b) { return ScreenDistance(a, b); });
  DrawLines();
}

void FlowGameController::onVertexUp(VertexUI* downVertexUI) {
  if (lineRules.IsClosed()) return;
  // A press the guide refused has started no line, so its release must neither reach the rules nor
  // move the guide on.
  if (lineRules.IsGuide() && !lineRules.ValidGuideTouch()) return;
  if (engine::Object* tip = TouchTip.Get()) tip->SetActive(false);
  const flow::LineRules::GuideStep step = lineRules.Release(downVertexUI ? downVertexUI->vertex : nullptr);
  DrawLines();
  // The guide's follow-up.
  switch (step) {
    case flow::LineRules::GuideStep::AllFilled:
      StopGuideHand();
      break;
    case flow::LineRules::GuideStep::Done:
      StopGuideHand();
      NextGuideStep();
      break;
    case flow::LineRules::GuideStep::Wrong:
      stopUnfillShine();
      break;
    case flow::LineRules::GuideStep::None:
      break;
  }
}

// --- Shell events -------------------------------------------------------------------------

void FlowGameController::onReset(UIEvent& ev) {
  (void)ev;
  if (lineRules.IsClosed() || LevelInfo == nullptr) return;
  // A reset ends the guide as well, so the player goes on under the normal rules.
  lineRules.SetGuide(false);
  lineRules.Reset();
  for (auto& [name, view] : vertexToUI) {
    if (VertexUI* v = view.Get()) v->reset();
  }
  for (auto& [name, line] : lines) {
    if (engine::Object* l = line.Get()) engine::Object::DestroyNow(l);
  }
  for (auto& marker : hints) {
    if (engine::Object* m = marker.Get()) engine::Object::DestroyNow(m);
  }
  // The handles are dropped before the hints are replayed below, because the replay creates line
  // objects and markers again and stores them in these same containers.
  lines.clear();
  unfillVertexUI.clear();
  hints.clear();
  // Hints already taken survive a reset. LevelInfo is unchanged here, so the cached paths still
  // belong to the level being replayed.
  for (const Path* path : hintPathCache) ShowHintPath(path);
}

void FlowGameController::onHint(UIEvent& ev) {
  (void)ev;
  if (lineRules.IsClosed() || LevelInfo == nullptr) return;
  // The flag has to be up for the whole of ShowHintPath, since the sounds it holds back are
  // triggered by events raised inside that call.
  isHintClick = true;
  const Path* path = lineRules.HintPath();
  hintPathCache.push_back(path);
  ShowHintPath(path);
  isHintClick = false;
}

void FlowGameController::onSkipGuide(UIEvent& ev) {
  (void)ev;
  // Only the guide's limits and its hand are removed; lines already drawn stay, and the level can
  // be played on.
  lineRules.SetGuide(false);
  StopGuideHand();
}

// --- Completion ---------------------------------------------------------------------------

void FlowGameController::PlaySuccessSound() {
  if (successSound.empty()) return;
  int k = lineRules.CountLinkedPairs();
  // The count is tested because 0 - 1 converted to std::size_t would become a huge number. One
  // linked pair gives index 0.
  std::size_t index = k > 0 ? static_cast<std::size_t>(k - 1) : 0;
  index %= successSound.size();
  AudioManager::PlayOneShot(successSound[index]);
}

// A filled board wins. If all pairs are joined but cells remain, the tip and the shine point the
// player to them. In the other cases only the stop call is set again.
void FlowGameController::CheckCompleted() {
  if (lineRules.IsClosed()) return;
  if (IsAllFilled()) {
    // Close the level before reporting it: whatever the player does until the settlement
    // opens must not report it again.
    lineRules.Close();
    if (engine::Object* tip = TouchTip.Get()) tip->SetActive(false);
    OnLevelWon();
    return;
  }
  if (AllEndpointsLinked()) {
    // The tip appears once per level, as only reloadData lowers the flag again, whereas the shine
    // comes back each time this state is reached.
    if (!unfillTipShowed) {
      unfillTipShowed = true;
      tipTimer = Timer::Register(0.5f, [] { FlowUnfillTipView::Show(); });
    }
    for (auto& owned : LevelInfo->vertexList) {
      if (!owned->reachable) continue;
      if (VertexUI* view = ViewOf(owned.get())) {
        view->shine();
        unfillVertexUI.emplace_back(view);
      }
    }
  }
  // Each check starts the three seconds afresh. With checks at 0 s and 2 s, the shine ends at 5 s;
  // without the cancel, the first call could end it at 3 s.
  CancelCall(kStopShineCall);
  CallLater(kStopShineCall, 3.0, [this] { stopUnfillShine(); });
}

void FlowGameController::OnLevelWon() { ReportWin(0); }

void FlowGameController::stopUnfillShine() {
  for (auto& view : unfillVertexUI) {
    if (VertexUI* v = view.Get()) v->stopShine();
  }
}

// --- Hints --------------------------------------------------------------------------------

void FlowGameController::ShowHintPath(const Path* hintPath) {
  if (hintPath == nullptr) return;
  const auto& cells = hintPath->path;
  // Plays the path like a drag. For four cells that is a press on the first, entries into the
  // second, third and fourth, and a release on the fourth, so the usual rules for joining and
  // cutting lines apply.
  for (std::size_t i = 0; i < cells.size(); ++i) {
    VertexUI* view = ViewOf(cells[i]);
    if (view == nullptr) continue;
    if (i == 0) {
      onVertexDown(view, true);
    } else {
      onVertexEnter(view, true);
      if (i + 1 == cells.size()) onVertexUp(view);
    }
    view->isHint = true;
    // A cell is locked only after its press or entry, and the last one after the release, so the
    // hint's own drag does not meet a lock set by this same step.
    lineRules.Lock(cells[i]);
    if (cells[i]->IsEndpoint()) AddHintMarker(view->AnchorScreenPoint());
  }
}

void FlowGameController::AddHintMarker(engine::Vector2 screenPoint) {
  engine::Object* root = LinesRoot.Get();
  engine::Object* marker = engine::Instantiate(hintPrefab, root);
  if (marker == nullptr) return;
  if (LevelInfo != nullptr && !LevelInfo->vertexList.empty()) {
    // Scales the marker with the cells: 45 cells give 1, 36 cells about 1.12 and 81 cells about
    // 0.75.
    float s = std::sqrt(45.0f / static_cast<float>(LevelInfo->vertexList.size()));
    marker->transform().SetLocalScale({s, s, 1});
  }
  if (root != nullptr && root->rectTransform() != nullptr && marker->rectTransform() != nullptr) {
    if (auto local = engine::ScreenToLocalPoint(*root->rectTransform(), screenPoint)) {
      marker->rectTransform()->SetAnchoredPosition(*local);
    }
  }
  // Kept so that LoadBoard and onReset can destroy the markers; they are separate objects under
  // LinesRoot and do not go away with the cells.
  hints.emplace_back(marker);
}

// --- Guide --------------------------------------------------------------------------------

engine::Routine FlowGameController::StartLevelGuide() {
  co_await engine::NextFrame();
  engine::Object* hand = engine::Instantiate(Hand, nullptr);
  if (hand != nullptr) {
    hand->transform().SetPosition({0, 0, 0});
    guideHand = hand->GetComponent<GuideHand>();
  }
  // Runs even when no hand could be made, because the rules still need the path against which they
  // judge the player's touches.
  NextGuideStep();
}

void FlowGameController::NextGuideStep() {
  const Path* path = lineRules.HintPath();
  // The path goes to the rules before the hand is looked at. With no path left, an empty one is
  // set and the hand is not started.
  lineRules.SetGuidePath(path ? path->path : std::vector<Vertex*>{});
  GuideHand* hand = guideHand.Get();
  if (hand == nullptr || lineRules.GuidePath().empty()) return;
  std::vector<engine::Vector3> points;
  for (Vertex* v : lineRules.GuidePath()) {
    if (VertexUI* view = ViewOf(v)) points.push_back(view->AnchorWorldPoint());
  }
  // The second argument grows by 0.2 per point, so 5 cells give 1.0 and 10 cells 2.0, which keeps
  // the hand's pace alike on short and long paths.
  hand->StartMoveAnimCoroutine(points, 0.2f * static_cast<float>(points.size()), 0.5f);
}

void FlowGameController::StopGuideHand() {
  if (GuideHand* hand = guideHand.Get()) hand->StopGuideAnim();
}

void FlowGameController::DestroyHand() {
  if (GuideHand* hand = guideHand.Get()) engine::Object::Destroy(&hand->object());
  // The handle is emptied right away, so later guide calls find no hand, whenever the object
  // itself is removed.
  guideHand.Reset();
}
