// The input test driver: taps, drags and key presses as a player would make them, on
// objects found by path, stepping the runtime's frames in between.
//
// A path is an object name or a slash path from a root object ("CanvasRoot/HomeView/btnPlay");
// the target point is the object's centre on the screen, which locators compute: the UI
// module adds one for rect transforms, the world module one for world objects. Each action
// returns false (and logs why) when the target is missing or has no screen point.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/input.h"

namespace engine {

class Object;
class Runtime;

class InputDriver {
 public:
  using Locator = std::function<std::optional<Vector2>(Object&)>;

  explicit InputDriver(Runtime& runtime);

  // Locators by name (setting a name again replaces it), asked in name order; the first
  // answer wins. Shared by all drivers.
  static void SetLocator(std::string name, Locator locator);
  static void RemoveLocator(const std::string& name);

  // The object at a path: a root object of the loaded scenes or the persistent set, then
  // the rest of the path below it; any active object by name when the path has no slash.
  static Object* FindByPath(std::string_view path);
  static std::optional<Vector2> ScreenPointOf(Object& object);

  // Finger down, one frame, finger up, one frame.
  bool Tap(std::string_view path);
  void TapAt(Vector2 screen);
  // Down at the start, `steps` frames of moves to the end, up, one frame.
  bool Drag(std::string_view fromPath, std::string_view toPath, int steps = 5);
  void DragAt(Vector2 from, Vector2 to, int steps = 5);
  // Pieces of a gesture, for tests that look in between.
  void Down(Vector2 screen);
  void MoveTo(Vector2 screen);
  void Up();
  // Key down, one frame, key up, one frame.
  void PressKey(Key key);
  // The back key (Escape).
  void Back() { PressKey(Key::Escape); }
  void HoldKey(Key key);
  void ReleaseKey(Key key);

  void StepFrames(int frames);
  int fingerId = 0;

 private:
  Runtime* runtime_;
  Vector2 at_;
};

}  // namespace engine
