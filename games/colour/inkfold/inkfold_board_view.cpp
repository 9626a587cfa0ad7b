/*
 * Joins three things: pointer input to the model board, the model's flood callbacks to a timed
 * circle, and the model's state to meshes rebuilt each frame. A tap goes from OnFrame to the
 * board, whose floodStarted callback creates the circle; OnUpdate ends it after kCircleSeconds and
 * tells the board to complete the flood, and OnLateUpdate then redraws. Nearly everything waits
 * for the layout, which is tried at the start and again each update until a camera and a screen
 * size exist. Layout coordinates are in world units, while mesh and line points are stored
 * relative to the board's position.
 */
#include "games/colour/inkfold/inkfold_board_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_time.h"
#include "engine/core/object.h"
#include "engine/world/camera.h"
#include "engine/world/renderers.h"
#include "games/colour/inkfold/model/inkfold_game.h"
#include "games/kit/board_pointer.h"

namespace Inkfold {

namespace {

// Drawing order on the board: background, cells, the flood's circle, grid lines.
constexpr int kBackgroundOrder = 0;
constexpr int kCellOrder = 10;
// Above the cells, so the new colour hides the old one while the model still holds it, and below
// the lines, so the grid stays visible.
constexpr int kCircleOrder = 11;
constexpr int kLineOrder = 12;
constexpr int kCircleSides = 64;
// A cell that shows its shadow is drawn this much darker.
constexpr float kShadow = 0.9f;

engine::Color Shade(engine::Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// The part of a convex polygon inside another convex polygon (counter-clockwise).
std::vector<kit::Vec2> Clip(std::vector<kit::Vec2> subject, const std::vector<kit::Vec2>& clip) {
  // Each pass cuts what is left of the subject along the line through one clip edge, so the result
  // lies inside all the edges. An empty subject ends the loop early.
  for (std::size_t i = 0; i < clip.size() && !subject.empty(); ++i) {
    const kit::Vec2 a = clip[i];
    const kit::Vec2 b = clip[(i + 1) % clip.size()];
    // Left of the edge a to b, or exactly on it, counts as inside. This is why the clip polygon
    // must run counter-clockwise: the other way round, the outside would be kept.
    auto inside = [&](kit::Vec2 p) { return kit::Cross(b - a, p - a) >= 0; };
    std::vector<kit::Vec2> out;
    for (std::size_t j = 0; j < subject.size(); ++j) {
      const kit::Vec2 p = subject[j];
      const kit::Vec2 q = subject[(j + 1) % subject.size()];
      const bool pin = inside(p);
      const bool qin = inside(q);
      if (pin) out.push_back(p);
      if (pin != qin) {
        // The fraction of the way from p to q at which the edge's line is crossed. With a = (0,0),
        // b = (1,0), p.y = 3 and q.y = -1 it is -3 / -4 = 0.75. The divisor is not zero because p
        // and q lie on different sides.
        const float t = kit::Cross(b - a, a - p) / kit::Cross(b - a, q - p);
        out.push_back(p + (q - p) * t);
      }
    }
    subject = std::move(out);
  }
  return subject;
}

// A negative cross product means clockwise; swapping two corners turns the order round and leaves
// the shape alone. (0,0), (0,1), (1,0) gives -1, so its last two corners are swapped.
std::vector<kit::Vec2> CounterClockwise(const std::array<kit::Vec2, 3>& t) {
  std::vector<kit::Vec2> v(t.begin(), t.end());
  if (kit::Cross(v[1] - v[0], v[2] - v[0]) < 0) std::swap(v[1], v[2]);
  return v;
}

}  // namespace

engine::Color ToEngine(const Rgba& color) { return {color.r, color.g, color.b, color.a}; }

void InkfoldBoardView::OnStart() {
  pointer = object().GetComponent<kit::BoardPointer>();
  if (pointer == nullptr) pointer = object().AddComponent<kit::BoardPointer>();
  pointer->onFrame = [this](const kit::PointerFrame& frame) { OnFrame(frame); };
  // Wired before the layout because LayoutBoard raises laidOutEvent, and its listener should find
  // the board already connected.
  WireBoard();
  LayoutBoard();
}

// The callbacks capture this view, so they are removed before it goes; otherwise a board that
// outlives it would call into a destroyed object. The board itself is not owned and must still
// exist here unless the pointer is null.
void InkfoldBoardView::OnDestroy() {
  if (board != nullptr) {
    board->floodStarted = nullptr;
    board->floodDropped = nullptr;
  }
}

void InkfoldBoardView::WireBoard() {
  if (board == nullptr) return;
  board->floodStarted = [this](const InkfoldFlood& flood) { StartZoomInCircle(flood); };
  // Without a circle OnUpdate has nothing to finish, so a dropped flood does not reach
  // CompleteFlood.
  board->floodDropped = [this] { circle.reset(); };
}

void InkfoldBoardView::LayoutBoard() {
  engine::WorldCamera* camera = engine::WorldCamera::Main();
  const engine::Vector2 screen = engine::WorldCamera::ScreenSize();
  // Leaves layout empty, which makes OnUpdate try again. Once it is filled this method is not
  // called again, so the child objects below are created once.
  if (camera == nullptr || screen.x <= 0 || screen.y <= 0) return;
  // Half the view's height times the aspect ratio: a half height of 5 on a 1080 by 1920 screen
  // gives 2.8125.
  const float halfWidth = camera->halfViewHeight * screen.x / screen.y;
  const engine::Vector3 at = object().transform().position();
  layout.emplace(settings, static_cast<int>(screen.x), static_cast<int>(screen.y), halfWidth, kit::Vec2{at.x, at.y});
  object().transform().SetPosition({layout->boardPosition.x, layout->boardPosition.y, 0});

  if (fullBackgroundColor.a > 0) {
    // Across the screen, as high as the cells plus the screen padding above and below, centred
    // on the screen's middle whatever the board's gravity.
    engine::Object* full = engine::Object::Create("fullBGRenderer", &object());
    full->transform().SetPosition({camera->transform().position().x, layout->boardPosition.y, 0});
    fullBGRenderer = full->AddComponent<engine::WorldSprite>();
    fullBGRenderer->sprite = "White";
    fullBGRenderer->drawMode = engine::SpriteDrawMode::Sliced;
    fullBGRenderer->SetSize({halfWidth * 2, layout->squareRect.h + 2 * layout->screenPadding});
    fullBGRenderer->color = fullBackgroundColor;
    fullBGRenderer->sortingOrder = kBackgroundOrder - 1;
  }
  engine::Object* bg = engine::Object::Create("squareBg", &object());
  squareBg = bg->AddComponent<engine::WorldSprite>();
  squareBg->sprite = "RoundedRect";
  squareBg->drawMode = engine::SpriteDrawMode::Sliced;
  squareBg->SetSize({layout->squareWidth, layout->squareHeight});
  squareBg->color = backgroundColor;
  squareBg->sortingOrder = kBackgroundOrder;

  cellMesh = engine::Object::Create("InkfoldItems", &object())->AddComponent<engine::WorldMesh>();
  cellMesh->sortingOrder = kCellOrder;
  floodMesh = engine::Object::Create("InkfoldMask", &object())->AddComponent<engine::WorldMesh>();
  floodMesh->sortingOrder = kCircleOrder;

  // Subtracted from each world point because the lines are children of this object, which now
  // stands at boardPosition. A point at x = 5 with the board at x = 2 is stored as 3.
  const kit::Vec2 origin = layout->boardPosition;
  for (const InkfoldLine& line : layout->GridLines()) {
    engine::Object* o = engine::Object::Create("InkfoldLineItem", &object());
    auto* renderer = o->AddComponent<engine::WorldLine>();
    renderer->worldSpace = false;
    renderer->SetWidth(settings.lineWidth);
    renderer->SetColor(lineColor);
    renderer->sortingOrder = kLineOrder;
    renderer->SetPoints({engine::Vector3(line.from.x - origin.x, line.from.y - origin.y, 0),
                         engine::Vector3(line.to.x - origin.x, line.to.y - origin.y, 0)});
    lines.push_back(renderer);
  }
  DrawCells();
  // Raised last, when the layout, the meshes and the lines exist for the listener to use.
  if (laidOutEvent) laidOutEvent();
}

void InkfoldBoardView::OnFrame(const kit::PointerFrame& frame) {
  if (!layout || board == nullptr) return;
  // Touches on the shell's buttons and dialogs are theirs.
  if (frame.overUI) return;
  std::optional<Point> cell = layout->PickItem(frame.world);
  // A handler takes over completely: it gets frames without a press and frames during a running
  // circle too, both of which the tap path below ignores.
  if (handleInput) {
    lastTap = frame.world;
    handleInput(frame, cell);
    return;
  }
  if (!frame.pressed || IsAnimRunning()) return;
  // Stored before Tap so that a flood started within that call finds its starting point in
  // StartZoomInCircle.
  lastTap = frame.world;
  board->Tap(cell);
}

void InkfoldBoardView::StartZoomInCircle(const InkfoldFlood& flood) {
  if (!layout) return;
  Circle c;
  // The circle grows from the pointer; a flood started without one grows from the cell.
  const kit::Vec2 cellCentre = layout->ItemPosition(flood.point);
  c.centre = lastTap.value_or(cellCentre);
  // A pointer position outside the cells' rectangle is replaced by the cell's centre, since the
  // end radius, one diagonal, is reckoned for a centre within the rectangle.
  if (!layout->squareRect.Contains(c.centre)) c.centre = cellCentre;
  // Used up here, so a later flood that comes without a tap starts from its own cell and not from
  // this old position.
  lastTap.reset();
  c.color = flood.color;
  c.area = flood.area;
  c.start = engine::Time::time();
  circle = std::move(c);
}

float InkfoldBoardView::CircleRadius() const {
  if (!circle || !layout) return 0;
  const float t = std::clamp((engine::Time::time() - circle->start) / kCircleSeconds, 0.0f, 1.0f);
  // The end diameter is twice the diagonal of the cells' rectangle: the circle covers the
  // whole board from any starting point.
  const float diagonal = std::hypot(layout->squareRect.w, layout->squareRect.h);
  // A curve that dips below zero gives radius 0, not a negative one; values above 1 pass through.
  // For a 6 by 8 rectangle the diagonal is 10, so a curve value of 0.5 gives a radius of 5.
  return std::max(0.0f, circleAnimationCurve.Evaluate(t)) * diagonal;
}

void InkfoldBoardView::OnUpdate() {
  if (!layout) LayoutBoard();
  if (!layout || board == nullptr) return;
  if (circle && engine::Time::time() - circle->start >= kCircleSeconds) {
    // Cleared before the model is told, so anything that reacts to CompleteFlood sees
    // IsAnimRunning() as false, and a circle started during the call is not wiped.
    circle.reset();
    board->CompleteFlood();
  }
}

void InkfoldBoardView::OnLateUpdate() {
  if (!layout || board == nullptr) return;
  DrawCells();
  DrawFlood();
}

void InkfoldBoardView::PlaySuccessWave() {
  // Starts afresh for every cell. Locked cells keep a duration of 0, which BounceOffset and
  // IsWavePlaying read as no bounce.
  bounces.assign(static_cast<std::size_t>(kCellCount), Bounce{});
  const float now = engine::Time::time();
  const auto waves = InkfoldGame::SuccessWaves(kHorizontalSize, kVerticalItemCount);
  for (std::size_t k = 0; k < waves.size(); ++k) {
    for (const Point& p : waves[k]) {
      if (board != nullptr && board->IsItemLocked(p)) continue;  // a locked cell never bounces
      Bounce& b = bounces[static_cast<std::size_t>(BaseInkfoldGame::PointToIndex(p))];
      // Wave k waits k delays: with a delay of 0.1 s, wave 3 would start 0.3 s from now.
      b.start = now + static_cast<float>(k) * InkfoldGame::kWaveDelay;
      b.duration = InkfoldGame::kBounceDuration;
      // Cells that show their shadow bounce half as high.
      b.height = BaseInkfoldGame::IsPointToLeft(p) ? 0.04f : 0.08f;
    }
  }
}

bool InkfoldBoardView::IsWavePlaying() const {
  const float now = engine::Time::time();
  for (const Bounce& b : bounces) {
    // Entries stay in the list after their bounce ends, so the times decide, not whether the list
    // is empty. A bounce still waiting to start counts as playing.
    if (b.duration > 0 && now < b.start + b.duration) return true;
  }
  return false;
}

float InkfoldBoardView::BounceOffset(const Point& p) const {
  if (bounces.empty()) return 0;
  const Bounce& b = bounces[static_cast<std::size_t>(BaseInkfoldGame::PointToIndex(p))];
  // Also keeps the division below from dividing by zero.
  if (b.duration <= 0) return 0;
  const float t = (engine::Time::time() - b.start) / b.duration;
  if (t <= 0 || t >= 1) return 0;
  // Up over the first half, down over the second, easing out of and into the top.
  const float half = t < 0.5f ? t * 2 : (1 - t) * 2;
  // At t = 0.25 half is 0.5 and the factor 0.75, so a height of 0.08 gives 0.06; t = 0.5 gives the
  // full 0.08 and t = 0.75 gives 0.06 again.
  return b.height * (1 - (1 - half) * (1 - half));
}

void InkfoldBoardView::DrawCells() {
  if (!layout || board == nullptr || cellMesh == nullptr) return;
  const kit::Vec2 origin = layout->boardPosition;
  std::vector<engine::Vector3> vertices;
  std::vector<int> triangles;
  std::vector<engine::Color> colors;
  // Cells share no corners, because colours belong to vertices and a shared corner could not carry
  // two cells' colours.
  vertices.reserve(kCellCount * 3);
  colors.reserve(kCellCount * 3);
  triangles.reserve(kCellCount * 3);
  for (int i = 0; i < kCellCount; ++i) {
    const Point p = BaseInkfoldGame::IndexToPoint(i);
    const float lift = BounceOffset(p);
    engine::Color c = ToEngine(board->OriginalColor(p));
    // Cells that point left show their shadow; a locked cell shows the flat lock instead.
    if (board->IsItemLocked(p)) {
      c = Shade(c, 0.9f);
    } else if (BaseInkfoldGame::IsPointToLeft(p)) {
      c = Shade(c, kShadow);
    }
    for (const kit::Vec2& v : layout->CellTriangle(p)) {
      // The index is taken before the vertex is added, so it is the one that vertex is about to
      // get.
      triangles.push_back(static_cast<int>(vertices.size()));
      vertices.emplace_back(v.x - origin.x, v.y - origin.y + lift, 0);
      colors.push_back(c);
    }
  }
  cellMesh->SetMesh(std::move(vertices), std::move(triangles));
  cellMesh->colors = std::move(colors);
}

void InkfoldBoardView::DrawFlood() {
  if (floodMesh == nullptr) return;
  if (!circle) {
    // Empties the mesh, or the last disc drawn would stay on the board after the circle ends.
    floodMesh->SetMesh({}, {});
    floodMesh->colors.clear();
    return;
  }
  const float r = CircleRadius();
  std::vector<kit::Vec2> disc;
  disc.reserve(kCircleSides);
  for (int i = 0; i < kCircleSides; ++i) {
    // Angles grow with i, which gives the counter-clockwise order Clip needs; i = 16 of 64 is a
    // quarter turn.
    const float a = 6.2831853f * static_cast<float>(i) / kCircleSides;
    disc.push_back(circle->centre + kit::Vec2{std::cos(a), std::sin(a)} * r);
  }
  const kit::Vec2 origin = layout->boardPosition;
  const engine::Color base = ToEngine(circle->color);
  std::vector<engine::Vector3> vertices;
  std::vector<int> triangles;
  std::vector<engine::Color> colors;
  for (const Point& p : circle->area) {
    const std::vector<kit::Vec2> piece = Clip(CounterClockwise(layout->CellTriangle(p)), disc);
    if (piece.size() < 3) continue;
    // The same shading as in DrawCells, so a left-pointing cell does not change tone when the
    // flood's piece gives way to the recoloured cell.
    const engine::Color c = BaseInkfoldGame::IsPointToLeft(p) ? Shade(base, kShadow) : base;
    const int first = static_cast<int>(vertices.size());
    for (const kit::Vec2& v : piece) {
      vertices.emplace_back(v.x - origin.x, v.y - origin.y, 0);
      colors.push_back(c);
    }
    // A fan from the first corner, which works because the piece is convex. Five corners with
    // first = 10 give (10,11,12), (10,12,13) and (10,13,14).
    for (std::size_t k = 1; k + 1 < piece.size(); ++k) {
      triangles.push_back(first);
      triangles.push_back(first + static_cast<int>(k));
      triangles.push_back(first + static_cast<int>(k) + 1);
    }
  }
  floodMesh->SetMesh(std::move(vertices), std::move(triangles));
  floodMesh->colors = std::move(colors);
}

engine::Vector3 InkfoldBoardView::GetItemPosition(const Point& p) const {
  // Before the layout the answer is the zero vector, which could also be a real position;
  // IsLaidOut() tells them apart.
  if (!layout) return {};
  const kit::Vec2 v = layout->ItemPosition(p);
  return {v.x, v.y, 0};
}

engine::Vector2 InkfoldBoardView::ScreenCorner(kit::Vec2 world) const {
  engine::WorldCamera* camera = engine::WorldCamera::Main();
  if (camera == nullptr) return {};
  const engine::Vector3 s = camera->WorldToScreen({world.x, world.y, 0});
  return {s.x, s.y};
}

engine::Vector2 InkfoldBoardView::CellScreenPoint(const Point& p) const {
  if (!layout) return {};
  const std::array<kit::Vec2, 3> t = layout->CellTriangle(p);
  // The triangle's centroid: inside the cell for full and half cells alike.
  return ScreenCorner((t[0] + t[1] + t[2]) / 3.0f);
}

}  // namespace Inkfold
