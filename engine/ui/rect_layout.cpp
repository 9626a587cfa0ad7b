#include "engine/ui/rect_layout.h"

#include <unordered_map>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"

namespace engine {

namespace {

// What the placement code last wrote into a transform, to tell a move made through the
// transform (taken over into the anchored position) from a change of the rect data (which
// moves the transform).
struct SyncState {
  std::shared_ptr<const LifeToken> token;
  Vector2 written;
  RectData data;
};

class SyncTable {
 public:
  SyncState* Find(const RectTransform& rt) {
    auto it = states_.find(&rt);
    if (it == states_.end()) return nullptr;
    // A transform freed and another one made at the same address is a fresh one.
    if (it->second.token != rt.lifeToken()) {
      states_.erase(it);
      return nullptr;
    }
    return &it->second;
  }
  SyncState& Insert(const RectTransform& rt) {
    if (++insertions_ % 1024 == 0) Prune();
    SyncState& s = states_[&rt];
    s.token = rt.lifeToken();
    return s;
  }

 private:
  void Prune() {
    std::erase_if(states_, [](const auto& entry) { return !entry.second.token->alive; });
  }
  std::unordered_map<const RectTransform*, SyncState> states_;
  std::uint64_t insertions_ = 0;
};

SyncTable& Table() {
  static SyncTable table;
  return table;
}

RectTransform* ParentRectTransform(const RectTransform& rt) {
  Object* parent = rt.object().parent();
  return parent ? parent->rectTransform() : nullptr;
}

// A root canvas is placed by the UI system, not by its rect data.
bool IsPlacedByCanvas(const RectTransform& rt) {
  const Canvas* canvas = rt.object().GetComponent<Canvas>();
  return canvas != nullptr && canvas->enabled() && const_cast<Canvas*>(canvas)->isRootCanvas();
}

void SyncOne(RectTransform& rt, const UiRect& parentRect) {
  const Vector3 local = rt.localPosition();
  const Vector2 at{local.x, local.y};
  const RectData& data = rt.data();
  const Vector2 expected = PivotPosition(data, parentRect);
  SyncState* state = Table().Find(rt);
  bool movedByTransform = false;
  if (state == nullptr) {
    // A fresh object placed through its transform (a builder's Position) keeps that place.
    movedByTransform = !(at == Vector2{0, 0}) && !(at == expected);
  } else {
    movedByTransform = !(at == state->written) && data == state->data;
  }
  if (movedByTransform) {
    rt.SetAnchoredPosition(AnchoredPositionFor(data, parentRect, at));
  } else if (!(at == expected)) {
    rt.SetLocalPosition({expected.x, expected.y, local.z});
  }
  SyncState& s = state ? *state : Table().Insert(rt);
  const Vector3 now = rt.localPosition();
  s.written = {now.x, now.y};
  s.data = rt.data();
}

}  // namespace

UiRect ParentRect(RectTransform& rt) {
  RectTransform* parent = ParentRectTransform(rt);
  return parent ? GetRect(*parent) : UiRect{};
}

UiRect GetRect(RectTransform& rt) { return LocalRect(rt.data(), ParentRect(rt)); }

void SyncPlacement(RectTransform& rt) {
  // Top-down: every parent's rectangle and place is settled before its child's.
  std::vector<RectTransform*> chain;
  for (RectTransform* t = &rt; t != nullptr; t = ParentRectTransform(*t)) chain.push_back(t);
  UiRect parentRect{};
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    RectTransform& t = **it;
    if (IsPlacedByCanvas(t)) {
      if (UiSystem* ui = UiSystem::Current()) ui->PlaceRootCanvas(*t.object().GetComponent<Canvas>());
    } else {
      SyncOne(t, parentRect);
    }
    parentRect = LocalRect(t.data(), parentRect);
  }
}

void SyncPlacementIn(RectTransform& rt, const UiRect& parentRect) { SyncOne(rt, parentRect); }

void SetSizeWithCurrentAnchors(RectTransform& rt, RectAxis axis, float size) {
  RectData data = rt.data();
  SetSizeWithCurrentAnchors(data, axis, size, ParentRect(rt));
  rt.SetSizeDelta(data.sizeDelta);
}

void SetWidth(RectTransform& rt, float width) {
  SetSizeWithCurrentAnchors(rt, RectAxis::Horizontal, width);
}

void SetHeight(RectTransform& rt, float height) {
  SetSizeWithCurrentAnchors(rt, RectAxis::Vertical, height);
}

std::array<Vector3, 4> GetWorldCorners(RectTransform& rt) {
  SyncPlacement(rt);
  const UiRect r = GetRect(rt);
  const Matrix4x4 m = rt.localToWorldMatrix();
  return {m.MultiplyPoint({r.xMin(), r.yMin(), 0}), m.MultiplyPoint({r.xMin(), r.yMax(), 0}),
          m.MultiplyPoint({r.xMax(), r.yMax(), 0}), m.MultiplyPoint({r.xMax(), r.yMin(), 0})};
}

Affine2 LocalToScreen(RectTransform& rt) {
  SyncPlacement(rt);
  const Matrix4x4 m = rt.localToWorldMatrix();
  Canvas* canvas = CanvasOf(rt.object());
  CanvasCamera* camera = canvas ? canvas->cameraInUse() : nullptr;
  auto toScreen = [&](Vector3 local) {
    const Vector3 world = m.MultiplyPoint(local);
    return camera ? camera->WorldToScreen(world) : Vector2{world.x, world.y};
  };
  // Every map on the way is affine in x and y (orthographic cameras), so three points
  // determine it.
  const Vector2 o = toScreen({0, 0, 0});
  const Vector2 ex = toScreen({1, 0, 0});
  const Vector2 ey = toScreen({0, 1, 0});
  Affine2 a;
  a.a = ex.x - o.x;
  a.b = ex.y - o.y;
  a.c = ey.x - o.x;
  a.d = ey.y - o.y;
  a.tx = o.x;
  a.ty = o.y;
  return a;
}

std::array<Vector2, 4> GetScreenCorners(RectTransform& rt) {
  const Affine2 m = LocalToScreen(rt);
  std::array<Vector2, 4> out;
  Corners(GetRect(rt), m, out.data());
  return out;
}

Vector2 ScreenCenter(RectTransform& rt) { return LocalToScreen(rt).Apply(GetRect(rt).center()); }

std::optional<Vector2> ScreenPointToLocalPoint(RectTransform& rt, Vector2 screen) {
  Affine2 inverse;
  if (!LocalToScreen(rt).Inverse(inverse)) return std::nullopt;
  return inverse.Apply(screen);
}

bool RectangleContainsScreenPoint(RectTransform& rt, Vector2 screen) {
  const std::optional<Vector2> local = ScreenPointToLocalPoint(rt, screen);
  return local && GetRect(rt).Contains(*local);
}

Canvas* CanvasOf(const Object& object) {
  for (const Object* o = &object; o != nullptr; o = o->parent()) {
    if (Canvas* c = o->GetComponent<Canvas>(); c != nullptr && c->enabled()) return c;
  }
  return nullptr;
}

}  // namespace engine
