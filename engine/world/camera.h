// The orthographic camera of the 2D world.
//
// The camera looks along +z from its position; it shows `halfViewHeight` world units above
// and below its centre, and as much sideways as its viewport's aspect gives. Its viewport is
// a rectangle of the screen in fractions (0..1, origin at the lower-left corner). Screen points
// are pixels with the origin at the lower-left corner and y upwards, as input reports them.
//
// The screen size is shared by all cameras and set by whoever owns the screen (the player's
// window, a headless run, a test); it defaults to the 1080 x 1920 reference.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/color.h"

namespace engine {

// A rectangle in fractions of the screen, origin at the lower-left corner.
struct ViewportRect {
  float x = 0;
  float y = 0;
  float width = 1;
  float height = 1;
  friend bool operator==(const ViewportRect&, const ViewportRect&) = default;
};

// A rectangle of screen pixels, origin at the lower-left corner.
struct PixelRect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
};

class WorldCamera : public Component {
 public:
  float halfViewHeight = 5;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
  // Whether the camera clears its viewport to the background colour before drawing.
  bool clearsBackground = true;
  ViewportRect viewport;
  // Cameras draw in rising depth order; the lowest depth is the main camera unless one is
  // marked main.
  float depth = -1;
  // Objects on layers outside the mask are not drawn by this camera.
  std::uint32_t cullingMask = 0xFFFFFFFFu;
  bool isMain = false;

  // The main camera: the enabled one marked main, else the enabled one of lowest depth, else
  // nullptr.
  static WorldCamera* Main();
  // Enabled cameras in drawing order.
  static std::vector<WorldCamera*> AllCameras();

  static void SetScreenSize(Vector2 pixels);
  static Vector2 ScreenSize();

  PixelRect pixelRect() const;
  float aspect() const;
  // World units per screen pixel.
  float WorldUnitsPerPixel() const;

  // The world point under a screen point; `screen.z` is the distance in front of the camera.
  Vector3 ScreenToWorld(Vector3 screen) const;
  Vector3 ScreenToWorld(Vector2 screen, float depthInFront = 0) const {
    return ScreenToWorld(Vector3(screen.x, screen.y, depthInFront));
  }
  // The screen point of a world point; z is its distance in front of the camera.
  Vector3 WorldToScreen(Vector3 world) const;
  // Viewport fractions (0..1 across the camera's viewport) of a world point, and back.
  Vector3 WorldToViewport(Vector3 world) const;
  Vector3 ViewportToWorld(Vector3 viewportPoint) const;

  void OnEnable() override;
  void OnDisable() override;
  ~WorldCamera() override;

 private:
  std::uint64_t enableOrder_ = 0;
};

}  // namespace engine
