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

FlowGameController* FlowGameController::Instance() {
  return dynamic_cast<FlowGameController*>(BaseGameController::instance());
}

// --- Lifecycle --------------------------------------------------------------------------------

void FlowGameController::OnWake() {
  successSound = {AudioId::connect1, AudioId::connect2, AudioId::connect3, AudioId::connect4,
                  AudioId::connect5, AudioId::connect6, AudioId::connect7, AudioId::connect6,
                  AudioId::connect5, AudioId::connect4, AudioId::connect3, AudioId::connect2};
  BaseGameController::OnWake();
}

void FlowGameController::OnDestroy() {
  BaseGameController::OnDestroy();
  if (tipTimer) tipTimer->Cancel();
}

void FlowGameController::OnStart() { StartLevel(); }

void FlowGameController::StartLevel() {
  isGuide = LevelManager::IsGuideLevel();
  LevelInfo = FlowLevelStore::GetLevel(LevelManager::currentSection, LevelManager::currentLevel);
  if (LevelInfo == nullptr) {
    LeaveForSectionList();
    return;
  }
  LoadBoard();
  if (isGuide) StartRoutine(StartLevelGuide());
}

void FlowGameController::reloadData() {
  unfillTipShowed = false;
  isGuide = false;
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

void FlowGameController::LeaveForSectionList() {
  completed = true;
  BaseGameController::RefuseLevel("flow: section " + std::to_string(LevelManager::currentSection) + " level " +
                                  std::to_string(LevelManager::currentLevel) + " cannot be played");
}

void FlowGameController::OnUpdate() {
  engine::Object* tip = TouchTip.Get();
  if (tip == nullptr || !tip->IsActiveSelf()) return;
  const engine::Input& input = engine::Input::Instance();
  if (!input.IsButtonHeld(engine::MouseButton::Left) || !downValid || MoreThanOneTouch()) return;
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

std::size_t FlowGameController::ShineRandom(std::size_t count) {
  if (count == 0) return 0;
  return std::uniform_int_distribution<std::size_t>(0, count - 1)(shineRandom);
}

// --- The board ---------------------------------------------------------------------------------

void FlowGameController::LoadBoard() {
  for (auto& [name, view] : vertexToUI) {
    if (VertexUI* v = view.Get()) engine::Object::DestroyNow(&v->object());
  }
  for (auto& [name, line] : lines) {
    if (engine::Object* l = line.Get()) engine::Object::DestroyNow(l);
  }
  for (auto& marker : hints) {
    if (engine::Object* m = marker.Get()) engine::Object::DestroyNow(m);
  }
  lineConflictVertexs.clear();
  lines.clear();
  vertexToUI.clear();
  targetColorCache.clear();
  unfillVertexUI.clear();
  hints.clear();
  lastTouchVertex.Reset();
  currentOperFinish = false;
  downValid = false;
  completed = false;
  CancelCall(kStopShineCall);
  if (engine::Object* tip = TouchTip.Get()) tip->SetActive(false);

  engine::GridLayoutGroup* board = UIGroup.Get();
  if (LevelInfo == nullptr || board == nullptr) return;
  const int n = LevelInfo->Side();
  if (n <= 0) return;
  engine::RectTransform* rect = board->object().rectTransform();
  const float width = rect ? rect->rect().width : 1000.0f;
  const float w = (width - board->padding.left - board->padding.right - board->spacing.x * static_cast<float>(n - 1)) /
                  static_cast<float>(n);
  board->cellSize = {w, w};
  board->constraint = engine::GridConstraint::FixedColumnCount;
  board->constraintCount = n;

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

VertexUI* FlowGameController::ViewOf(const Vertex* vertex) const {
  if (vertex == nullptr) return nullptr;
  auto it = vertexToUI.find(vertex->name);
  return it == vertexToUI.end() ? nullptr : it->second.Get();
}

// --- Lines -----------------------------------------------------------------------------------

engine::Object* FlowGameController::GetLine(Vertex* vertex) {
  Vertex* s = vertex ? vertex->GetLineStart() : nullptr;
  if (s == nullptr) return nullptr;
  if (auto it = lines.find(s->name); it != lines.end() && it->second) return it->second.Get();
  engine::Object* line = engine::Instantiate(LinePrefab, LinesRoot.Get());
  if (line == nullptr) return nullptr;
  line->SetName("line_" + s->name);
  line->transform().SetLocalScale({1, 1, 1});
  if (auto* renderer = line->GetComponent<engine::UILineRenderer>()) {
    VertexUI* startView = ViewOf(s);
    renderer->color = startView ? startView->color : engine::Color::White();
    renderer->lineThickness =
        kLineWidth * std::sqrt(35.0f / static_cast<float>(std::max<std::size_t>(1, LevelInfo->vertexList.size())));
  }
  lines[s->name] = line;
  return line;
}

std::size_t FlowGameController::PointCount(engine::Object* line) {
  auto* connector = line ? line->GetComponent<engine::UILineConnector>() : nullptr;
  return connector ? connector->transforms.size() : 0;
}

void FlowGameController::AddLinePoint(engine::Object* line, Vertex* vertex) {
  auto* connector = line ? line->GetComponent<engine::UILineConnector>() : nullptr;
  VertexUI* view = ViewOf(vertex);
  if (connector == nullptr || view == nullptr) return;
  engine::Object* point = view->anchor.Get() ? view->anchor.Get() : &view->object();
  connector->transforms.emplace_back(point->rectTransform());
  connector->UpdateLine();
}

void FlowGameController::RemoveLastPoints(engine::Object* line, std::size_t count) {
  auto* connector = line ? line->GetComponent<engine::UILineConnector>() : nullptr;
  if (connector == nullptr) return;
  auto& points = connector->transforms;
  points.resize(points.size() > count ? points.size() - count : 0);
  connector->UpdateLine();
}

void FlowGameController::LinkAndDraw(VertexUI* pathEnd, VertexUI* vertexUI) {
  if (vertexUI == nullptr) return;
  // Without a predecessor a new line starts here; its start stays free until a second cell
  // follows it.
  if (pathEnd != nullptr) vertexUI->vertex->SetHead(pathEnd->vertex);
  AddLinePoint(GetLine(vertexUI->vertex), vertexUI->vertex);
}

std::vector<Vertex*> FlowGameController::CutAfter(Vertex* vertex) {
  std::vector<Vertex*> freed;
  if (vertex == nullptr) return freed;
  Vertex* start = vertex->GetLineStart();
  for (Vertex* next = vertex->CutNext(); next != nullptr; next = next->CutNext()) freed.push_back(next);
  if (start != nullptr) RemoveLastPoints(GetLine(start), freed.size());
  return freed;
}

void FlowGameController::ClearColour(Vertex* endPoint) {
  if (endPoint == nullptr) return;
  for (Vertex* end : {endPoint, endPoint->target}) {
    if (end == nullptr) continue;
    if (auto it = lines.find(end->name); it != lines.end()) RemoveLastPoints(it->second.Get(), PointCount(it->second.Get()));
  }
  // Dissolve the line that leaves this end point, or else the one that leaves its partner.
  Vertex* from = endPoint->GetNext() ? endPoint : (endPoint->target && endPoint->target->GetNext() ? endPoint->target : nullptr);
  if (from == nullptr) return;
  for (Vertex* next = from->CutNext(); next != nullptr; next = next->CutNext()) {
  }
}

void FlowGameController::SetLineCover(Vertex* vertex, bool visible) {
  Vertex* s = vertex ? vertex->GetLineStart() : nullptr;
  if (s == nullptr) return;
  VertexUI* startView = ViewOf(s);
  engine::Color colour = startView ? startView->color : engine::Color::White();
  std::size_t guard = 0;
  for (Vertex* at = s; at != nullptr && guard <= LevelInfo->vertexList.size(); at = at->GetNext(), ++guard) {
    if (VertexUI* view = ViewOf(at)) {
      view->setCoverVisibility(visible);
      view->setColor(colour, true);
    }
  }
}

void FlowGameController::CutOtherLine(Vertex* vertex) {
  Vertex* s = vertex->GetLineStart();
  if (s == nullptr) return;
  std::vector<Vertex*> segment;
  std::size_t guard = 0;
  for (Vertex* at = vertex; at != nullptr && guard <= LevelInfo->vertexList.size(); at = at->GetNext(), ++guard) {
    segment.push_back(at);
  }
  auto& segments = lineConflictVertexs[s];
  segments.insert(segments.begin(), std::move(segment));
  CutAfter(vertex->GetHead());
}

void FlowGameController::RestoreCutSegments(const std::vector<Vertex*>& freed) {
  for (std::size_t i = freed.size(); i-- > 0;) {
    for (auto& [s, segments] : lineConflictVertexs) {
      if (segments.empty() || segments.front().empty() || segments.front().front() != freed[i]) continue;
      Vertex* tail = s->LastInLine();
      for (Vertex* w : segments.front()) {
        LinkAndDraw(ViewOf(tail), ViewOf(w));
        tail = w;
      }
      segments.erase(segments.begin());
    }
  }
}

void FlowGameController::CommitCuts() {
  for (auto& [s, segments] : lineConflictVertexs) {
    for (auto& segment : segments) {
      for (Vertex* v : segment) {
        if (VertexUI* view = ViewOf(v)) view->setCoverVisibility(false);
      }
    }
    segments.clear();
  }
}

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
  if (completed || vertexUI == nullptr || vertexUI->vertex == nullptr) return;
  if (!isHint && MoreThanOneTouch()) {
    DebugLog::Log("flow: a press with " + std::to_string(engine::Input::Instance().TouchCount()) + " touches is ignored");
    return;
  }
  Vertex* v = vertexUI->vertex;
  if (isGuide) {
    if (GuidePath.empty() || v != GuidePath.front()) {
      DebugLog::Log("flow: the guide takes a press only on the first cell of the path it shows");
      validGuideTouch = false;
      return;
    }
    validGuideTouch = true;
  }
  if (vertexUI->isHint) return;
  if (v->reachable && !v->IsEndpoint()) return;

  downValid = true;
  if (engine::Object* tip = TouchTip.Get()) {
    tip->SetActive(true);
    if (auto* image = tip->GetComponent<engine::UIImage>()) {
      image->color = engine::Color{vertexUI->color.r, vertexUI->color.g, vertexUI->color.b, image->color.a};
    }
    if (tip->parent() && tip->parent()->rectTransform() && tip->rectTransform()) {
      if (auto local = engine::ScreenToLocalPoint(*tip->parent()->rectTransform(), vertexUI->AnchorScreenPoint())) {
        tip->rectTransform()->SetAnchoredPosition(*local);
      }
    }
  }
  stopUnfillShine();
  SetLineCover(v, false);
  if (Vertex* s = v->GetLineStart(); s != nullptr && s->target != nullptr) SetLineCover(s->target, false);

  if (v->IsEndpoint()) {
    bool hasLine = v->GetNext() != nullptr || (v->target && v->target->GetNext() != nullptr);
    if (hasLine && !isHintClick) AudioManager::PlayOneShot(AudioId::audio_Cancel_connection);
    ClearColour(v);
    LinkAndDraw(nullptr, vertexUI);
  } else {
    CutAfter(v);
  }
  lastTouchVertex = vertexUI;
}

void FlowGameController::onVertexEnter(VertexUI* vertexUI, bool isHint) {
  if (completed || vertexUI == nullptr || vertexUI->vertex == nullptr) return;
  if (!isHint && (!downValid || MoreThanOneTouch())) return;
  if (isGuide && !validGuideTouch) return;
  VertexUI* drawingEnd = lastTouchVertex.Get();
  if (drawingEnd == nullptr) return;
  Vertex* end = drawingEnd->vertex;
  Vertex* s = end->GetLineStart();
  if (s == nullptr) return;
  Vertex* cell = vertexUI->vertex;

  if (currentOperFinish) {
    // Only the step back off the partner counts.
    if (cell == end->GetHead()) {
      CutAfter(cell);
      currentOperFinish = false;
      lastTouchVertex = vertexUI;
    }
    return;
  }
  if (vertexUI->isHint) return;

  if (!cell->reachable) {
    if (cell->GetLineStart() == s) {
      std::vector<Vertex*> freed = CutAfter(cell);
      RestoreCutSegments(freed);
      lastTouchVertex = vertexUI;
      return;
    }
    if (cell->IsEndpoint() || !end->IsNeighbour(cell) || isGuide) return;
    CutOtherLine(cell);
    LinkAndDraw(drawingEnd, vertexUI);
    lastTouchVertex = vertexUI;
    return;
  }

  if (!end->IsNeighbour(cell)) {
    if (cell->IsEndpoint() && cell != s->target) return;
    std::vector<Vertex*> route =
        LevelInfo->FindPath(end, cell, [this](const Vertex* a, const Vertex* b) { return ScreenDistance(a, b); });
    if (route.empty()) return;
    VertexUI* at = drawingEnd;
    for (std::size_t i = 1; i < route.size(); ++i) {
      VertexUI* next = ViewOf(route[i]);
      LinkAndDraw(at, next);
      at = next;
    }
    lastTouchVertex = at;
    if (route.back() == s->target) currentOperFinish = true;
    return;
  }
  if (cell->IsEndpoint()) {
    if (cell != s->target) return;
    LinkAndDraw(drawingEnd, vertexUI);
    currentOperFinish = true;
    lastTouchVertex = vertexUI;
    return;
  }
  LinkAndDraw(drawingEnd, vertexUI);
  lastTouchVertex = vertexUI;
}

void FlowGameController::onVertexUp(VertexUI* downVertexUI) {
  if (completed) return;
  if (isGuide && !validGuideTouch) return;
  downValid = false;
  if (engine::Object* tip = TouchTip.Get()) tip->SetActive(false);

  if (VertexUI* drawingEnd = lastTouchVertex.Get()) {
    Vertex* end = drawingEnd->vertex;
    Vertex* s = end->GetLineStart();
    if (s != nullptr) {
      Vertex* partner = s->target;
      if (partner != nullptr && partner->reachable && end->IsNeighbour(partner) && PointCount(GetLine(end)) > 1) {
        LinkAndDraw(drawingEnd, ViewOf(partner));
        drawingEnd = ViewOf(partner);
        end = partner;
        if (!isHintClick) PlaySuccessSound();
        CheckCompleted();
      } else if (end->IsEndpoint()) {
        bool hasLine = end->GetNext() != nullptr || (end->target && end->target->GetNext() != nullptr);
        if (hasLine && !isHintClick) PlaySuccessSound();
        CheckCompleted();
      }
      CommitCuts();
      SetLineCover(end, true);
      if (PointCount(GetLine(end)) == 1) {
        SetLineCover(end, false);
        ClearColour(s);
      }
    }
  }
  lastTouchVertex.Reset();
  currentOperFinish = false;

  // The guide's follow-up.
  if (IsAllFilled()) {
    StopGuideHand();
  } else if (isGuide && downVertexUI != nullptr && !completed) {
    Vertex* at = downVertexUI->vertex;
    bool matches = !GuidePath.empty();
    for (Vertex* expected : GuidePath) {
      if (at != expected) {
        matches = false;
        break;
      }
      at = at->GetNext();
    }
    if (matches) {
      StopGuideHand();
      NextGuideStep();
    } else {
      stopUnfillShine();
      SetLineCover(downVertexUI->vertex, false);
      ClearColour(downVertexUI->vertex);
    }
  }
}

// --- Shell events -------------------------------------------------------------------------

void FlowGameController::onReset(UIEvent& ev) {
  (void)ev;
  if (completed || LevelInfo == nullptr) return;
  isGuide = false;
  LevelInfo->ResetState();
  for (auto& [name, view] : vertexToUI) {
    if (VertexUI* v = view.Get()) v->reset();
  }
  for (auto& [name, line] : lines) {
    if (engine::Object* l = line.Get()) engine::Object::DestroyNow(l);
  }
  for (auto& marker : hints) {
    if (engine::Object* m = marker.Get()) engine::Object::DestroyNow(m);
  }
  lineConflictVertexs.clear();
  lines.clear();
  unfillVertexUI.clear();
  hints.clear();
  lastTouchVertex.Reset();
  currentOperFinish = false;
  downValid = false;
  for (const Path* path : hintPathCache) ShowHintPath(path);
}

void FlowGameController::onHint(UIEvent& ev) {
  (void)ev;
  if (completed || LevelInfo == nullptr) return;
  isHintClick = true;
  const Path* path = getHintPath();
  hintPathCache.push_back(path);
  ShowHintPath(path);
  isHintClick = false;
}

void FlowGameController::onSkipGuide(UIEvent& ev) {
  (void)ev;
  isGuide = false;
  StopGuideHand();
}

// --- Completion ---------------------------------------------------------------------------

bool FlowGameController::IsAllFilled() const {
  if (LevelInfo == nullptr) return false;
  return std::none_of(LevelInfo->vertexList.begin(), LevelInfo->vertexList.end(),
                      [](const auto& v) { return v->reachable; });
}

bool FlowGameController::AllEndpointsLinked() const {
  if (LevelInfo == nullptr) return false;
  return std::none_of(LevelInfo->vertexList.begin(), LevelInfo->vertexList.end(),
                      [](const auto& v) { return v->IsEndpoint() && v->reachable; });
}

int FlowGameController::CountLinkedPairs() const {
  if (LevelInfo == nullptr) return 0;
  int linked = static_cast<int>(std::count_if(LevelInfo->vertexList.begin(), LevelInfo->vertexList.end(),
                                              [](const auto& v) { return v->IsEndpoint() && !v->reachable; }));
  return linked / 2;
}

void FlowGameController::PlaySuccessSound() {
  if (successSound.empty()) return;
  int k = CountLinkedPairs();
  std::size_t index = k > 0 ? static_cast<std::size_t>(k - 1) : 0;
  index %= successSound.size();
  AudioManager::PlayOneShot(successSound[index]);
}

void FlowGameController::CheckCompleted() {
  if (completed) return;
  if (IsAllFilled()) {
    // Close the level before reporting it: whatever the player does until the settlement
    // opens must not report it again.
    completed = true;
    downValid = false;
    if (engine::Object* tip = TouchTip.Get()) tip->SetActive(false);
    OnLevelWon();
    return;
  }
  if (AllEndpointsLinked()) {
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

const Path* FlowGameController::getHintPath() const {
  if (LevelInfo == nullptr) return nullptr;
  for (const Path& path : LevelInfo->answer) {
    const auto& cells = path.path;
    bool forward = true;
    bool backward = true;
    for (std::size_t i = 0; i + 1 < cells.size(); ++i) {
      forward = forward && cells[i]->GetNext() == cells[i + 1];
      backward = backward && cells[i + 1]->GetNext() == cells[i];
    }
    if (!forward && !backward) return &path;
  }
  return nullptr;
}

void FlowGameController::ShowHintPath(const Path* hintPath) {
  if (hintPath == nullptr) return;
  const auto& cells = hintPath->path;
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
    if (cells[i]->IsEndpoint()) AddHintMarker(view->AnchorScreenPoint());
  }
}

void FlowGameController::AddHintMarker(engine::Vector2 screenPoint) {
  engine::Object* root = LinesRoot.Get();
  engine::Object* marker = engine::Instantiate(hintPrefab, root);
  if (marker == nullptr) return;
  if (LevelInfo != nullptr && !LevelInfo->vertexList.empty()) {
    float s = std::sqrt(45.0f / static_cast<float>(LevelInfo->vertexList.size()));
    marker->transform().SetLocalScale({s, s, 1});
  }
  if (root != nullptr && root->rectTransform() != nullptr && marker->rectTransform() != nullptr) {
    if (auto local = engine::ScreenToLocalPoint(*root->rectTransform(), screenPoint)) {
      marker->rectTransform()->SetAnchoredPosition(*local);
    }
  }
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
  NextGuideStep();
}

void FlowGameController::NextGuideStep() {
  const Path* path = getHintPath();
  GuidePath = path ? path->path : std::vector<Vertex*>{};
  GuideHand* hand = guideHand.Get();
  if (hand == nullptr || GuidePath.empty()) return;
  std::vector<engine::Vector3> points;
  for (Vertex* v : GuidePath) {
    if (VertexUI* view = ViewOf(v)) points.push_back(view->AnchorWorldPoint());
  }
  hand->StartMoveAnimCoroutine(points, 0.2f * static_cast<float>(points.size()), 0.5f);
}

void FlowGameController::StopGuideHand() {
  if (GuideHand* hand = guideHand.Get()) hand->StopGuideAnim();
}

void FlowGameController::DestroyHand() {
  if (GuideHand* hand = guideHand.Get()) engine::Object::Destroy(&hand->object());
  guideHand.Reset();
}
