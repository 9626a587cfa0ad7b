/*
 * Plays gestures against the running game: each step queues one event in Input and then runs a
 * frame, so that the frame's poll can apply it before the next step. Paths become screen points
 * through FindByPath and the registered locators, and the touch gestures are built from Down,
 * MoveTo and Up, which share at_ and fingerId.
 */
#include "engine/input/input_driver.h"

#include <map>

#include "engine/base/log.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"

namespace engine {

namespace {
std::map<std::string, InputDriver::Locator>& Locators() {
  static std::map<std::string, InputDriver::Locator> locators;
  return locators;
}
}  // namespace

InputDriver::InputDriver(Runtime& runtime) : runtime_(&runtime) {}

void InputDriver::SetLocator(std::string name, Locator locator) {
  Locators()[std::move(name)] = std::move(locator);
}

void InputDriver::RemoveLocator(const std::string& name) { Locators().erase(name); }

Object* InputDriver::FindByPath(std::string_view path) {
  const size_t slash = path.find('/');
  if (slash == std::string_view::npos) return Object::Find(path);
  const std::string_view rootName = path.substr(0, slash);
  const std::string_view rest = path.substr(slash + 1);
  Object* found = nullptr;
  Object::VisitAll(true, [&](const Object& o) {
    // Several roots may share a name; one without the wanted child does not end the search.
    if (o.parent() == nullptr && o.name() == rootName) {
      if (Object* child = o.FindChild(rest)) {
        found = child;
        return false;
      }
    }
    return true;
  });
  return found;
}

std::optional<Vector2> InputDriver::ScreenPointOf(Object& object) {
  for (const auto& [name, locate] : Locators()) {
    if (std::optional<Vector2> p = locate(object)) return p;
  }
  return std::nullopt;
}

namespace {
std::optional<Vector2> Locate(std::string_view path) {
  Object* o = InputDriver::FindByPath(path);
  if (o == nullptr) {
    Log::Errorf("InputDriver: no object at '{}'", path);
    return std::nullopt;
  }
  std::optional<Vector2> p = InputDriver::ScreenPointOf(*o);
  if (!p) Log::Errorf("InputDriver: '{}' has no point on the screen", path);
  return p;
}
}  // namespace

void InputDriver::StepFrames(int frames) { runtime_->StepFrames(frames); }

void InputDriver::Down(Vector2 screen) {
  at_ = screen;
  Input::Instance().FingerDown(fingerId, screen);
  StepFrames(1);
}

void InputDriver::MoveTo(Vector2 screen) {
  at_ = screen;
  Input::Instance().FingerMove(fingerId, screen);
  StepFrames(1);
}

void InputDriver::Up() {
  // The lift happens at the last position given to Down or MoveTo, so it adds no movement.
  Input::Instance().FingerUp(fingerId, at_);
  StepFrames(1);
}

void InputDriver::TapAt(Vector2 screen) {
  Down(screen);
  Up();
}

bool InputDriver::Tap(std::string_view path) {
  const std::optional<Vector2> p = Locate(path);
  if (!p) return false;
  TapAt(*p);
  return true;
}

void InputDriver::DragAt(Vector2 from, Vector2 to, int steps) {
  Down(from);
  const int n = steps < 1 ? 1 : steps;
  // With 5 steps the moves land at 0.2, 0.4, 0.6, 0.8 and 1.0 of the way, so the last one is at
  // the target; with the press and the lift that makes 7 frames.
  for (int i = 1; i <= n; ++i) MoveTo(Vector2::Lerp(from, to, static_cast<float>(i) / n));
  Up();
}

bool InputDriver::Drag(std::string_view fromPath, std::string_view toPath, int steps) {
  // Both ends are resolved before the finger goes down, so a missing target leaves no press behind
  // and both failures are logged.
  const std::optional<Vector2> from = Locate(fromPath);
  const std::optional<Vector2> to = Locate(toPath);
  if (!from || !to) return false;
  DragAt(*from, *to, steps);
  return true;
}

void InputDriver::PressKey(Key key) {
  HoldKey(key);
  ReleaseKey(key);
}

void InputDriver::HoldKey(Key key) {
  Input::Instance().KeyDown(key);
  StepFrames(1);
}

void InputDriver::ReleaseKey(Key key) {
  Input::Instance().KeyUp(key);
  StepFrames(1);
}

}  // namespace engine
