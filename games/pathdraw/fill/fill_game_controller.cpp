#include "games/pathdraw/fill/fill_game_controller.h"

#include <algorithm>
#include <cmath>

#include "app/audio/audio_manager.h"
#include "app/base/debug_log.h"
#include "app/base/ui_event_center.h"
#include "data/content/level_manager.h"
#include "engine/base/random.h"
#include "engine/core/game_time.h"
#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/world/canvas_camera.h"
#include "engine/input/input.h"
#include "engine/world/camera.h"
#include "engine/world/renderers.h"
#include "frontend/shell/game_ui_event_binder.h"
#include "frontend/shell/guide_hand.h"
#include "games/kit/board_pointer.h"
#include "games/pathdraw/fill/fill_level_store.h"
#include "games/pathdraw/fill/fill_line_anima.h"
#include "games/pathdraw/fill/fill_line_art.h"
#include "games/pathdraw/fill/fill_user_guide_view.h"

namespace {

using engine::Color;

const Color kUnfillColor = Color::FromBytes(214, 222, 234);
const Color kFillColor = Color::FromBytes(255, 214, 102);
const Color kCrossLineColor = Color::FromBytes(150, 162, 184);
const Color kMarkerColor = Color::FromBytes(52, 58, 72);
// The hole pairs' colours, in the order their first holes come on the board.
const Color kHoleColors[] = {Color::FromBytes(124, 92, 230), Color::FromBytes(38, 166, 154), Color::FromBytes(236, 96, 140),
                             Color::FromBytes(66, 133, 244)};

engine::Handle<FillGameController>& FillCurrent() {
  static engine::Handle<FillGameController> current;
  return current;
}

engine::WorldSprite* Sprite(engine::Object* o, const char* name, Color colour, float size, int order) {
  auto* s = o->AddComponent<engine::WorldSprite>();
  s->sprite = name;
  s->color = colour;
  s->drawMode = engine::SpriteDrawMode::Sliced;
  s->SetSize({size, size});
  s->sortingOrder = order;
  return s;
}

// A round picture drawn at its natural shape, scaled to `size` (a sliced circle would be a
// rounded square).
engine::WorldSprite* Round(engine::Object* o, Color colour, float size, int order, const char* sprite = "Circle") {
  auto* s = o->AddComponent<engine::WorldSprite>();
  s->sprite = sprite;
  s->color = colour;
  s->sortingOrder = order;
  const float natural = s->spriteSize().x > 0 ? s->spriteSize().x : 1.0f;
  o->transform().SetLocalScale({size / natural, size / natural, 1});
  return s;
}

}  // namespace

FillGameController* FillGameController::Instance() { return FillCurrent().Get(); }

void FillGameController::OnWake() {
  BaseGameController::OnWake();
  FillCurrent() = HandleAs<FillGameController>();
  auto* pointer = object().AddComponent<kit::BoardPointer>();
  pointer->onFrame = [this](const kit::PointerFrame& frame) { OnFrame(frame); };
  // The settlement's lucky wheel asks for the completion's pieces to go when it opens.
  UIEventCenter::Instance().AddListener(UIEventType::UI_Disable_LineAnima, this, [this](UIEvent&) { DisableLineAnima(); });
  lineBodyIndex = RandomLineBody();
}

int FillGameController::RandomLineBody() { return engine::Random::Default().Int(0, FillLineArt::kStyleCount); }

void FillGameController::OnDestroy() {
  UIEventCenter::Instance().RemoveListener(UIEventType::UI_Disable_LineAnima, this);
  if (FillCurrent().Get() == this) FillCurrent().Reset();
  BaseGameController::OnDestroy();
}

void FillGameController::OnUpdate() {
  // The scene's camera and screen are set by the first frame; the level starts then.
  if (!started) {
    started = true;
    InitLevel();
  }
}

engine::Vector3 FillGameController::CellWorld(int index) const {
  if (!play || index < 0) return {};
  const int n = play->Board().length;
  const kit::Vec2 c = layout.CellCentre({index % n - firstColumn, index / n});
  return {c.x, c.y, 0};
}

float FillGameController::WinDelay() const {
  std::size_t pieces = 0;
  for (const auto& line : lines) pieces += line->follow.Pieces().size();
  return kCompleteDelay + kCompletionSeconds + kPieceSeconds * static_cast<float>(pieces);
}

// --- Building --------------------------------------------------------------------------------

void FillGameController::Clear() {
  for (auto* routine : {&hintRoutine, &guideRoutine, &completionRoutine}) StopRoutine(*routine);
  StopHand();
  if (GuideHand* hand = guideHand.Get()) engine::Object::Destroy(&hand->object());
  guideHand.Reset();
  if (boardRoot) engine::Object::Destroy(boardRoot);
  boardRoot = nullptr;
  cells.clear();
  lines.clear();
  blockParent = crossLineParent = newLineFollowParent = nullptr;
  circleCurrent = nullptr;
  initFinished = false;
  lastCell = -1;
}

void FillGameController::InitLevel() {
  const bool firstBuild = !play;
  Clear();
  ResetLineAnimation();
  std::unique_ptr<fill::FillGraph> board = FillLevelStore::GetLevel();
  if (!board || !board->start) {
    play.reset();
    RefuseLevel("fill: no playable level was prepared");
    return;
  }
  play = std::make_unique<fill::FillBoardPlay>(std::move(board));
  play->onLink = [] { AudioManager::PlayOneShot(AudioId::audio_fill_link); };
  play->onCompleted = [this] { OnBoardFull(); };
  BuildBoard();

  // A hint replays the stored answer, else the solver's path; a level with neither has no hint
  // to give, and its button is off before any coin is spent on it.
  hintAvailable = !play->HintAnswer().empty();
  if (!hintAvailable) DebugLog::LogError("fill: the level has no answer and no solution within the solver's bound; no hints");
  GameUIEventBinder::SetHintButtonInteractable(hintAvailable);

  // The tutorial hand on the game's first level, until a level of the section is completed;
  // a level rebuilt in the running scene never shows it.
  const bool guide = firstBuild && LevelManager::IsGuideLevel() &&
                     LevelManager::GetCompletedLevelCount(LevelManager::currentSection) == 0;
  if (guide) {
    // The hand follows the solver's path (even where an answer is stored); the board is bare.
    std::vector<fill::FillVertex*> path = play->Board().Solve();
    play->ResetState();
    if (!path.empty()) {
      play->StartGuide(std::move(path));
      if (engine::Object* hand = engine::Instantiate(Hand, nullptr)) {
        hand->transform().SetPosition({0, 0, 0});
        guideHand = hand->GetComponent<GuideHand>();
      }
      ShowGuide();
    }
  }
  Redraw();  // the solves above cleared the path back to the bare start
  bool hasCross = false, hasHole = false;
  for (const auto& cell : play->Board().Cells()) {
    hasCross = hasCross || cell->IsCross();
    hasHole = hasHole || cell->IsHole();
  }
  FillUserGuideView::showGuide(hasCross, hasHole);
}

void FillGameController::BuildBoard() {
  engine::WorldCamera* camera = engine::WorldCamera::Main();
  const engine::Vector2 screen = engine::WorldCamera::ScreenSize();
  const float halfHeight = camera ? camera->halfViewHeight : 9.6f;
  const float halfWidth = screen.y > 0 ? halfHeight * screen.x / screen.y : halfHeight * 0.5625f;
  const fill::FillGraph& board = play->Board();
  const int n = board.length;
  // The board below the shell's top bar, as wide as the screen allows. Columns of blocked cells
  // only at either edge count as empty: the board is centred and sized on the others.
  const auto [first, lastColumn] = board.OpenColumns();
  firstColumn = first;
  const float side = std::min(2 * halfWidth * 0.92f, 2 * halfHeight * 0.6f);
  layout = kit::BoardLayout::Fit(kit::Grid{lastColumn - firstColumn + 1, n}, kit::Rect::FromCentre({0, -0.8f}, {side, side}), 2.4f);
  const float cell = layout.CellSize();

  boardRoot = engine::Object::Create("FillBoard");
  blockParent = engine::Object::Create("blockParent", boardRoot);
  crossLineParent = engine::Object::Create("crossLineParent", boardRoot);
  newLineFollowParent = engine::Object::Create("newLineFollowParent", boardRoot);
  cells.assign(static_cast<std::size_t>(n * n), {});
  int pair = 0;
  std::vector<const fill::FillVertex*> colouredHoles;
  for (const auto& vertex : board.Cells()) {
    const int index = board.IndexOf(vertex.get());
    CellView& view = cells[static_cast<std::size_t>(index)];
    view.object = engine::Object::Create(vertex->ToString(), blockParent);
    view.object->transform().SetPosition(CellWorld(index));
    if (vertex->IsBlocked()) continue;  // a blocked cell shows nothing
    view.back = Sprite(view.object, "RoundedRect", kUnfillColor, cell * 0.92f, 0);
    if (const fill::FillHoleVertex* hole = vertex->AsHole();
        hole && std::find(colouredHoles.begin(), colouredHoles.end(), hole) == colouredHoles.end()) {
      const Color colour = kHoleColors[pair++ % 4];
      for (const fill::FillVertex* h : {static_cast<const fill::FillVertex*>(hole), static_cast<const fill::FillVertex*>(hole->targetHole)}) {
        if (!h) continue;
        colouredHoles.push_back(h);
        cells[static_cast<std::size_t>(board.IndexOf(h))].holeColor = colour;
      }
    }
    if (vertex->IsHole()) {
      engine::Object* img = engine::Object::Create("img", view.object);
      view.img = Round(img, Color::White(), cell * 0.62f, 1, "Ring");
    }
  }
  // The cross cells' guide lines to each neighbour.
  for (const auto& vertex : board.Cells()) {
    if (!vertex->IsCross()) continue;
    for (const fill::FillVertex* n2 : vertex->Edges) {
      engine::Object* o = engine::Object::Create("line cross", crossLineParent);
      auto* line = o->AddComponent<engine::WorldLine>();
      const engine::Vector3 a = CellWorld(board.IndexOf(vertex.get())), b = CellWorld(board.IndexOf(n2));
      line->SetPoints({a, a + (b - a) * 0.5f});
      line->SetWidth(cell * 0.12f);
      line->SetColor(kCrossLineColor);
      line->sortingOrder = 1;
    }
  }
  circleCurrent = engine::Object::Create("CircleCurrent", blockParent);
  Round(circleCurrent, kMarkerColor, cell * 0.56f, 5, "Ring");
  initFinished = true;
  ResetState();
}

void FillGameController::ResetState() {
  if (!play) return;
  play->ResetState();
  Redraw();
}

// --- Drawing ---------------------------------------------------------------------------------

void FillGameController::UpdateStatus(const fill::FillVertex* cell) {
  const fill::FillGraph& board = play->Board();
  CellView& view = cells[static_cast<std::size_t>(board.IndexOf(cell))];
  if (!view.back) return;
  if (cell->IsHole()) {
    // An uncovered hole shows its ring; a covered one is a plain cell in its pair's colour.
    view.back->color = view.holeColor;
    if (view.img) view.img->object().SetActive(!cell->IsFilled());
    return;
  }
  const fill::FillCrossVertex* cross = cell->AsCross();
  const bool covered = cross ? cross->HasAnyLink() : cell->IsFilled();
  view.back->color = covered ? kFillColor : kUnfillColor;
  // A cross cell passed twice shows it by a darker shade.
  if (cross && cross->IsFilled()) view.back->color = Color::FromBytes(245, 180, 60);
}

engine::Vector3 FillGameController::PieceWorld(fill::PiecePoint p) const { return {p.x, p.y, 0}; }

engine::Object* FillGameController::LayPiece(const fill::LinePiece& piece) {
  // A copy of the style's piece under the pieces' parent, turned to its place, one cell wide.
  const float cell = layout.CellSize();
  const char* name = fill::PieceName(piece.kind);
  engine::Object* o = engine::Object::Create(name, newLineFollowParent);
  const engine::Vector3 at = PieceWorld(piece.at);
  o->transform().SetPosition(at);
  o->transform().SetLocalRotation(engine::Quaternion::Euler(0, 0, piece.rotation));
  // A little over a cell, so that neighbouring pieces leave no seam between them.
  Round(o, Color::White(), cell * 1.02f, 3, FillLineArt::PieceSprite(lineBodyIndex, piece.kind).c_str());
  o->AddComponent<LineAnima>()->InitData(name, cell, at, piece.rotation);
  return o;
}

void FillGameController::SyncLines() {
  const fill::FillGraph& board = play->Board();
  // Lines of the play that are gone lose their pieces; new ones get a view.
  lines.erase(std::remove_if(lines.begin(), lines.end(),
                             [&](const std::unique_ptr<LineView>& view) {
                               for (const auto& line : play->Lines())
                                 if (line->id == view->id) return false;
                               for (engine::Object* piece : view->pieces) engine::Object::DestroyNow(piece);
                               return true;
                             }),
              lines.end());
  for (const auto& line : play->Lines()) {
    auto it = std::find_if(lines.begin(), lines.end(), [&](const auto& v) { return v->id == line->id; });
    if (it == lines.end()) {
      auto view = std::make_unique<LineView>();
      view->id = line->id;
      lines.push_back(std::move(view));
      it = lines.end() - 1;
    }
    LineView& view = **it;
    std::vector<fill::PiecePoint> piecePoints;
    for (const fill::FillVertex* v : line->points) {
      const engine::Vector3 p = CellWorld(board.IndexOf(v));
      piecePoints.push_back({p.x, p.y});
    }
    if (!view.follow.UpdateLine(piecePoints)) continue;
    // A piece that changed is destroyed and laid again, after all others: the pieces' parent
    // keeps them in the order they were laid.
    const std::vector<fill::LinePiece>& pieces = view.follow.Pieces();
    for (std::size_t k = 0; k < view.pieces.size(); ++k) {
      if (k < pieces.size() && view.laid[k] == pieces[k]) continue;
      engine::Object::DestroyNow(view.pieces[k]);
      view.pieces[k] = nullptr;
    }
    view.pieces.resize(pieces.size(), nullptr);
    view.laid.resize(pieces.size());
    for (std::size_t k = 0; k < pieces.size(); ++k) {
      if (view.pieces[k] != nullptr) continue;
      view.pieces[k] = LayPiece(pieces[k]);
      view.laid[k] = pieces[k];
    }
  }
}

void FillGameController::Redraw() {
  for (fill::FillVertex* cell : play->TakeChanged()) UpdateStatus(cell);
  SyncLines();
  if (circleCurrent && play->Current()) circleCurrent->transform().SetPosition(CellWorld(play->Board().IndexOf(play->Current())));
}

// --- Touches ---------------------------------------------------------------------------------

int FillGameController::CellAt(kit::Vec2 world) const {
  if (!play) return -1;
  const auto p = layout.CellAt(world);
  if (!p) return -1;
  const int index = p->y * play->Board().length + p->x + firstColumn;
  const fill::FillVertex* v = play->Board().At(index);
  return v && !v->IsBlocked() ? index : -1;  // a blocked cell takes no touches
}

void FillGameController::OnFrame(const kit::PointerFrame& frame) {
  if (!HasBoard()) return;
  // With a second finger on the screen every touch of the player is ignored.
  play->multiTouch = engine::Input::Instance().TouchCount() > 1;
  if (frame.overUI) return;
  if (frame.pressed) {
    lastWorld = frame.world;
    lastCell = CellAt(frame.world);
    if (lastCell >= 0) OnPointerDown(lastCell, false);
    return;
  }
  if (frame.down) {
    // Every cell the finger crossed since the last frame is entered in turn, as the cells'
    // own enter events would be.
    const float step = std::max(layout.CellSize() / 4, 0.01f);
    const float distance = kit::Distance(lastWorld, frame.world);
    const int samples = std::max(1, static_cast<int>(std::ceil(distance / step)));
    for (int k = 1; k <= samples; ++k) {
      const int c = CellAt(kit::Lerp(lastWorld, frame.world, static_cast<float>(k) / static_cast<float>(samples)));
      if (c >= 0 && c != lastCell) {
        lastCell = c;
        OnPointerMove(c, false);
      }
    }
    lastWorld = frame.world;
  }
  if (frame.released) {
    OnPointerUp(lastCell, false);
    lastCell = -1;
  }
}

void FillGameController::OnPointerDown(int cellIndex, bool force) { Touch(cellIndex, TouchKind::Down, force); }
void FillGameController::OnPointerMove(int cellIndex, bool force) { Touch(cellIndex, TouchKind::Move, force); }
void FillGameController::OnPointerUp(int cellIndex, bool force) { Touch(cellIndex, TouchKind::Up, force); }

void FillGameController::Touch(int cellIndex, TouchKind kind, bool force) {
  if (!play) return;
  fill::FillVertex* cell = play->Board().At(cellIndex);
  const bool guide = play->IsGuide();
  fill::TouchResult result = fill::TouchResult::Ignored;
  switch (kind) {
    case TouchKind::Down: result = play->OnPointerDown(cell, force); break;
    case TouchKind::Move: result = play->OnPointerMove(cell, force); break;
    case TouchKind::Up: result = play->OnPointerUp(cell, force); break;
  }
  // A move the tutorial's gate turned away still stops the hand, as the finger is on the board.
  if (result == fill::TouchResult::Ignored && kind != TouchKind::Move) return;
  if (guide && kind != TouchKind::Up) StopHand();
  if (guide && kind == TouchKind::Up && play->IsGuide() && !play->IsCompleted()) {
    StopRoutine(guideRoutine);
    guideRoutine = StartRoutine(ShowGuideLater(0.3f));
  }
  Redraw();
}

// --- Shell events ----------------------------------------------------------------------------

void FillGameController::OnResetEvent(UIEvent&) {
  if (!play || play->IsCompleted()) return;
  GameUIEventBinder::SetHintButtonInteractable(hintAvailable);
  if (play->isHint) {
    StopRoutine(hintRoutine);
    play->isHint = false;
    GameUIEventBinder::Send(UIEventType::UI_Enable_GameViewHintButtons);
  }
  ResetState();
}

void FillGameController::OnHintEvent(UIEvent&) {
  // A hint starts from a cleared path: the reset stops a hint still playing.
  UIEventCenter::Instance().SendEvent(UIEventType::UI_Game_Reset);
  if (!play || play->IsCompleted() || play->isHint) return;
  std::vector<int> answer = play->HintAnswer();
  if (answer.empty()) {
    DebugLog::LogError("fill: no answer to hint from");
    hintAvailable = false;
    GameUIEventBinder::SetHintButtonInteractable(false);
    return;
  }
  play->isHint = true;
  hintRoutine = StartRoutine(PlayHint(std::move(answer)));
  GameUIEventBinder::Send(UIEventType::UI_Disable_GameViewHintButtons);
}

void FillGameController::OnSkipGuideEvent(UIEvent&) {
  if (!play) return;
  play->StopGuide();
  StopRoutine(guideRoutine);
  StopHand();
}

engine::Routine FillGameController::PlayHint(std::vector<int> answer) {
  ResetState();
  const auto plan = play->PlanHint(answer.size());
  OnPointerDown(answer[0], true);
  for (int k = 0; k < plan.redraw; ++k) OnPointerMove(answer[static_cast<std::size_t>(k)], true);
  OnPointerUp(answer[static_cast<std::size_t>(plan.redraw - 1)], true);
  OnPointerDown(answer[static_cast<std::size_t>(plan.redraw - 1)], true);
  for (int k = plan.redraw; k < plan.end; ++k) {
    OnPointerMove(answer[static_cast<std::size_t>(k)], true);
    co_await engine::WaitRealSeconds(0.1);
  }
  OnPointerUp(answer[static_cast<std::size_t>(plan.end - 1)], true);
  play->hintSteps = plan.end;
  play->isHint = false;
  GameUIEventBinder::Send(UIEventType::UI_Enable_GameViewHintButtons);
}

// --- Tutorial hand ---------------------------------------------------------------------------

void FillGameController::ShowGuide() {
  GuideHand* hand = guideHand.Get();
  if (!hand || !play || !play->IsGuide()) return;
  std::vector<engine::Vector3> path;
  for (const fill::FillVertex* v : play->GuideRemaining()) path.push_back(CellWorld(play->Board().IndexOf(v)));
  if (path.empty()) return;
  hand->StartMoveAnimCoroutine(path, 0.2f * static_cast<float>(path.size()), 0.5f);
}

engine::Routine FillGameController::ShowGuideLater(float seconds) {
  co_await engine::WaitSeconds(seconds);
  if (play && !play->IsCompleted()) ShowGuide();
}

void FillGameController::StopHand() {
  if (GuideHand* hand = guideHand.Get()) hand->StopGuideAnim();
}

// --- Completion ------------------------------------------------------------------------------

void FillGameController::OnBoardFull() {
  StopHand();
  StopRoutine(guideRoutine);
  AudioManager::PlayOneShot(AudioId::audio_fill_complete);
  // The shell's buttons go off at once; LevelComplete follows when the completion has played.
  ReportWin(WinDelay());
  completionRoutine = StartRoutine(PlayCompletion(engine::Time::time()));
}

void FillGameController::DisableLineAnima() {
  if (engine::Object* o = lineAnimaParent.Get()) o->SetActive(false);
}

void FillGameController::ResetLineAnimation() {
  for (engine::Object* o : {newLineFollowParent, blockParent, crossLineParent})
    if (o) o->SetActive(true);
  engine::Object* parent = lineAnimaParent.Get();
  if (parent == nullptr) return;
  parent->SetActive(true);
  if (engine::Object* cont = lineAnimaCont.Get()) {
    if (auto* next = cont->GetComponent<LineNextLevelAnimaController>()) next->StopAnimation();
    cont->transform().SetLocalPosition({0, 0, 0});
    cont->transform().SetLocalScale({1, 1, 1});
  }
  if (auto* animation = parent->GetComponent<LineAnimationController>()) {
    animation->Clear();
    animation->DeleteForwardUICamera();
  }
  if (auto* canvas = parent->GetComponent<engine::Canvas>())
    if (engine::WorldCamera* main = engine::WorldCamera::Main()) canvas->SetWorldCamera(engine::WorldCanvasCamera::For(*main));
}

engine::Routine FillGameController::PlayCompletion(float boardFullAt) {
  // Every step is timed from the moment the board was found full, on the game clock, so the
  // sequence ends when the win report's own timer does.
  auto until = [](float at) { return engine::WaitUntil([at] { return engine::Time::time() + 1e-5f >= at; }); };
  const float begin = boardFullAt + kCompleteDelay;
  co_await until(begin);
  // The sequence takes the current style; the next level is drawn in a new one.
  const int style = lineBodyIndex;
  lineBodyIndex = RandomLineBody();
  blockParent->SetActive(false);
  crossLineParent->SetActive(false);
  engine::Object* parent = lineAnimaParent.Get();
  auto* animation = parent ? parent->GetComponent<LineAnimationController>() : nullptr;
  // Each laid piece, in the order it was laid, makes its animation piece, one per 0.01 s (as
  // many in a frame as the frame is long).
  std::vector<engine::Object*> laid = newLineFollowParent->Children(false);
  for (std::size_t k = 0; k < laid.size(); ++k) {
    const float at = begin + kPieceSeconds * static_cast<float>(k);
    if (engine::Time::time() + 1e-5f < at) co_await until(at);
    auto* piece = laid[k]->GetComponent<LineAnima>();
    if (piece == nullptr || animation == nullptr) continue;
    piece->InitBodyImage(animation->GetLineAnimaBody(style), animation->lineAnimaPrefab, animation->lineAnimaCont.Get());
    piece->Init();
  }
  co_await until(begin + kPieceSeconds * static_cast<float>(laid.size()) + kCompletionSeconds / 2);
  // The laid path goes; the animation is drawn over the shell's views and flies off.
  newLineFollowParent->SetActive(false);
  if (animation == nullptr) co_return;
  if (engine::Object* camera = animation->CreateForwardUICamera())
    if (auto* canvas = parent->GetComponent<engine::Canvas>())
      if (auto* forward = camera->GetComponent<engine::WorldCamera>()) canvas->SetWorldCamera(engine::WorldCanvasCamera::For(*forward));
  if (engine::Object* cont = animation->lineAnimaCont.Get())
    if (auto* next = cont->GetComponent<LineNextLevelAnimaController>()) next->PlayAnimation();
  // LevelComplete follows kCompletionSeconds / 2 later, through the win report.
}
