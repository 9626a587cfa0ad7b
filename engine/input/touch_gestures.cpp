/*
 * Turns the touches of the current poll into down, held and up gestures and passes them to
 * registered handlers. Process keeps one Gesture per finger in touches_ from press to lift, and
 * Fire delivers it to the entries of that kind whose owner is alive and active. Process must run
 * after Input::Poll and the event system, whose hit tests it reuses.
 */
#include "engine/input/touch_gestures.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/game_time.h"
#include "engine/core/guard.h"
#include "engine/core/object.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"

namespace engine {

Vector3 Gesture::WorldPoint(Vector3 depthFrom) const {
  if (const auto& picker = TouchGestures::Instance().worldPicker()) {
    return picker->ScreenToWorld(position, depthFrom);
  }
  return {position.x, position.y, depthFrom.z};
}

TouchGestures& TouchGestures::Instance() {
  static TouchGestures gestures;
  return gestures;
}

GestureToken TouchGestures::On(GestureKind kind, Component& owner,
                               std::function<void(const Gesture&)> handler) {
  // Reset does not restart the counter, so an old token cannot match a newer entry.
  const GestureToken token = ++last_;
  entries_.push_back({token, kind, owner.handle(), std::move(handler)});
  return token;
}

bool TouchGestures::Remove(GestureToken token) {
  auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.token == token; });
  if (it == entries_.end()) return false;
  it->handler = nullptr;  // dropped after the current dispatch
  return true;
}

void TouchGestures::RemoveAll(const Component& owner) {
  for (Entry& e : entries_) {
    if (e.owner.RawTarget() == &owner) e.handler = nullptr;
  }
}

void TouchGestures::Reset() {
  entries_.clear();
  touches_.clear();
  picker_.reset();
}

void TouchGestures::Fire(GestureKind kind, const Gesture& g) {
  // Handlers may register or remove others: walk the entries present now, by token.
  std::vector<GestureToken> tokens;
  for (const Entry& e : entries_) {
    if (e.kind == kind && e.handler) tokens.push_back(e.token);
  }
  for (GestureToken token : tokens) {
    // Looked up again for each token, since an earlier handler may have added entries, which can
    // move the vector, or removed this one.
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.token == token; });
    if (it == entries_.end() || !it->handler) continue;
    Component* owner = it->owner.Get();
    if (owner == nullptr) {
      it->handler = nullptr;
      continue;
    }
    if (!owner->IsActiveAndEnabled()) continue;
    // The copy keeps the function alive if the handler removes itself or registers another while
    // it runs.
    const std::function<void(const Gesture&)> handler = it->handler;
    Guarded("TouchGestures handler", [&] { handler(g); });
  }
  // Removed handlers and dead owners are swept out here for every kind, not just the one fired.
  std::erase_if(entries_, [](const Entry& e) { return !e.handler || !e.owner; });
}

void TouchGestures::Process() {
  const Input& input = Input::Instance();
  const float dt = Time::unscaledFrameDelta();
  const EventSystem* events = EventSystem::current();
  for (const Touch& t : input.Touches()) {
    // The event system has just hit-tested this finger; ask it rather than casting again.
    const PointerEvent* pointer = events ? events->PointerData(t.fingerId) : nullptr;
    std::vector<PointerHit> hits;
    if (pointer == nullptr) hits = EventSystem::HitsAt(t.position);
    const bool overUI = pointer ? events->IsPointerOverUI(t.fingerId) : !hits.empty() && hits.front().isUI;
    auto it = touches_.find(t.fingerId);
    // A touch first seen after its Began phase still gets a Down, and then goes on to Held or Up
    // in the same frame.
    if (t.phase == TouchPhase::Began || it == touches_.end()) {
      Gesture g;
      g.fingerIndex = t.fingerId;
      g.position = t.position;
      g.startPosition = t.position;
      g.overUi = overUI;
      if (picker_) {
        if (Object* picked = picker_->Pick(t.position)) g.pickedWorld = picked->handle();
      }
      if (pointer != nullptr) {
        if (overUI) g.pickedUi = pointer->pointerCurrentRaycast;
      } else {
        for (const PointerHit& h : hits) {
          if (h.isUI) {
            g.pickedUi = h.object;
            break;
          }
        }
      }
      touches_[t.fingerId] = g;
      Fire(GestureKind::Down, g);
      if (t.phase == TouchPhase::Began) continue;
      it = touches_.find(t.fingerId);
    }
    Gesture& g = it->second;
    // Measured from the position at the last Process, not taken from the touch: 100 to 108 gives
    // 8.
    g.deltaPosition = t.position - g.position;
    g.position = t.position;
    g.actionTime += dt;
    g.overUi = overUI;
    const Gesture copy = g;
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
      // The record goes before the handlers run, so the finger no longer counts as down while its
      // Up is delivered; that is why a copy is passed.
      touches_.erase(it);
      Fire(GestureKind::Up, copy);
    } else {
      Fire(GestureKind::Held, copy);
    }
  }
  // Touches that vanished without ending (input reset) end here.
  for (auto it = touches_.begin(); it != touches_.end();) {
    if (input.FindTouch(it->first) == nullptr) {
      const Gesture g = it->second;
      it = touches_.erase(it);
      Fire(GestureKind::Up, g);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
