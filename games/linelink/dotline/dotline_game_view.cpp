/*
 * Turns a dot-line board into scene objects and pointer input into board moves. Layout has to
 * succeed once before anything else works: it creates the dots, lines and touch handler, then
 * hooks the board's events. After that OnUpdate feeds the touch handler, whose effects on the
 * board come back through those events and move, show or hide line items. OnLateUpdate then reads
 * the board's state and redraws hint, arms, crosses and dots. Board() is the shared source for all
 * of it, either the view's own game or a board set from outside, and the code specific to hints
 * and winning checks PlaysRules().
 */
#include "games/linelink/dotline/dotline_game_view.h"

#include <algorithm>
#include <cmath>

#include "app/audio/audio_manager.h"
#include "app/locale/localize_util.h"
#include "engine/base/random.h"
#include "engine/core/game_time.h"
#include "engine/core/object.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/motion/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "engine/world/camera.h"
#include "engine/world/renderers.h"
#include "games/linelink/dotline/dotline_dot_item.h"
#include "games/linelink/dotline/dotline_hint_arrow.h"

namespace {

using DotLine::DotItem;
using DotLine::DotLineItem;
using DotLine::LinePtr;
using DotLine::Point;

// The board is flat: V3 puts a model point on the z = 0 plane and V2 drops z again.
engine::Vector3 V3(DotLine::Vec2 v) { return engine::Vector3(v.x, v.y, 0); }
DotLine::Vec2 V2(engine::Vector3 v) { return {v.x, v.y}; }

// Touch lines draw over the board's lines, cross markers over everything on the board.
constexpr int kTouchLineOrder = 12;
constexpr int kCrossOrder = 30;
constexpr int kBounceSamples = 15;

}  // namespace

// ---- set-up ---------------------------------------------------------------------------------

void DotLineGameView::OnStart() {
  DotLine::DotLineConfigs* configs = dotLineConfigs;
  Board().pickColorPairs = [configs] {
    // The array built below reads two entries, so a short pick is padded: {3} becomes {3, 3}, and
    // an empty pick becomes {0, 0}.
    std::vector<int> picked =
        configs->PickColorPairIndices(2, [](int n) { return engine::Random::Default().Int(0, n); });
    while (picked.size() < 2) picked.push_back(picked.empty() ? 0 : picked.front());
    return std::array<int, 2>{picked[0], picked[1]};
  };
  Board().RandomLineColor();
  Layout();
}

// The view's own `game` is a member and goes away with it, so only a board set from outside needs
// its callbacks removed.
void DotLineGameView::OnDestroy() {
  // A board that outlives the view (the authoring scene's) must not call into it any more.
  if (board != nullptr && board != &game) {
    board->events = {};
    board->pickColorPairs = nullptr;
  }
}

// Builds every view object in world units. Without a camera or a usable screen size it returns
// with `laidOut` still false, and OnUpdate calls it again each frame until it gets through.
void DotLineGameView::Layout() {
  engine::WorldCamera* camera = engine::WorldCamera::Main();
  const engine::Vector2 screen = engine::WorldCamera::ScreenSize();
  if (camera == nullptr || screen.x <= 0 || screen.y <= 0) return;
  // Half the visible width follows from the aspect ratio: a half height of 5 on a 1080 by 1920
  // screen gives 5 * 1080 / 1920 = 2.8125.
  const float halfWidth = camera->halfViewHeight * screen.x / screen.y;
  const engine::Vector3 centre = object().transform().position();
  layout.Layout(screen.x, screen.y, halfWidth, {centre.x, centre.y});
  // The target figure: a quarter of the board's width, its square `gameSapce` above the board's.
  topLayout = layout;
  topLayout.squarePercentOfScreen = layout.squarePercentOfScreen * 0.26f;
  // Laid out twice: this pass, at a provisional height, is only there to learn the size of the
  // target's square, which the final centre depends on.
  topLayout.Layout(screen.x, screen.y, halfWidth, {centre.x, 0});
  // Centre to centre is half of each square plus the gap. With a board square 4 high, a target
  // square 1 high and a gap of 0.2, the target sits 2 + 0.5 + 0.2 = 2.7 above the board's centre.
  const float topY = centre.y + layout.squareRect.height / 2 + topLayout.squareRect.height / 2 + gameSapce;
  topLayout.Layout(screen.x, screen.y, halfWidth, {centre.x, topY});
  touch = std::make_unique<DotLine::DotLineTouchHandler>(Board(), layout);

  // The dots, scaled from the dot picture's width.
  engine::Object* probe = engine::Object::Create("probe");
  auto* picture = probe->AddComponent<engine::WorldSprite>();
  picture->sprite = "Circle";
  const float natural = picture->spriteSize().x > 0 ? picture->spriteSize().x : 1.0f;
  engine::Object::DestroyNow(probe);
  dotIemArray.clear();
  // GetDotItem looks dots up as x * cellSize + y, so the items must be appended in the order of
  // layout.positions and none may be skipped.
  for (int i = 0; i < layout.cellSize * layout.cellSize; ++i) {
    DotItem* item = DotItem::Create(&object(), V3(layout.positions[static_cast<std::size_t>(i)]), layout.dotItemWidth / natural);
    dotIemArray.push_back(item);
  }
  topGraph = engine::Object::Create("DotLineTopGraph", &object());
  topDots.clear();
  for (const DotLine::Vec2& p : topLayout.positions) {
    DotItem* item = DotItem::Create(topGraph, V3(p), topLayout.dotItemWidth / natural);
    item->SetItemColor(engine::Color::FromBytes(150, 156, 170));
    topDots.push_back(item);
  }
  topColorPair = {engine::Color::FromBytes(70, 76, 92), engine::Color::FromBytes(70, 76, 92)};

  // Each drawer's arms and bouncing curve; the mirror drawer's are used in Mirror mode only.
  const char* suffixes[2][3] = {{"_startLine", "_endLine", "_curveLine"},
                                {"_startLineMirror", "_endLineMirror", "_curveLineMirror"}};
  // Creates the three lines of both drawers even if the board has no mirror drawer, so the code
  // below can use them without null checks. They start hidden and are shown by a drag or a bounce.
  for (int d = 0; d < 2; ++d) {
    DotLineItem** lines[3] = {&drawers[d].startLine, &drawers[d].endLine, &drawers[d].curveLine};
    for (int k = 0; k < 3; ++k) {
      DotLineItem* line = DotLineItem::Create(std::string("DotLine") + suffixes[d][k], &object());
      line->sortingOrder = kTouchLineOrder;
      line->SetLineWith(layout.lineWidth);
      line->SetupLineColor(Pair(0), d == 0);
      line->SetLineEnable(false);
      *lines[k] = line;
    }
  }
  // Must be set before the calls below: CreateLineItem and SetGraphPoints do nothing to the scene
  // while it is false.
  laidOut = true;
  WireEvents();
  // Lines the board got before its events were wired have no item yet, so they are built from the
  // board's list here.
  RebuildLineItems();
  // Draws the target figure from keys that were handed in before the layout existed.
  SetGraphPoints(graphKeys);
}

// Connects the board's events to the views. The handlers capture `this`, which is why OnDestroy
// must clear them on a board that lives longer. Handlers that use the drawers' lines rely on
// Layout having created them.
void DotLineGameView::WireEvents() {
  DotLine::BoardEvents& events = Board().events;
  events.sound = [](const std::string& sound) {
    if (sound == "weave_dot") AudioManager::PlayOneShot(AudioId::weave_dot);
    if (sound == "weave_exchange") AudioManager::PlayOneShot(AudioId::weave_exchange);
  };
  events.lineCreated = [this](const LinePtr& line) { CreateLineItem(line); };
  events.lineDestroyed = [this](const LinePtr& line) { DestroyLineItem(line); };
  events.lineChanged = [this](const LinePtr& line) { RefreshLineItem(line); };
  events.lineRestored = [this](const LinePtr& line, const DotLine::DotLineDrawer& drawer, const Point& hookPoint,
                               bool animate) {
    if (DotItem* dot = GetDotItem(hookPoint)) dot->ZoomInDotWapper();
    if (!animate) return;
    // The line's own item is hidden while the drawer's curve stands in for it; the callback below
    // swaps them back.
    SetLineShown(line, false);
    // The callback keeps the id and looks it up when the bounce ends, because the item may have
    // been destroyed or replaced by then.
    const int id = line->id;
    ViewOf(drawer).curveLine->SetupLineColor(Pair(line->colorPair), line->isLineActive);
    PlayBounce(ViewOf(drawer), DotPosition(line->startPoint), DotPosition(line->endPoint), DotPosition(hookPoint),
               [this, id] {
                 if (auto it = lineItems.find(id); it != lineItems.end()) it->second->SetLineEnable(true);
               });
  };
  events.stopBounce = [this] {
    StopBounce(drawers[0]);
    StopBounce(drawers[1]);
  };
  // A win can be in either of two stages when the board is cleared: waiting in SuccessRoutine, or
  // in the burst with GameSuccessAnimEnd scheduled. Both are cancelled, and the flag is dropped,
  // before the listeners hear of it.
  events.cleared = [this] {
    for (DotItem* dot : dotIemArray) dot->ResetDot();
    for (DrawerView& view : drawers) HideTouchLines(view);
    StopAllRoutines();
    CancelCall("GameSuccessAnimEnd");
    successPending = false;
    if (gameClearedEvent) gameClearedEvent();
  };
  events.zoomActiveDots = [this] {
    for (const auto& [point, lines] : Board().PointLines()) {
      if (!Board().GetDot(point).isActive) continue;
      if (DotItem* dot = GetDotItem(point)) dot->ZoomDotAnim();
    }
  };
  events.dragBegan = [this](const DotLine::DotLineDrawer& drawer) {
    DrawerView& view = ViewOf(drawer);
    // Has to come before the line is hidden: stopping a bounce runs its ending, which shows the
    // line again.
    StopBounce(view);
    const LinePtr& line = drawer.currentLine;
    if (!line) return;
    SetLineShown(line, false);
    for (const Point& end : {line->startPoint, line->endPoint}) {
      if (DotItem* dot = GetDotItem(end)) dot->ShowDotCircle();
    }
  };
  events.dragReleased = [this](const DotLine::DotLineDrawer& drawer) {
    DrawerView& view = ViewOf(drawer);
    HideTouchLines(view);
    const LinePtr& line = drawer.currentLine;
    if (!line) return;
    // Shown again at once unless a bounce takes over (see OnUpdate).
    SetLineShown(line, true);
    for (const Point& end : {line->startPoint, line->endPoint}) {
      if (DotItem* dot = GetDotItem(end)) dot->HideDotCircle();
    }
  };
  // The dragged line has caught a dot: its own item is drawn again and the arms go, while the dots
  // at `ends` get their ring animation.
  events.lineHooked = [this](const DotLine::DotLineDrawer& drawer, const DotLine::PointPair& ends) {
    for (const Point& end : {ends.start, ends.end}) {
      if (DotItem* dot = GetDotItem(end)) dot->ZoomInDotCircle();
    }
    if (drawer.currentLine) SetLineShown(drawer.currentLine, true);
    HideTouchLines(ViewOf(drawer));
  };
  events.dotFocused = [this](const DotLine::DotLineDrawer& drawer, const Point& p) {
    DotItem* dot = GetDotItem(p);
    if (!dot) return;
    const DotLine::ColorPair& pair = Pair(drawer.colorPair);
    // The colour comes from the drawer that holds the dot, not from the dot's board state.
    // SyncDots skips focused dots, so the override lasts until the dot is unfocused.
    dot->OverrideDotColor(drawer.isActive, drawer.isActive ? pair.mainColor : pair.mirrorColor);
    dot->ShowDotWapper();
  };
  events.dotUnfocused = [this](const DotLine::DotLineDrawer&, const Point& p) {
    DotItem* dot = GetDotItem(p);
    if (!dot) return;
    // Focus painted over the dot's look, so it is rebuilt from the board: a dot without a line is
    // hidden, one with a line gets back its own activity and colour.
    const DotLine::DotState& state = Board().GetDot(p);
    if (!state.hasLine) {
      dot->HideDotAndWapper();
      return;
    }
    dot->SetDotActive(state.isActive);
    dot->SetDotColor(DotColorOf(state));
    dot->HideDotWapper();
  };
  // Only the view's own game can report a win. A second report restarts the sequence from the
  // beginning, so two endings never run side by side.
  if (PlaysRules()) {
    game.playSuccessAnim = [this] {
      StopAllRoutines();
      CancelCall("GameSuccessAnimEnd");
      successPending = true;
      StartRoutine(SuccessRoutine());
    };
  }
}

engine::Vector3 DotLineGameView::DotPosition(const Point& p) const { return V3(layout.GetDotPosition(p)); }

// Gives a zero vector before the layout or without a camera, so check IsLaidOut before trusting
// the result.
engine::Vector2 DotLineGameView::DotScreenPoint(const Point& p) const {
  engine::WorldCamera* camera = engine::WorldCamera::Main();
  if (camera == nullptr || !laidOut) return {};
  const engine::Vector3 s = camera->WorldToScreen(DotPosition(p));
  return {s.x, s.y};
}

DotItem* DotLineGameView::GetDotItem(const Point& p) const {
  // Both coordinates are checked, not just the final index: with a cellSize of 4, the point (1, 5)
  // would give index 9, which is the dot (2, 1).
  if (p.x < 0 || p.y < 0 || p.x >= layout.cellSize || p.y >= layout.cellSize) return nullptr;
  const std::size_t index = static_cast<std::size_t>(p.x * layout.cellSize + p.y);
  return index < dotIemArray.size() ? dotIemArray[index] : nullptr;
}

DotLineItem* DotLineGameView::GetLineItem(const LinePtr& line) const {
  if (!line) return nullptr;
  auto it = lineItems.find(line->id);
  return it == lineItems.end() ? nullptr : it->second;
}

// Index 0 is the main drawer; any other value gives the mirror drawer. The result is null before
// Layout has run.
DotLineItem* DotLineGameView::ArmLine(int drawer, bool start) const {
  const DrawerView& view = drawers[drawer == 0 ? 0 : 1];
  return start ? view.startLine : view.endLine;
}

DotLineItem* DotLineGameView::CurveLine(int drawer) const { return drawers[drawer == 0 ? 0 : 1].curveLine; }

bool DotLineGameView::IsBouncing(int drawer) const { return drawers[drawer == 0 ? 0 : 1].bounceTween.IsPlaying(); }

// ---- line items -----------------------------------------------------------------------------

void DotLineGameView::CreateLineItem(const LinePtr& line) {
  if (!laidOut || !line) return;
  // An item already held under this id is removed first; otherwise overwriting the map entry would
  // leave its object in the scene with nothing pointing to it.
  DestroyLineItem(line);
  DotLineItem* item = DotLineItem::Create("DotLineItem", &object());
  item->SetLineWith(layout.lineWidth);
  item->SetupSimpleLine(DotPosition(line->startPoint), DotPosition(line->endPoint), Pair(line->colorPair),
                        line->isLineActive);
  item->SetLinePoints(line->startPoint, line->endPoint);
  lineItems[line->id] = item;
}

// Moves and recolours the existing item in place. A line that has no item is left alone, not given
// one.
void DotLineGameView::RefreshLineItem(const LinePtr& line) {
  DotLineItem* item = GetLineItem(line);
  if (!item) return;
  item->SetLineWith(layout.lineWidth);
  item->SetupSimpleLine(DotPosition(line->startPoint), DotPosition(line->endPoint), Pair(line->colorPair),
                        line->isLineActive);
  item->SetLinePoints(line->startPoint, line->endPoint);
}

void DotLineGameView::DestroyLineItem(const LinePtr& line) {
  auto it = lineItems.find(line->id);
  if (it == lineItems.end()) return;
  // Deactivated first, so the line is out of sight whatever the moment at which Destroy removes
  // the object.
  it->second->object().SetActive(false);
  engine::Object::Destroy(&it->second->object());
  lineItems.erase(it);
}

void DotLineGameView::RebuildLineItems() {
  for (auto& [id, item] : lineItems) {
    item->object().SetActive(false);
    engine::Object::Destroy(&item->object());
  }
  lineItems.clear();
  for (const LinePtr& line : Board().Lines()) CreateLineItem(line);
}

void DotLineGameView::SetLineShown(const LinePtr& line, bool shown) {
  if (DotLineItem* item = GetLineItem(line)) item->SetLineEnable(shown);
}

// Hides just the two arms. The curve is left alone because a bounce may be playing on it.
void DotLineGameView::HideTouchLines(DrawerView& view) {
  view.startLine->SetLineEnable(false);
  view.endLine->SetLineEnable(false);
}

void DotLineGameView::SetGraphPoints(const std::vector<int>& keys) {
  // The keys are stored even before the layout, and Layout passes them in again later. In that
  // call `keys` is `graphKeys` itself, and the assignment changes nothing.
  graphKeys = keys;
  if (!laidOut) return;
  for (DotLineItem* item : topLines) {
    item->object().SetActive(false);
    engine::Object::Destroy(&item->object());
  }
  topLines.clear();
  for (const DotLine::PointPair& pair : DotLine::DecodeLines(keys, topLayout.cellSize)) {
    DotLineItem* item = DotLineItem::Create("DotLineItem", topGraph);
    item->SetLineWith(topLayout.lineWidth * 1.4f);
    item->SetupSimpleLine(V3(topLayout.GetDotPosition(pair.start)), V3(topLayout.GetDotPosition(pair.end)), topColorPair,
                          false);
    item->SetLinePoints(pair.start, pair.end);
    topLines.push_back(item);
  }
}

// ---- the bounce -----------------------------------------------------------------------------

void DotLineGameView::PlayBounce(DrawerView& view, engine::Vector3 start, engine::Vector3 end, engine::Vector3 current,
                                 std::function<void()> onComplete) {
  StopBounce(view);
  // The rest position of the control point is the point of the segment nearest to the release. For
  // a line from (0, 0) to (4, 0) released at (1, 2) that is (1, 0).
  const engine::Vector3 target = V3(DotLine::DotLineUtils::ProjectOnSegment(V2(start), V2(end), V2(current)));
  DotLineItem* curve = view.curveLine;
  // The tween may outlive the curve's object, so its callbacks go through this handle and test it
  // instead of keeping the raw pointer.
  engine::Handle<DotLineItem> handle(curve);
  // The control point swings from the release point to the nearest point of the line.
  engine::Tween tween = engine::MakeTween(
      1.0f, [] {},
      [handle, start, end, current, target](float f) {
        DotLineItem* c = handle.Get();
        if (!c) return;
        // An elastic ease takes f past 1, which carries the control point over to the other side
        // of the line. Released 2 above it, f = 0.5 gives 1 above and f = 1.1 gives 0.2 below.
        const engine::Vector3 control = current + (target - current) * f;
        c->SetLinePositions(DotLine::LineMath::GetCurvePoints(start, control, end, kBounceSamples));
      });
  // Read at the start of each bounce, so a curve set meanwhile leaves a running one unchanged.
  if (dotLineConfigs->lineBounceCurve) {
    tween.WithCurve(*dotLineConfigs->lineBounceCurve);
  } else {
    tween.WithEase(engine::Ease::OutElastic);
  }
  tween.Target([handle] { return handle.IsAlive(); });
  tween.OnStart([handle, start, end, current] {
    if (DotLineItem* c = handle.Get()) {
      c->SetLinePositions(DotLine::LineMath::GetCurvePoints(start, current, end, kBounceSamples));
      c->SetLineEnable(true);
    }
  });
  tween.OnComplete([handle, done = std::move(onComplete)] {
    // The curve is hidden before `done` shows the real line, so the two aren't left on screen
    // together.
    if (DotLineItem* c = handle.Get()) c->SetLineEnable(false);
    if (done) done();
  });
  // Shown from the release frame on, bent at the release point.
  curve->SetLinePositions(DotLine::LineMath::GetCurvePoints(start, current, end, kBounceSamples));
  curve->SetLineEnable(true);
  view.bounceTween = tween;
}

// Starts the bounce for a refused release. It works on one drawer, so OnUpdate calls it once more
// with reflected points for the mirror drawer.
void DotLineGameView::BounceBack(const DotLine::DotLineDrawer& drawer, const DotLine::BounceView& bounce) {
  const LinePtr line = drawer.currentLine;
  if (!line) return;
  DrawerView& view = ViewOf(drawer);
  HideTouchLines(view);
  // dragReleased showed the line again during the same update; it is hidden here before the frame
  // is drawn, so it doesn't flash up straight.
  SetLineShown(line, false);
  view.curveLine->SetupLineColor(Pair(line->colorPair), line->isLineActive);
  const int id = line->id;
  const bool main = drawer.isActive;
  PlayBounce(view, V3(bounce.start), V3(bounce.end), V3(bounce.from), [this, id, main] {
    if (auto it = lineItems.find(id); it != lineItems.end()) it->second->SetLineEnable(true);
    // Just the main drawer reports the end. In Mirror mode two bounces run for one release, and
    // the rules should hear of it once.
    if (main && PlaysRules()) game.OnLineBounceEnd();
  });
}

// Since the ending runs here as well, cutting short a main drawer's bounce still reaches
// game.OnLineBounceEnd, as it would at its natural end.
void DotLineGameView::StopBounce(DrawerView& view) {
  // Completing runs the bounce's own ending: the line shows again.
  if (view.bounceTween.IsActive()) view.bounceTween.Kill(true);
}

// ---- dots -----------------------------------------------------------------------------------

bool DotLineGameView::IsFocused(const Point& p) const {
  const DotLine::DotLineBoard& b = Board();
  if (b.MainDrawer().focusedPoint == p) return true;
  const DotLine::DotLineDrawer* mirror = b.MirrorDrawer();
  return mirror != nullptr && mirror->focusedPoint == p;
}

engine::Color DotLineGameView::DotColorOf(const DotLine::DotState& state) const {
  const DotLine::ColorPair& pair = Pair(state.colorPair);
  return state.mirrorColor ? pair.mirrorColor : pair.mainColor;
}

// Brings each dot in line with the board by comparing first and setting only what differs, so an
// unchanged dot isn't touched every frame. This covers changes of colour or activity that come
// without an event.
void DotLineGameView::SyncDots() {
  const DotLine::DotLineBoard& b = Board();
  for (int x = 0; x < layout.cellSize; ++x) {
    for (int y = 0; y < layout.cellSize; ++y) {
      const Point p(x, y);
      DotItem* dot = GetDotItem(p);
      // A focused dot wears the drawer's colour for now; syncing it would undo what dotFocused has
      // set.
      if (!dot || IsFocused(p)) continue;
      const DotLine::DotState& state = b.GetDot(p);
      if (state.hasLine) {
        if (!dot->HasLine()) dot->SetDotEnable(true);
        if (dot->isActive != state.isActive) dot->SetDotActive(state.isActive);
        const engine::Color colour = DotColorOf(state);
        if (!(dot->dotColor == colour)) dot->SetDotColor(colour);
      } else if (dot->HasLine() || dot->IsDotShown()) {
        dot->SetDotEnable(false);
        dot->SetDotActive(false);
      }
    }
  }
}

// ---- hint arrow and success -----------------------------------------------------------------

void DotLineGameView::ApplyHint() {
  if (!PlaysRules() || dotLineHintArrow == nullptr || game.HintVersion() == hintVersionShown) return;
  hintVersionShown = game.HintVersion();
  const DotLine::HintDisplay& h = game.Hint();
  // A copy, because hintShown is overwritten on the next line and the old step is still needed for
  // the comparison.
  const DotLine::HintDisplay before = hintShown;
  hintShown = h;
  // Everything but guideCircleAnim is compared. If that alone changed, only the ring is started or
  // hidden and the arrow's animation runs on without a restart.
  const bool sameStep = before.shown && h.shown && before.doubleTap == h.doubleTap && before.line == h.line &&
                        before.to == h.to && before.guideCircle == h.guideCircle;
  if (sameStep) {
    if (before.guideCircleAnim != h.guideCircleAnim) {
      if (h.guideCircleAnim) {
        dotLineHintArrow->ShowGuideCircleAnim();
      } else {
        dotLineHintArrow->HideGuideCircle();
      }
    }
    return;
  }
  if (!h.shown) {
    dotLineHintArrow->StopAnimAndHide();
    return;
  }
  if (h.doubleTap) {
    dotLineHintArrow->ShowDoubleClickAnim();
    return;
  }
  // The arrow is placed in world units: its canvas must be in its place first (a hint can be
  // shown in the frame the scene was built, before the layout phase placed the canvas).
  if (engine::Canvas* canvas = dotLineHintArrow->object().GetComponentInParent<engine::Canvas>()) {
    if (engine::Canvas* root = canvas->rootCanvas(); root != nullptr && engine::UiSystem::Current() != nullptr) {
      engine::UiSystem::Current()->PlaceRootCanvas(*root);
    }
  }
  const engine::Vector3 a = DotPosition(h.line.start), b = DotPosition(h.line.end);
  // The arrow starts from the middle of the line to drag: ends at (0, 0) and (2, 0) give (1, 0).
  const engine::Vector3 middle{(a.x + b.x) / 2, (a.y + b.y) / 2, 0};
  dotLineHintArrow->SetPositions(middle, DotPosition(h.to));
  dotLineHintArrow->StartAnimAndShow();
  if (h.guideCircle) {
    dotLineHintArrow->ShowGuideCircle({middle.x, middle.y}, Pair(game.currentColorPair()).mainColor);
    // ShowGuideCircle is called even when the ring should stay still, because it also sets
    // position and colour. A later change of guideCircleAnim then only has to call
    // ShowGuideCircleAnim.
    if (!h.guideCircleAnim) dotLineHintArrow->HideGuideCircle();
  }
}

// First stage of the win. `cleared` stops it with StopAllRoutines, in which case neither the sound
// nor the burst follows.
engine::Routine DotLineGameView::SuccessRoutine() {
  co_await engine::WaitSeconds(kSuccessDelay);
  AudioManager::PlayOneShot(AudioId::weave_win);
  PlaySuccessAnim();
}

void DotLineGameView::PlaySuccessAnim() {
  // The dots take their final colours and activity before the burst starts on them.
  SyncDots();
  std::vector<Point> ends;
  for (const LinePtr& line : Board().Lines()) {
    for (const Point& p : {line->startPoint, line->endPoint}) {
      // Lines share dots, and each dot should burst once: lines A-B and B-C give A, B, C and not B
      // twice.
      if (std::find(ends.begin(), ends.end(), p) == ends.end()) ends.push_back(p);
    }
  }
  for (const Point& p : ends) {
    if (DotItem* dot = GetDotItem(p)) dot->ShowSuccessAnim(kSuccessDuration);
  }
  // Scheduled by name, so that `cleared` or a new win can cancel it with the same string.
  CallLater("GameSuccessAnimEnd", kSuccessDuration, [this] { GameSuccessAnimEnd(); });
}

void DotLineGameView::GameSuccessAnimEnd() {
  if (!successPending) return;
  // Lowered before the event is raised, so a handler that starts the next level finds no win
  // pending, and one win is reported once.
  successPending = false;
  if (gameSuccessAnimEndEvent) gameSuccessAnimEndEvent();
}

// ---- frames ---------------------------------------------------------------------------------

void DotLineGameView::OnUpdate() {
  if (!laidOut) Layout();
  if (!laidOut) return;
  // While the game is not on, no touches are passed in; a board set from outside takes them
  // regardless. Bounces below are still collected either way.
  if (!PlaysRules() || game.IsGameOn()) {
    const engine::Input& input = engine::Input::Instance();
    engine::WorldCamera* camera = engine::WorldCamera::Main();
    const engine::Vector3 w = camera->ScreenToWorld(input.PointerPosition());
    DotLine::PointerFrame frame;
    frame.pressed = input.WasButtonPressed(engine::MouseButton::Left);
    frame.released = input.WasButtonReleased(engine::MouseButton::Left);
    // The release frame counts as released and not as down, so the handler never gets both at
    // once.
    frame.down = input.IsButtonHeld(engine::MouseButton::Left) && !frame.released;
    frame.world = {w.x, w.y};
    frame.time = engine::Time::time();
    // Touches on the shell's buttons and dialogs over the board are theirs.
    const engine::EventSystem* events = engine::EventSystem::current();
    frame.overUI = events != nullptr && events->IsPointerOverUI();
    touch->Frame(frame);
  }
  // Taken after Frame, so a release and its bounce are handled in the same update, with the
  // dragReleased handler already done.
  if (auto b = touch->TakeBounce()) {
    BounceBack(Board().MainDrawer(), *b);
    if (const DotLine::DotLineDrawer* mirror = Board().MirrorDrawer()) {
      // The main drawer's bounce is the only one the handler gives out; the mirror drawer's is the
      // same one with all four points reflected.
      const DotLine::BounceView mirrored{touch->MirrorPosition(b->start), touch->MirrorPosition(b->end),
                                         touch->MirrorPosition(b->from), touch->MirrorPosition(b->target)};
      BounceBack(*mirror, mirrored);
    }
  }
}

// Runs after the frame's input has changed the board, so the drawing shows this frame's state.
// SyncDots comes last, once the hint and the arms are up to date.
void DotLineGameView::OnLateUpdate() {
  if (!laidOut) return;
  ApplyHint();
  DrawFrame();
  SyncDots();
}

void DotLineGameView::DrawFrame() {
  DotLine::DotLineBoard& shown = Board();
  // The arms of a drag in progress, the mirror drawer's reflected across the board's middle.
  const bool dragging = shown.IsTouchingLine() && shown.MainDrawer().currentLine && touch->Arms().shown;
  for (int d = 0; d < 2; ++d) {
    const DotLine::DotLineDrawer* drawer = d == 0 ? &shown.MainDrawer() : shown.MirrorDrawer();
    DrawerView& view = drawers[d];
    if (!dragging || drawer == nullptr || !drawer->currentLine) {
      HideTouchLines(view);
      continue;
    }
    const DotLine::ArmsView& arms = touch->Arms();
    auto at = [&](DotLine::Vec2 p) { return V3(d == 0 ? p : touch->MirrorPosition(p)); };
    const DotLine::ColorPair& pair = Pair(drawer->colorPair);
    view.startLine->SetLineWith(layout.lineWidth);
    view.endLine->SetLineWith(layout.lineWidth);
    // Both arms end at the tip, so together they look like the line bent at the pointer.
    view.startLine->SetupSimpleLine(at(arms.start), at(arms.tip), pair, drawer->isActive);
    view.endLine->SetupSimpleLine(at(arms.end), at(arms.tip), pair, drawer->isActive);
    view.startLine->SetLineEnable(true);
    view.endLine->SetLineEnable(true);
  }
  // Cross markers where a release would be refused.
  const std::vector<DotLine::Vec2>& marks = touch->Crosses();
  // The markers are a pool that grows to the largest number needed so far and is reused. With
  // three made and one mark, the first is placed and the other two are switched off.
  while (crosses.size() < marks.size()) {
    engine::Object* o = engine::Object::Create("DotCross", &object());
    auto* s = o->AddComponent<engine::WorldSprite>();
    s->sprite = "Cross";
    s->color = engine::Color::FromBytes(230, 60, 60);
    s->sortingOrder = kCrossOrder;
    const float natural = s->spriteSize().x > 0 ? s->spriteSize().x : 1.0f;
    // Markers are 0.7 of a dot's width: a dot 0.5 wide and a picture 1 wide give a scale of 0.35.
    const float size = layout.dotItemWidth * 0.7f / natural;
    o->transform().SetLocalScale({size, size, 1});
    crosses.push_back(s);
  }
  for (std::size_t i = 0; i < crosses.size(); ++i) {
    const bool on = i < marks.size();
    crosses[i]->object().SetActive(on);
    if (on) crosses[i]->object().transform().SetPosition(V3(marks[i]));
  }
  if (guideText) {
    const auto& key = game.GuideText();
    // The double-tap text takes the guide line's place while it pulses.
    const bool pulsing = dotLineHintArrow != nullptr && dotLineHintArrow->IsTextShown();
    guideText->object().SetActive(key.has_value() && !pulsing);
    // The text is refreshed even while the double-tap text hides it, so it is current when it
    // comes back.
    if (key) guideText->text = LocalizeUtil::GetString(*key);
  }
}
