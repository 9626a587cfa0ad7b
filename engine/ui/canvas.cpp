/*
 * Resolves which canvas governs scale, camera, culling and sorting by walking up the object tree,
 * and keeps a registry of enabled canvases. Scale, camera and culling come from the root canvas,
 * while sorting may come from a nearer one that overrides it. Disabled canvases are treated as
 * absent in these walks.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <vector>

#include "engine/core/layers.h"
#include "engine/core/object.h"

namespace engine {

std::uint32_t CanvasCamera::CullingMask() const { return ~Layers::Mask(Layers::OutUI); }

namespace {
std::vector<std::string>& LayerNames() {
  // Reset() repeats this starting list, so the two must stay the same. A rank is an index into it.
  static std::vector<std::string> names{"Default", "ForwardUI"};
  return names;
}
}  // namespace

int SortingLayers::Rank(const std::string& name) {
  const auto& names = LayerNames();
  auto it = std::find(names.begin(), names.end(), name);
  return it == names.end() ? 0 : static_cast<int>(it - names.begin());
}

int SortingLayers::Add(const std::string& name) {
  auto& names = LayerNames();
  auto it = std::find(names.begin(), names.end(), name);
  if (it != names.end()) return static_cast<int>(it - names.begin());
  names.push_back(name);
  return static_cast<int>(names.size() - 1);
}

void SortingLayers::Reset() { LayerNames() = {"Default", "ForwardUI"}; }

namespace {
Canvas* EnabledCanvasOn(const Object* o) {
  Canvas* c = o->GetComponent<Canvas>();
  return c != nullptr && c->enabled() ? c : nullptr;
}
}  // namespace

bool Canvas::isRootCanvas() const {
  for (const Object* o = object().parent(); o != nullptr; o = o->parent()) {
    if (EnabledCanvasOn(o)) return false;
  }
  return true;
}

// The walk doesn't stop at the first match: each enabled ancestor replaces the last, so the
// outermost wins.
Canvas* Canvas::rootCanvas() {
  Canvas* root = this;
  for (const Object* o = object().parent(); o != nullptr; o = o->parent()) {
    if (Canvas* c = EnabledCanvasOn(o)) root = c;
  }
  return root;
}

// Nested canvases that don't override sorting are passed over. For root A, overriding B inside it
// and plain C inside B, C sorts as B. The final return covers a disabled canvas with no enabled
// canvas above it.
Canvas* Canvas::sortingCanvas() {
  for (const Object* o = &object(); o != nullptr; o = o->parent()) {
    Canvas* c = EnabledCanvasOn(o);
    if (c == nullptr) continue;
    if (c->overrideSorting || c->isRootCanvas()) return c;
  }
  return this;
}

// The const_cast only reuses the non-const walk, which changes nothing.
float Canvas::scaleFactor() const { return const_cast<Canvas*>(this)->rootCanvas()->scaleFactor_; }

CanvasCamera* Canvas::cameraInUse() {
  Canvas* root = rootCanvas();
  if (root->renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
  return root->camera_.get();
}

std::uint32_t Canvas::CullingMaskInUse() {
  Canvas* root = rootCanvas();
  if (root->renderMode == RenderMode::ScreenSpaceOverlay) return 0xFFFFFFFFu;
  // A camera canvas without a camera object still culls as the UI camera does.
  return root->camera_ ? root->camera_->CullingMask() : ~Layers::Mask(Layers::OutUI);
}

bool Canvas::IsCulled(int layer) { return (CullingMaskInUse() & Layers::Mask(layer)) == 0; }

namespace {
std::vector<Handle<Canvas>>& Registry() {
  static std::vector<Handle<Canvas>> canvases;
  return canvases;
}
}  // namespace

std::vector<Canvas*> Canvas::AllEnabled() {
  auto& all = Registry();
  // Handles whose canvas is gone are dropped first, so the loop below can dereference each one.
  std::erase_if(all, [](const Handle<Canvas>& c) { return !c; });
  std::vector<Canvas*> out;
  out.reserve(all.size());
  for (const Handle<Canvas>& c : all) {
    if (c->IsActiveAndEnabled()) out.push_back(c.Get());
  }
  return out;
}

void Canvas::OnEnable() {
  Registry().push_back(HandleAs<Canvas>());
}

void Canvas::OnDisable() {
  auto& all = Registry();
  // Removes this canvas and clears out dead handles in the same pass. Enabling it again appends it
  // at the end, which changes its place in AllEnabled().
  std::erase_if(all, [this](const Handle<Canvas>& c) { return !c || c.Get() == this; });
}

float CanvasScaler::ScaleFactorFor(Vector2 screen) const {
  // A zero or negative factor falls back to 1, as canvas sizes are the screen size divided by it.
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1;
  return CanvasScaleFactor(screen, referenceResolution, screenMatchMode, matchWidthOrHeight);
}

}  // namespace engine
