/*
 * Paints the game's pictures and builds the tiles that show them. RegisterPictures puts a paint
 * function for each picture into the sprite registry under a name, and a tile only stores such
 * names in its sprites. A tile is one object with its own picture and four child layers for lock,
 * track, hint and hole, which its methods switch on, off or over to another picture. The start and
 * end tiles get their colour first and are then closed to later colour changes.
 */
#include "games/gridlogic/unrollball/unrollball_square_item.h"

#include <array>

#include "engine/core/object.h"
#include "engine/motion/tweens.h"
#include "engine/render/sprites.h"
#include "engine/world/renderers.h"

namespace UnrollBall {

namespace {

using engine::Color;
using engine::PictureCanvas;
using engine::Point2;

// The pictures are drawn at 100 x 100 design pixels: one world unit at scale 1.
constexpr int kDesign = 100;
const Color kTrack = Color::FromBytes(92, 74, 60);
const Color kTrackEdge = Color::FromBytes(70, 56, 46);
constexpr float kBand = 0.24f;  // the track's width, in tiles

// Indexed by the tile type's number, so the order must follow the enum. The first two entries are
// empty strings, and an empty name means that no track is drawn.
const std::array<const char*, kTileTypeCount> kTrackSprites = {
    "",                             // empty
    "",                             // PlaceHolder
    "UnrollBall_CircleLeftTop",     "UnrollBall_CircleLeftBottom", "UnrollBall_CircleRightTop",
    "UnrollBall_CircleRightBottom", "UnrollBall_RayLeft",          "UnrollBall_RayRight",
    "UnrollBall_RayTop",            "UnrollBall_RayBottom",        "UnrollBall_LineVertical",
    "UnrollBall_LineHorizontal",
};

// The track of a tile type, in `colour`, `band` tiles wide.
void PaintTrack(PictureCanvas& c, int type, Color colour, float band) {
  // Sizes follow the canvas unit, with y growing downwards. For a unit of 100 and a band of 0.24,
  // t is 24 and h is 50.
  const float u = c.Unit();
  const float t = u * band;
  const float h = u / 2;
  switch (static_cast<UnrollBallTileType>(type)) {
    case UnrollBallTileType::LineHorizontal: c.FillRect({0, h - t / 2, u, t}, colour); break;
    case UnrollBallTileType::LineVertical: c.FillRect({h - t / 2, 0, t, u}, colour); break;
    // A curve is a quarter circle around a tile corner with a radius of half a tile, so it ends at
    // the middles of two edges. With a unit of 100, CircleLeftTop runs from (50, 0) to (0, 50) and
    // meets the straight pieces of the neighbouring tiles.
    case UnrollBallTileType::CircleLeftTop: c.Arc({0, 0}, h, t, 0, 90, colour); break;
    case UnrollBallTileType::CircleLeftBottom: c.Arc({0, u}, h, t, 270, 90, colour); break;
    case UnrollBallTileType::CircleRightTop: c.Arc({u, 0}, h, t, 90, 90, colour); break;
    case UnrollBallTileType::CircleRightBottom: c.Arc({u, u}, h, t, 180, 90, colour); break;
    case UnrollBallTileType::RayLeft: c.FillRect({0, h - t / 2, h, t}, colour); break;
    case UnrollBallTileType::RayRight: c.FillRect({h, h - t / 2, h, t}, colour); break;
    case UnrollBallTileType::RayTop: c.FillRect({h - t / 2, 0, t, h}, colour); break;
    case UnrollBallTileType::RayBottom: c.FillRect({h - t / 2, h, t, h}, colour); break;
    default: return;
  }
  // A ray covers only half the tile, so a disc at the centre rounds off its inner end. It is wider
  // than the track: 0.95 of t as radius against half of t.
  if (IsRay(type)) c.FillCircle(c.Center(), t * 0.95f, colour);
}

void Add(const std::string& name, std::function<void(PictureCanvas&)> paint) {
  engine::SpriteInfo info;
  info.width = info.height = kDesign;
  info.paint = std::move(paint);
  engine::SpriteRegistry::Instance().Register(name, std::move(info));
}

}  // namespace

// A value outside the tile range gives an empty name instead of reading past the table.
std::string ItemSpriteHelper::GetSprite(UnrollBallTileType type) {
  const int v = static_cast<int>(type);
  return IsTileValue(v) ? kTrackSprites[static_cast<std::size_t>(v)] : "";
}

// An empty name is passed on unchanged; with the prefix it would look like a real picture and
// callers could not tell that there is none.
std::string ItemHintSprites::GetSprite(UnrollBallTileType type) {
  const std::string item = ItemSpriteHelper::GetSprite(type);
  return item.empty() ? item : "UnrollBall_Hint/" + item;
}

void RegisterPictures() {
  // Painted white so that the sprite's colour decides the shade; one picture serves normal,
  // locked, start and end tiles.
  Add(kTileSprite, [](PictureCanvas& c) {
    const float u = c.Unit();
    c.FillRoundedRect({u * 0.02f, u * 0.02f, u * 0.96f, u * 0.96f}, u * 0.14f, Color::White());
  });
  Add(kBoardSprite, [](PictureCanvas& c) {
    const float u = c.Unit();
    c.FillRoundedRect(c.Bounds(), u * 0.16f, Color::White());
  });
  // Starts at 2 because the entries before it have no name to register.
  for (int type = 2; type < kTileTypeCount; ++type) {
    // The type is captured by value, since the registry keeps the function after the loop variable
    // is gone.
    Add(kTrackSprites[static_cast<std::size_t>(type)], [type](PictureCanvas& c) {
      // The edge goes first and wider, 0.30 against 0.24 of a tile, so the track painted over it
      // leaves a rim of 0.03 on each side. In the other order the edge would cover the track.
      PaintTrack(c, type, kTrackEdge, kBand + 0.06f);
      PaintTrack(c, type, kTrack, kBand);
    });
    // The hint: the track's outline, wide and light, over an emptied tile.
    Add(std::string("UnrollBall_Hint/") + kTrackSprites[static_cast<std::size_t>(type)], [type](PictureCanvas& c) {
      PaintTrack(c, type, Color::White(), kBand + 0.1f);
      PaintTrack(c, type, Color{1, 1, 1, 0.35f}, kBand - 0.04f);
    });
  }
  // A padlock in the tile's top-right corner.
  Add(kLockSprite, [](PictureCanvas& c) {
    const float u = c.Unit();
    const Color ink = Color::FromBytes(110, 100, 92);
    c.Ring({u * 0.78f, u * 0.2f}, u * 0.075f, u * 0.035f, ink);
    c.FillRoundedRect({u * 0.67f, u * 0.2f, u * 0.22f, u * 0.16f}, u * 0.03f, ink);
  });
  // The start's and the end's mark in the same corner: a pin.
  Add(kStartLockSprite, [](PictureCanvas& c) {
    const float u = c.Unit();
    const Color ink = Color::FromBytes(255, 255, 255, 220);
    c.FillCircle({u * 0.8f, u * 0.2f}, u * 0.07f, ink);
  });
  Add(kHoleSprite, [](PictureCanvas& c) {
    const float u = c.Unit();
    c.FillCircle(c.Center(), u * 0.27f, Color::FromBytes(40, 34, 30));
    c.Ring(c.Center(), u * 0.27f, u * 0.04f, Color::FromBytes(70, 110, 80));
  });
  Add(kBallSprite, [](PictureCanvas& c) {
    const float u = c.Unit();
    c.FillCircle(c.Center(), u * 0.22f, Color::FromBytes(60, 60, 70));
    // Slightly smaller than the dark disc beneath it, which leaves a thin rim of 0.02 of a tile.
    c.FillCircle(c.Center(), u * 0.2f, Color::FromBytes(220, 70, 70));
    c.FillCircle({u * 0.45f, u * 0.44f}, u * 0.06f, Color::FromBytes(255, 200, 200));
  });
}

namespace {

engine::WorldSprite* Layer(engine::Object* parent, const char* name, int order, bool active) {
  engine::Object* o = engine::Object::Create(name, parent);
  auto* s = o->AddComponent<engine::WorldSprite>();
  s->sortingOrder = order;
  o->SetActive(active);
  return s;
}

}  // namespace

// The layers stack upwards from sortingOrder: with the default 10 the lock is at 11, the line at
// 12, the hint at 13 and the hole at 14. All four children start inactive.
SquareItem* SquareItem::Create(engine::Object* parent, engine::Vector3 position, float scale, int sortingOrder) {
  engine::Object* o = engine::Object::Create("SquareItem", parent);
  o->transform().SetPosition(position);
  o->transform().SetLocalScale({scale, scale, 1});
  auto* item = o->AddComponent<SquareItem>();
  item->sprite = o->AddComponent<engine::WorldSprite>();
  item->sprite->sprite = kTileSprite;
  item->sprite->sortingOrder = sortingOrder;
  item->lockObj = Layer(o, "lock", sortingOrder + 1, false);
  item->lockObj->sprite = kLockSprite;
  item->lineObj = Layer(o, "line", sortingOrder + 2, false);
  item->hintObj = Layer(o, "hint", sortingOrder + 3, false);
  item->holeObj = Layer(o, "hole", sortingOrder + 4, false);
  item->holeObj->sprite = kHoleSprite;
  item->SetColor(item->normalColor);
  // SetColor has just raised this flag. Lowering it again lets OnStart apply normalColor as it
  // stands by then, unless a colour has been set in the meantime.
  item->itemColorExist = false;
  return item;
}

void SquareItem::OnStart() {
  if (!itemColorExist) SetColor(normalColor);
}

// The type is recorded even when there is no line layer. A type without a picture, such as
// PlaceHolder, hides the layer instead of leaving the old track on show.
void SquareItem::SetItemType(UnrollBallTileType type) {
  itemType = type;
  if (lineObj == nullptr) return;
  const std::string picture = ItemSpriteHelper::GetSprite(type);
  lineObj->object().SetActive(!picture.empty());
  lineObj->sprite = picture;
}

// Ignored without notice once the colour is locked, which is how start and end tiles keep theirs
// through later calls.
void SquareItem::SetColor(engine::Color colour) {
  if (isItemColorLocked || sprite == nullptr) return;
  sprite->color = colour;
  itemColorExist = true;
}

// On a start or end tile only the mark changes: SetColor refuses the lock colour, so after
// SetupStart a call with true shows the pin and keeps startColor.
void SquareItem::EnableLock(bool enable) {
  if (lockObj != nullptr) lockObj->object().SetActive(enable);
  SetColor(enable ? lockColor : normalColor);
}

// Swaps the picture only; the mark stays hidden until EnableLock(true) activates the layer.
void SquareItem::EnableLockForStart() {
  if (lockObj != nullptr) lockObj->sprite = startLockSprite;
}

void SquareItem::EnableHole() {
  if (holeObj != nullptr) holeObj->object().SetActive(true);
}

// Disables the tile's sprite component, not its object, because the hint layer is a child of that
// object and would vanish with it. No method of the tile enables that sprite again.
void SquareItem::ShowHint(UnrollBallTileType type) {
  if (sprite != nullptr) sprite->SetEnabled(false);
  if (lineObj != nullptr) lineObj->object().SetActive(false);
  if (hintObj == nullptr) return;
  hintObj->sprite = ItemHintSprites::GetSprite(type);
  // Set before the animation starts, so that each hint begins at hintColor's own alpha and not
  // where an earlier fade left it.
  hintObj->color = hintColor;
  hintObj->object().SetActive(true);
  StartHintAnim();
}

void SquareItem::StartHintAnim() {
  if (hintObj == nullptr) return;
  // A second call would otherwise leave two tweens writing the same alpha.
  hintTween_.Kill();
  auto h = hintObj->HandleAs<engine::WorldSprite>();
  // Fades the alpha to 0.1 in 0.7 s and back again without end. The getter, the setter and the
  // target test go through the handle, because the sprite may be destroyed while the tween is
  // alive.
  hintTween_ = engine::TweenFloat([h] { return h.Get() ? h.Get()->color.a : 0.0f; },
                                  [h](float a) {
                                    if (auto* s = h.Get()) s->color.a = a;
                                  },
                                  0.1f, 0.7f)
                   .WithEase(engine::Ease::Linear)
                   .Loops(-1, engine::LoopMode::Yoyo)
                   .Target([h] { return h.Get() != nullptr; });
}

void SquareItem::SetupStart(SquareItem* item) {
  if (!item) return;
  item->SetColor(item->startColor);
  // Has to follow SetColor, which does nothing once this is true.
  item->isItemColorLocked = true;
  item->EnableLockForStart();
}

// Like SetupStart, with the hole added; the end tile carries the same mark as the start.
void SquareItem::SetupEnd(SquareItem* item) {
  if (!item) return;
  item->SetColor(item->endColor);
  item->isItemColorLocked = true;
  item->EnableLockForStart();
  item->EnableHole();
}

}  // namespace UnrollBall
