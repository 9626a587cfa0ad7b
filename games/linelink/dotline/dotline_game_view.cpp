#include "games/linelink/dotline/dotline_game_view.h"

#include <cmath>

#include "app/audio/audio_manager.h"
#include "app/locale/localize_util.h"
#include "engine/core/game_time.h"
#include "engine/ui/text.h"
#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/world/camera.h"
#include "engine/world/renderers.h"

namespace {

engine::Vector3 V3(DotLine::Vec2 v) { return engine::Vector3(v.x, v.y, 0); }

// Penner's elastic ease-out.
float OutElastic(float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const float p = 0.3f;
  return std::pow(2.0f, -10 * t) * std::sin((t - p / 4) * (2 * 3.14159265f) / p) + 1;
}

}  // namespace

const std::vector<DotLineGameView::ColorPair>& DotLineGameView::ColorPairs() {
  static const std::vector<ColorPair> pairs{
      {engine::Color::FromBytes(64, 156, 255), engine::Color::FromBytes(166, 206, 255)},
      {engine::Color::FromBytes(255, 122, 89), engine::Color::FromBytes(255, 196, 178)},
      {engine::Color::FromBytes(76, 196, 120), engine::Color::FromBytes(172, 230, 192)},
      {engine::Color::FromBytes(170, 110, 230), engine::Color::FromBytes(215, 186, 245)},
  };
  return pairs;
}

void DotLineGameView::OnStart() {
  Board().pickColorPairs = [] {
    static unsigned seed = 1;
    seed = seed * 1103515245u + 12345u;
    const int first = static_cast<int>((seed >> 16) % 4);
    return std::array<int, 2>{first, (first + 1 + static_cast<int>((seed >> 8) % 3)) % 4};
  };
  Board().events.sound = [](const std::string& sound) {
    if (sound == "weave_dot") AudioManager::PlayOneShot(AudioId::weave_dot);
    if (sound == "weave_exchange") AudioManager::PlayOneShot(AudioId::weave_exchange);
  };
  Layout();
}

void DotLineGameView::Layout() {
  engine::WorldCamera* camera = engine::WorldCamera::Main();
  const engine::Vector2 screen = engine::WorldCamera::ScreenSize();
  if (camera == nullptr || screen.x <= 0 || screen.y <= 0) return;
  const float halfWidth = camera->halfViewHeight * screen.x / screen.y;
  const engine::Vector3 centre = object().transform().position();
  layout.Layout(screen.x, screen.y, halfWidth, {centre.x, centre.y});
  // The target figure: a third of the board's width, its square above the board's.
  topLayout = layout;
  topLayout.squarePercentOfScreen = layout.squarePercentOfScreen * 0.26f;
  topLayout.Layout(screen.x, screen.y, halfWidth, {centre.x, 0});
  const float topY = centre.y + layout.squareRect.height / 2 + topLayout.squareRect.height / 2 + gameSapce;
  topLayout.Layout(screen.x, screen.y, halfWidth, {centre.x, topY});
  touch = std::make_unique<DotLine::DotLineTouchHandler>(Board(), layout);
  for (int i = 0; i < layout.cellSize * layout.cellSize; ++i) {
    const DotLine::Vec2 p = layout.positions[static_cast<std::size_t>(i)];
    for (int kind = 0; kind < 2; ++kind) {
      engine::Object* o = engine::Object::Create(kind == 0 ? "GridDot" : "Dot", &object());
      o->transform().SetPosition(V3(p));
      auto* s = o->AddComponent<engine::WorldSprite>();
      s->sprite = "Circle";
      const float size = kind == 0 ? layout.dotItemWidth * 0.45f : layout.dotItemWidth;
      const float natural = s->spriteSize().x > 0 ? s->spriteSize().x : 1.0f;
      o->transform().SetLocalScale({size / natural, size / natural, 1});
      s->color = kind == 0 ? engine::Color::FromBytes(196, 200, 210) : engine::Color::White();
      s->sortingOrder = kind == 0 ? 1 : 20;
      (kind == 0 ? gridDots : dots).push_back(s);
    }
  }
  laidOut = true;
}

engine::Vector2 DotLineGameView::DotScreenPoint(const DotLine::Point& p) const {
  engine::WorldCamera* camera = engine::WorldCamera::Main();
  if (camera == nullptr || !laidOut) return {};
  const engine::Vector3 s = camera->WorldToScreen(V3(layout.GetDotPosition(p)));
  return {s.x, s.y};
}

engine::WorldLine* DotLineGameView::Line(std::size_t index) {
  while (linePool.size() <= index) {
    engine::Object* o = engine::Object::Create("Line", &object());
    auto* line = o->AddComponent<engine::WorldLine>();
    line->SetPointCount(2);
    linePool.push_back(line);
  }
  linePool[index]->object().SetActive(true);
  return linePool[index];
}

engine::Color DotLineGameView::LineColor(const DotLine::BoardLine& line) const {
  const ColorPair& pair = ColorPairs()[static_cast<std::size_t>(line.colorPair) % ColorPairs().size()];
  return line.isLineActive ? pair.mainColor : pair.mirrorColor;
}

void DotLineGameView::OnUpdate() {
  if (!laidOut) Layout();
  if (!laidOut) return;
  if (!PlaysRules() || game.IsGameOn()) {
    const engine::Input& input = engine::Input::Instance();
    engine::WorldCamera* camera = engine::WorldCamera::Main();
    const engine::Vector3 w = camera->ScreenToWorld(input.PointerPosition());
    DotLine::PointerFrame frame;
    frame.pressed = input.WasButtonPressed(engine::MouseButton::Left);
    frame.released = input.WasButtonReleased(engine::MouseButton::Left);
    frame.down = input.IsButtonHeld(engine::MouseButton::Left) && !frame.released;
    frame.world = {w.x, w.y};
    frame.time = engine::Time::time();
    touch->Frame(frame);
  }
  if (auto b = touch->TakeBounce()) {
    bounce = b;
    bounceStart = engine::Time::time();
  }
  Draw();
}

void DotLineGameView::Draw() {
  linesUsed = 0;
  DotLine::DotLineBoard& shown = Board();
  const DotLine::LinePtr dragged = shown.IsTouchingLine() ? shown.MainDrawer().currentLine : nullptr;
  const float elapsed = bounce ? engine::Time::time() - bounceStart : 0;
  if (bounce && elapsed >= 1.0f) {
    bounce.reset();
    if (PlaysRules()) game.OnLineBounceEnd();
  }
  const DotLine::LinePtr bouncing = bounce ? shown.MainDrawer().currentLine : nullptr;
  auto segment = [&](DotLine::Vec2 a, DotLine::Vec2 b, engine::Color c, float width, int order) {
    engine::WorldLine* line = Line(linesUsed++);
    line->SetPointCount(2);
    line->SetPoint(0, V3(a));
    line->SetPoint(1, V3(b));
    line->SetColor(c);
    line->SetWidth(width);
    line->sortingOrder = order;
  };
  for (const DotLine::LinePtr& line : shown.Lines()) {
    if (line == dragged || line == bouncing) continue;
    segment(layout.GetDotPosition(line->startPoint), layout.GetDotPosition(line->endPoint), LineColor(*line), layout.lineWidth,
            line->isLineActive ? 10 : 5);
  }
  const ColorPair& current = ColorPairs()[static_cast<std::size_t>(shown.currentColorPair()) % ColorPairs().size()];
  if (dragged && touch->Arms().shown) {
    segment(touch->Arms().start, touch->Arms().tip, current.mainColor, layout.lineWidth, 12);
    segment(touch->Arms().end, touch->Arms().tip, current.mainColor, layout.lineWidth, 12);
  }
  if (bounce && bouncing) {
    // The bent line swings back to the straight one: a quadratic curve through a control point
    // eased from the release point to the nearest point of the line.
    const float t = OutElastic(elapsed);
    const DotLine::Vec2 c{bounce->from.x + (bounce->target.x - bounce->from.x) * t,
                          bounce->from.y + (bounce->target.y - bounce->from.y) * t};
    engine::WorldLine* curve = Line(linesUsed++);
    std::vector<engine::Vector3> points;
    for (int i = 0; i < 15; ++i) {
      const float u = static_cast<float>(i) / 14;
      const float a = (1 - u) * (1 - u), b = 2 * (1 - u) * u, d = u * u;
      points.emplace_back(a * bounce->start.x + b * c.x + d * bounce->end.x, a * bounce->start.y + b * c.y + d * bounce->end.y, 0);
    }
    curve->SetPoints(points);
    curve->SetColor(LineColor(*bouncing));
    curve->SetWidth(layout.lineWidth);
    curve->sortingOrder = 12;
  }
  for (const DotLine::Vec2& x : touch->Crosses()) {
    const float r = layout.dotItemWidth * 0.3f;
    segment({x.x - r, x.y - r}, {x.x + r, x.y + r}, engine::Color::FromBytes(230, 60, 60), layout.lineWidth * 0.6f, 30);
    segment({x.x - r, x.y + r}, {x.x + r, x.y - r}, engine::Color::FromBytes(230, 60, 60), layout.lineWidth * 0.6f, 30);
  }
  const DotLine::HintDisplay& hint = game.Hint();
  if (hint.shown && !hint.doubleTap) {
    const DotLine::Vec2 a = layout.GetDotPosition(hint.line.start), b = layout.GetDotPosition(hint.line.end);
    const DotLine::Vec2 from{(a.x + b.x) / 2, (a.y + b.y) / 2};
    const DotLine::Vec2 to = layout.GetDotPosition(hint.to);
    const engine::Color arrow = engine::Color::FromBytes(250, 190, 40);
    segment(from, to, arrow, layout.lineWidth * 0.7f, 40);
    const float dx = to.x - from.x, dy = to.y - from.y, len = std::hypot(dx, dy);
    if (len > 0) {
      const float ux = dx / len, uy = dy / len, h = layout.dotItemWidth * 0.6f;
      segment(to, {to.x - h * (ux - uy * 0.6f), to.y - h * (uy + ux * 0.6f)}, arrow, layout.lineWidth * 0.7f, 40);
      segment(to, {to.x - h * (ux + uy * 0.6f), to.y - h * (uy - ux * 0.6f)}, arrow, layout.lineWidth * 0.7f, 40);
    }
  }
  // The target figure.
  for (const DotLine::PointPair& pair : DotLine::DecodeLines(graphKeys, layout.cellSize)) {
    segment(topLayout.GetDotPosition(pair.start), topLayout.GetDotPosition(pair.end), engine::Color::FromBytes(70, 76, 92),
            topLayout.lineWidth * 1.4f, 10);
  }
  for (std::size_t i = linesUsed; i < linePool.size(); ++i) linePool[i]->object().SetActive(false);
  if (guideText) {
    const auto& key = game.GuideText();
    guideText->object().SetActive(key.has_value());
    if (key) guideText->text = LocalizeUtil::GetString(*key);
  }
  for (int x = 0; x < layout.cellSize; ++x) {
    for (int y = 0; y < layout.cellSize; ++y) {
      const DotLine::DotState& state = shown.GetDot(DotLine::Point(x, y));
      engine::WorldSprite* dot = dots[static_cast<std::size_t>(x * layout.cellSize + y)];
      const ColorPair& pair = ColorPairs()[static_cast<std::size_t>(state.colorPair) % ColorPairs().size()];
      dot->object().SetActive(state.hasLine);
      dot->color = state.mirrorColor ? pair.mirrorColor : pair.mainColor;
      const bool focused = shown.MainDrawer().focusedPoint == DotLine::Point(x, y);
      const float size = layout.dotItemWidth * (focused ? 1.4f : 1.0f);
      const float natural = dot->spriteSize().x > 0 ? dot->spriteSize().x : 1.0f;
      dot->object().transform().SetLocalScale({size / natural, size / natural, 1});
      if (focused) {
        dot->object().SetActive(true);
        dot->color = current.mainColor;
      }
    }
  }
}
