/*
 * Places root canvases on the screen, settles their layouts, then draws and hit-tests the widgets.
 * The layout hook runs SettleLayout, which sizes each root canvas before walking its tree; the
 * draw hook runs Draw if a target is set. Draw and CollectHits share the canvas order, camera
 * mapping and WalkCanvas, so what is hit follows what is drawn. A canvas that overrides sorting is
 * left out of its parent's walk and gets a walk of its own.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <optional>
#include <tuple>

#include "engine/base/log.h"
#include "engine/core/guard.h"
#include "engine/core/layers.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/input/input_driver.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/ui_component.h"

namespace engine {

namespace {

// In creation order, so Current takes the back and falls back to an older system when the newest
// is destroyed.
std::vector<UiSystem*>& LiveSystems() {
  static std::vector<UiSystem*> systems;
  return systems;
}

// The x-y part of a placement matrix: canvases are flat and cameras orthographic, so that is
// all that reaches the screen.
Affine2 Project(const Matrix4x4& m) {
  Affine2 a;
  // Matrix column 0 becomes (a, b), the image of the x axis; column 1 becomes (c, d), that of the
  // y axis; column 3 is the translation.
  a.a = m(0, 0);
  a.b = m(1, 0);
  a.c = m(0, 1);
  a.d = m(1, 1);
  a.tx = m(0, 3);
  a.ty = m(1, 3);
  return a;
}

// Samples the camera at the origin and at one unit along x and y, which is enough to fix an affine
// map. Without a camera, world units already are pixels.
Affine2 CameraAffine(const CanvasCamera* camera) {
  if (camera == nullptr) return Affine2::Identity();
  return Affine2::FromPoints(camera->WorldToScreen({0, 0, 0}), camera->WorldToScreen({1, 0, 0}),
                             camera->WorldToScreen({0, 1, 0}));
}

// The search climbs through the ancestors, so a nested sorting canvas can be hit through a tester
// on its root.
bool HasHitTester(const Canvas& canvas) {
  for (const Object* o = &canvas.object(); o != nullptr; o = o->parent()) {
    if (const CanvasHitTester* r = o->GetComponent<CanvasHitTester>(); r && r->enabled()) return true;
  }
  return false;
}

// Sibling indices from the root down: the hierarchy order of two objects compares as these.
std::vector<int> HierarchyPath(const Object& object) {
  // A child's path extends its parent's, so {2, 0} sorts after {2} and before {3}: parents come
  // before their children, and earlier siblings before later ones.
  std::vector<int> path;
  for (const Object* o = &object; o != nullptr; o = o->parent()) path.push_back(o->siblingIndex());
  std::reverse(path.begin(), path.end());
  return path;
}

// The render mode and camera come from the root, the sorting layer and order from the canvas
// itself. A camera depth of 3 with layer rank 2 gives 1000 + 3 * 100 + 2 = 1302; ranks must stay
// below 100 to keep neighbouring depths apart.
SortKey KeyFor(Canvas& canvas) {
  Canvas* root = canvas.rootCanvas();
  const int rank = SortingLayers::Rank(canvas.sortingLayerName);
  if (root->renderMode == RenderMode::ScreenSpaceOverlay) {
    return {UiSystem::kOverlayLayerBase + rank, canvas.sortingOrder};
  }
  const CanvasCamera* camera = root->worldCamera().get();
  const int depth = camera ? static_cast<int>(std::lround(camera->Depth())) : 0;
  return {UiSystem::kCameraLayerBase + depth * 100 + rank, canvas.sortingOrder};
}

// One step of the walk down a canvas tree.
struct Node {
  Object* object;
  const UiParts* parts;
  UiRect rect;      // own local rect
  Affine2 toScreen;
  GroupState group;
};

// Walks the tree of a sorting canvas in hierarchy order, skipping inactive and culled
// subtrees and nested canvases that sort on their own. `enter(node)` returns false to skip
// the node's subtree; `leave(node)` follows its subtree. The components of each object are
// sorted once per visit, into storage kept per depth (siblings share their level's) so a
// walk allocates little.
template <class Enter, class Leave>
void WalkCanvas(Canvas& sorting, const Affine2& camera, Enter&& enter, Leave&& leave) {
  struct Walker {
    std::uint32_t drawnLayers;
    const Affine2& camera;
    Enter& enter;
    Leave& leave;
    // A deque: growing it for deeper levels keeps the parts of the levels above in place.
    std::deque<UiParts>& parts;
    // `group` is passed by value, so what one subtree's canvas groups change does not reach its
    // siblings.
    void Visit(Object& o, const UiRect& parentRect, GroupState group, size_t depth) {
      if (o.IsDestroyPending()) return;
      if (depth >= parts.size()) parts.resize(depth + 1);
      UiParts& p = parts[depth];
      p.Scan(o);
      // The starting canvas may itself override sorting, hence the depth test; without it such a
      // canvas would skip its own walk.
      if (depth > 0 && p.canvas != nullptr && p.canvas->overrideSorting) return;
      if ((drawnLayers & Layers::Mask(o.layer())) == 0) return;
      for (CanvasGroup* g : p.groups) {
        // Drops what was inherited before this group's own values apply. Otherwise alphas
        // multiply, so 0.5 inside 0.5 gives 0.25, and one false flag switches the whole subtree
        // off.
        if (g->ignoreOuterGroups) group = GroupState{};
        group.alpha *= g->alpha;
        group.interactable = group.interactable && g->interactable;
        group.blocksRaycasts = group.blocksRaycasts && g->blocksRaycasts;
      }
      // Kept by the transform between frames; rebuilt only below a change.
      const Matrix4x4 world = o.transform().localToWorldMatrix();
      const UiRect rect = p.rect ? LocalRect(p.rect->data(), parentRect) : UiRect{};
      Node node{&o, &p, rect, camera * Project(world), group};
      // A refused subtree gets no `leave` call, so an `enter` that opens something must not return
      // false afterwards.
      if (!enter(node)) return;
      const int n = o.childCount();
      for (int i = 0; i < n; ++i) {
        Object* child = o.GetChild(i);
        // The walk only goes down active objects, so the child's own flag is enough.
        if (child != nullptr && child->IsActiveSelf()) Visit(*child, rect, group, depth + 1);
      }
      leave(node);
    }
  };
  // Shared by the walks on this thread: a walk started from inside `enter` or `leave` would
  // overwrite the parts the outer one still uses.
  static thread_local std::deque<UiParts> storage;
  Object& start = sorting.object();
  if (!start.IsActiveInHierarchy()) return;
  Walker w{sorting.CullingMaskInUse(), camera, enter, leave, storage};
  // A nested canvas starts below its ancestors, so the state of their canvas groups has to be
  // gathered here.
  const GroupState group = start.parent() ? CanvasGroupStateOf(*start.parent()) : GroupState{};
  RectTransform* rt = start.rectTransform();
  const UiRect parentRect = rt ? ParentRect(*rt) : UiRect{};
  w.Visit(start, parentRect, group, 0);
}

// Works from the top down: an object's layout groups run before its children's rectangles are
// computed, so the children are resolved from whatever those groups wrote. The single `parts`
// serves the whole recursion because its list is finished with before the first child scans into
// it.
void SettleTree(Object& o, const UiRect& parentRect, UiParts& parts) {
  RectTransform* rt = o.rectTransform();
  UiRect rect = parentRect;
  if (rt != nullptr) {
    rect = LocalRect(rt->data(), parentRect);
    parts.Scan(o);
    for (LayoutGroup* g : parts.layoutGroups) {
      Guarded("LayoutGroup.SetLayout", [&] { g->SetLayout(); });
    }
  }
  const int n = o.childCount();
  for (int i = 0; i < n; ++i) {
    Object* child = o.GetChild(i);
    if (child != nullptr && child->IsActiveSelf() && !child->IsDestroyPending()) {
      SettleTree(*child, rt ? rect : UiRect{}, parts);
    }
  }
}

}  // namespace

UiSystem::UiSystem(Runtime& runtime, Vector2 screenSize) : runtime_(&runtime), screen_(screenSize) {
  layoutHook_ = runtime.AddHook(FramePhase::Layout, "UiSystem.SettleLayout", [this] { SettleLayout(); });
  drawHook_ = runtime.AddHook(FramePhase::Draw, "UiSystem.Draw", [this] {
    // Tested on each frame, so the target may be set or cleared after the hook is installed.
    if (target_ != nullptr) Draw(*target_);
  });
  EventSystem::AddHitSource(this);
  // The locator captures nothing, so it holds no pointer to this system. It answers only for
  // objects with a rectangle under a canvas.
  InputDriver::SetLocator("ui", [](Object& o) -> std::optional<Vector2> {
    RectTransform* rt = o.rectTransform();
    if (rt == nullptr || CanvasOf(o) == nullptr) return std::nullopt;
    return ScreenCenter(*rt);
  });
  LiveSystems().push_back(this);
}

UiSystem::~UiSystem() {
  EventSystem::RemoveHitSource(this);
  // The runtime may already be gone; comparing the pointers first avoids calling into one that is
  // no longer current.
  if (Runtime::Current() == runtime_) {
    runtime_->RemoveHook(layoutHook_);
    runtime_->RemoveHook(drawHook_);
  }
  std::erase(LiveSystems(), this);
}

UiSystem* UiSystem::Current() { return LiveSystems().empty() ? nullptr : LiveSystems().back(); }

void UiSystem::SetScreenSize(Vector2 pixels) {
  if (pixels.x <= 0 || pixels.y <= 0) {
    Log::Warningf("UiSystem: ignoring screen size {}x{}", pixels.x, pixels.y);
    return;
  }
  screen_ = pixels;
}

void UiSystem::PlaceRootCanvas(Canvas& canvas) {
  RectTransform* rt = canvas.object().rectTransform();
  if (rt == nullptr) return;
  const CanvasScaler* scaler = canvas.object().GetComponent<CanvasScaler>();
  const float s = scaler && scaler->enabled() ? scaler->ScaleFactorFor(screen_) : 1.0f;
  canvas.scaleFactor_ = s > 0 ? s : 1.0f;
  // On a 1080x1920 screen with scale 1.5 the canvas is 720x1280 units, and the local scale set
  // below brings it back to full size.
  const Vector2 size = screen_ / canvas.scaleFactor_;
  // The anchored position is whatever the position set below makes of it.
  const RectData data{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, rt->anchoredPosition(), size};
  // The current anchored position is part of `data`, so it never counts as a difference. This and
  // the later setters write only on a change, which spares an unchanged canvas a transform update
  // every frame.
  if (!(rt->data() == data)) rt->SetData(data);

  const CanvasCamera* camera = canvas.cameraInUse();
  Vector3 position{screen_.x * 0.5f, screen_.y * 0.5f, 0};
  float k = canvas.scaleFactor_;
  // A camera canvas is centred in view at planeDistance, and its scale goes from canvas units
  // through pixels to world units.
  if (camera != nullptr) {
    position = camera->ScreenToWorld(screen_ * 0.5f, canvas.planeDistance);
    k *= camera->WorldUnitsPerPixel();
  }
  if (!(rt->position() == position)) rt->SetPosition(position);
  if (!(rt->localScale() == Vector3{k, k, 1})) rt->SetLocalScale({k, k, 1});
  if (!(rt->localRotation() == Quaternion::Identity())) rt->SetLocalRotation(Quaternion::Identity());
}

void UiSystem::SettleLayout() {
  for (Canvas* canvas : Canvas::AllEnabled()) {
    // Nested canvases are settled as part of their root's tree.
    if (!canvas->isRootCanvas()) continue;
    PlaceRootCanvas(*canvas);
    static thread_local UiParts parts;
    SettleTree(canvas->object(), {}, parts);
  }
}

std::vector<Canvas*> UiSystem::CanvasesInDrawOrder() {
  struct Entry {
    Canvas* canvas;
    SortKey key;
    std::vector<int> path;
  };
  std::vector<Entry> entries;
  for (Canvas* c : Canvas::AllEnabled()) {
    if (!c->isRootCanvas() && !c->overrideSorting) continue;
    entries.push_back({c, KeyFor(*c), HierarchyPath(c->object())});
  }
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    // Canvases with equal keys fall back to hierarchy order, so the later one is drawn on top.
    return std::tie(a.key, a.path) < std::tie(b.key, b.path);
  });
  std::vector<Canvas*> out;
  out.reserve(entries.size());
  for (const Entry& e : entries) out.push_back(e.canvas);
  return out;
}

void UiSystem::Draw(DrawList& list) {
  // The list is shared with other drawing, so its sort key is put back at the end.
  const SortKey before = list.CurrentSortKey();
  for (Canvas* canvas : CanvasesInDrawOrder()) {
    Canvas* root = canvas->rootCanvas();
    const Affine2 camera = CameraAffine(canvas->cameraInUse());
    // Only root canvases are given a scale factor by PlaceRootCanvas, so a nested one uses its
    // root's.
    const float scale = root->scaleFactor_;
    list.SetSortKey(KeyFor(*canvas));
    WalkCanvas(
        *canvas, camera,
        [&](const Node& n) {
          // An object without a rectangle draws nothing, but its children are still visited.
          if (n.parts->rect == nullptr) return true;
          const Mask* mask = n.parts->mask;
          if (mask != nullptr) {
            const UiRect b = Bounds(n.rect, n.toScreen);
            // Clip rectangles count y from the top, the UI from the bottom: on a 1920 pixel high
            // screen, bounds from y 100 to 300 start at 1620.
            list.PushClip({b.x, screen_.y - b.yMax(), b.width, b.height});
            // A hidden mask skips all graphics on its object, yet still clips the children.
            if (!mask->showMaskGraphic) return true;
          }
          const UiDrawContext ctx{&list, n.rect, n.toScreen, screen_.y, n.group.alpha, scale};
          for (Graphic* g : n.parts->graphics) {
            Guarded("Graphic.Emit", [&] { g->Emit(ctx); });
          }
          return true;
        },
        [&](const Node& n) {
          // Tests the same conditions as the push; `enter` never refuses a node here, so each clip
          // is popped after its subtree.
          if (n.parts->rect != nullptr && n.parts->mask != nullptr) list.PopClip();
        });
  }
  list.SetSortKey(before);
}

void UiSystem::CollectHits(Vector2 screen, std::vector<PointerHit>& hits) {
  const std::vector<Canvas*> canvases = CanvasesInDrawOrder();
  for (size_t rank = 0; rank < canvases.size(); ++rank) {
    Canvas& canvas = *canvases[rank];
    if (!HasHitTester(canvas)) continue;
    const Affine2 camera = CameraAffine(canvas.cameraInUse());
    long long order = 0;
    WalkCanvas(
        canvas, camera,
        [&](const Node& n) {
          if (n.parts->rect == nullptr) return true;
          // Counted in walk order, so a child or later sibling gets a higher number and ranks
          // above what it covers.
          ++order;
          Affine2 inverse;
          // A collapsed transform has no inverse, so its whole subtree is passed over.
          if (!n.toScreen.Inverse(inverse)) return false;
          const Vector2 local = inverse.Apply(screen);
          // Nothing under a mask is hit outside it.
          if (n.parts->mask != nullptr && !n.rect.Contains(local)) return false;
          // The walk goes on, because a canvas group further down may ignore the outer ones and
          // accept hits again.
          if (!n.group.blocksRaycasts) return true;
          for (Graphic* g : n.parts->graphics) {
            if (!g->raycastTarget || !g->HitsLocalPoint(local, n.rect)) continue;
            PointerHit hit;
            hit.object = n.object->handle();
            hit.isUI = true;
            // The canvas rank fills the upper 32 bits, so it outweighs any widget order: rank 2,
            // order 5 gives 2 * 4294967296 + 5.
            hit.sortKey = (static_cast<long long>(rank) << 32) + order;
            hit.worldPosition = n.object->transform().LocalToWorld({local.x, local.y, 0});
            hits.push_back(hit);
            // One hit per object is enough, even when several of its graphics cover the point.
            break;
          }
          return true;
        },
        [](const Node&) {});
  }
}

}  // namespace engine
