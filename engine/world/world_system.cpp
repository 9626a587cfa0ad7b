#include "engine/world/world_system.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "engine/core/layers.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/input/input_driver.h"
#include "engine/input/touch_gestures.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"
#include "engine/world/camera.h"
#include "engine/world/camera_picker.h"
#include "engine/world/collider.h"
#include "engine/world/renderers.h"

namespace engine {
namespace {

std::vector<WorldSystem*>& LiveSystems() {
  static std::vector<WorldSystem*> systems;
  return systems;
}

// Where the input driver taps a world object: the middle of its collider (its own or a
// child's), else of what it draws, else its position; seen through the main camera.
std::optional<Vector2> WorldScreenPoint(Object& object) {
  const WorldCamera* camera = WorldCamera::Main();
  if (camera == nullptr) return std::nullopt;
  Vector3 point = object.transform().position();
  if (const Collider* collider = object.GetComponentInChildren<Collider>()) {
    const Collider::Bounds b = collider->WorldBounds();
    point = Vector3((b.min.x + b.max.x) * 0.5f, (b.min.y + b.max.y) * 0.5f, point.z);
  } else if (const WorldRenderer* renderer = object.GetComponentInChildren<WorldRenderer>()) {
    point = renderer->bounds().center;
  } else if (object.rectTransform() != nullptr) {
    return std::nullopt;  // a UI object outside any canvas: nothing on screen to tap
  }
  return camera->WorldToScreen(point).xy();
}

int CameraLayerBase(const WorldCamera& camera) {
  return UiSystem::kCameraLayerBase + static_cast<int>(std::lround(camera.depth)) * 100;
}

}  // namespace

WorldSystem::WorldSystem(Runtime& runtime, Vector2 screenSize) : runtime_(&runtime) {
  SetScreenSize(screenSize);
  drawHook_ = runtime.AddHook(
      FramePhase::Draw, "WorldSystem.Draw",
      [this] {
        if (target_ != nullptr) Draw(*target_);
      },
      kDrawHookOrder);
  InputDriver::SetLocator("world", WorldScreenPoint);
  picker_ = std::make_shared<CameraPicker>();
  TouchGestures::Instance().SetWorldPicker(picker_);
  LiveSystems().push_back(this);
}

WorldSystem::~WorldSystem() {
  if (Runtime::Current() == runtime_) runtime_->RemoveHook(drawHook_);
  auto& live = LiveSystems();
  live.erase(std::remove(live.begin(), live.end(), this), live.end());
  if (live.empty()) InputDriver::RemoveLocator("world");
  // Hand the gesture layer back to the previous system's picker, or to none.
  if (TouchGestures::Instance().worldPicker() == picker_) {
    TouchGestures::Instance().SetWorldPicker(live.empty() ? nullptr : live.back()->picker_);
  }
}

WorldSystem* WorldSystem::Current() { return LiveSystems().empty() ? nullptr : LiveSystems().back(); }

Vector2 WorldSystem::screenSize() const { return WorldCamera::ScreenSize(); }
void WorldSystem::SetScreenSize(Vector2 pixels) { WorldCamera::SetScreenSize(pixels); }

SortKey WorldSystem::KeyFor(const WorldCamera& camera, const WorldRenderer& renderer) {
  return {CameraLayerBase(camera) + SortingLayers::Rank(renderer.sortingLayerName), renderer.sortingOrder};
}

void WorldSystem::DrawCamera(DrawList& list, const WorldCamera& camera) {
  const Vector2 screen = WorldCamera::ScreenSize();
  const PixelRect view = camera.pixelRect();
  if (view.width <= 0 || view.height <= 0) return;
  if (camera.clearsBackground) {
    const bool wholeScreen = view.x <= 0 && view.y <= 0 && view.x + view.width >= screen.x &&
                             view.y + view.height >= screen.y;
    const auto cameras = WorldCamera::AllCameras();
    const bool lowest = cameras.empty() || camera.depth <= cameras.front()->depth;
    if (wholeScreen && lowest) {
      list.SetClearColor(camera.backgroundColor);
    }
    // An opaque background of the lowest whole-screen camera is what the clear leaves; filling
    // it again would only repeat the clear over every pixel.
    if (!(wholeScreen && lowest && camera.backgroundColor.a >= 1)) {
      list.SetSortKey({CameraLayerBase(camera), INT32_MIN});
      list.FillRect({view.x, screen.y - view.y - view.height, view.width, view.height}, camera.backgroundColor);
    }
  }

  // Keys are worked out once per renderer: the sorting layer's rank is a look-up by name.
  struct Entry {
    SortKey key;
    std::uint64_t enableOrder;
    const WorldRenderer* renderer;
  };
  std::vector<Entry> seen;
  for (const WorldRenderer* r : WorldRenderer::All()) {
    if (!r->IsActiveAndEnabled() || r->IsDestroyPending()) continue;
    if ((Layers::Mask(r->object().layer()) & camera.cullingMask) == 0) continue;
    seen.push_back({KeyFor(camera, *r), r->enableOrder(), r});
  }
  std::sort(seen.begin(), seen.end(), [](const Entry& a, const Entry& b) {
    if (a.key != b.key) return a.key < b.key;
    return a.enableOrder < b.enableOrder;
  });

  WorldProjection projection;
  projection.camera = &camera;
  projection.screenHeight = screen.y;
  const float unitsPerPixel = camera.WorldUnitsPerPixel();
  projection.pixelsPerUnit = unitsPerPixel > 0 ? 1.0f / unitsPerPixel : 0.0f;
  // A camera that covers only part of the screen shows its world inside its viewport only.
  const bool clipped = view.x > 0 || view.y > 0 || view.x + view.width < screen.x || view.y + view.height < screen.y;
  if (clipped) list.PushClip({view.x, screen.y - view.y - view.height, view.width, view.height});
  for (const Entry& e : seen) {
    list.SetSortKey(e.key);
    e.renderer->Emit(list, projection);
  }
  if (clipped) list.PopClip();
}

void WorldSystem::Draw(DrawList& list) {
  const SortKey before = list.CurrentSortKey();
  for (const WorldCamera* camera : WorldCamera::AllCameras()) DrawCamera(list, *camera);
  list.SetSortKey(before);
}

}  // namespace engine
