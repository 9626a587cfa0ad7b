// The event system: turns the frame's touches into pointer events on the objects under them
// (see pointer_event.h for the semantics), tells whether the pointer is over the UI, and
// which object is under it.
//
// Objects are found through hit sources: the UI module registers one that hits the widgets of
// all canvases, top first; other modules may add theirs. Only one event system is active at a
// time: the first enabled one; others wait until it is disabled (a scene that brings its own
// event system while the persistent one lives changes nothing).
//
// The event system processes in the frame's input phase, after the input poll, so handlers
// run before any component's update of that frame.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/input/pointer_event.h"

namespace engine {

class Object;

struct PointerHit {
  Handle<Object> object;
  // True for widgets of a UI canvas: what "the pointer is over the UI" means.
  bool isUI = false;
  // Larger draws later: the hit with the largest key is on top.
  long long sortKey = 0;
  Vector3 worldPosition;
};

class PointerHitSource {
 public:
  virtual ~PointerHitSource() = default;
  // Appends the hits at a screen point (in any order; the event system sorts them).
  virtual void CollectHits(Vector2 screen, std::vector<PointerHit>& hits) = 0;
};

class EventSystem : public Component {
 public:
  // Pixels a finger must move from where it went down before a drag begins.
  float dragThreshold = 10;

  // The active event system, or nullptr.
  static EventSystem* current();

  // Hit sources are shared by all event systems; the registering module keeps ownership.
  static void AddHitSource(PointerHitSource* source);
  static void RemoveHitSource(PointerHitSource* source);
  // Every hit at the point, top first.
  static std::vector<PointerHit> HitsAt(Vector2 screen);

  // Whether a pointer (a finger id, or any when -1) is over a UI widget. With no finger down
  // it answers for the last position of the pointer.
  bool IsPointerOverUI(int pointerId = -1) const;
  // The top object under a pointer (a finger id, or the primary pointer when -1), or nullptr.
  Object* CurrentObjectUnderPointer(int pointerId = -1) const;
  // The pointer's state while a finger is down (and in the frame it is lifted), else nullptr.
  const PointerEvent* PointerData(int pointerId) const;

  // The selected object (a focused input field), or nullptr.
  Object* selectedObject() const { return selected_.Get(); }
  void SetSelectedObject(Object* object);

  // Turns this frame's touches into events. Called by the input phase hook for the current
  // event system; tests may call it after an input poll.
  void Process();

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  struct Pointer {
    PointerEvent data;
    bool released = false;
    bool overUI = false;
  };
  void ProcessTouches();
  // Delivers the event unless a handler has stopped this system during this Process.
  bool Deliver(Object* target, PointerEventKind kind, PointerEvent& event);
  void ProcessPress(Pointer& p, const Touch& t);
  void ProcessMove(Pointer& p);
  void ProcessRelease(Pointer& p);
  void UpdateHover(Pointer& p, Object* hit);
  Object* TopHit(Vector2 screen, bool* isUI) const;

  std::map<int, Pointer> pointers_;
  Handle<Object> selected_;
  // While Process runs, a handler may disable or destroy this system (a click that switches
  // scenes): the pointers it is walking are then let go when it returns, not under its feet.
  bool processing_ = false;
  bool stopped_ = false;
};

// Finds the object (the start or an ancestor) that handles `kind`.
Object* FindPointerHandlerTarget(Object* start, PointerEventKind kind);
// Delivers an event of `kind` to every handling component of `target`. Returns whether some
// component handled it.
bool ExecutePointerEvent(Object* target, PointerEventKind kind, PointerEvent& event);

}  // namespace engine
