/*
 * Turns touches into press, move and release steps per finger and sends the resulting events to
 * components found through the registered hit sources. Process walks the touches; each step
 * hit-tests the screen point, updates the hover chain and then delivers press, drag or click
 * events to the nearest ancestor that handles them. Handlers run in the middle of this and may
 * destroy objects or disable the system, so targets are kept as handles and Deliver goes quiet
 * once stopped_ is set. The hit sources and the list of enabled systems are shared by all
 * instances.
 */
#include "engine/input/event_system.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/core/game_time.h"
#include "engine/core/guard.h"
#include "engine/core/object.h"

namespace engine {

namespace {

std::vector<PointerHitSource*>& HitSources() {
  // A function-local static is built on first use, so a source can register during static
  // initialization, whatever the order of the source files.
  static std::vector<PointerHitSource*> sources;
  return sources;
}

std::vector<Handle<EventSystem>>& EnabledSystems() {
  static std::vector<Handle<EventSystem>> systems;
  return systems;
}

// Two clicks closer than this count as a double click.
constexpr double kMultiClickSeconds = 0.3;

// Calls `fn(handler)` when `c` handles `kind` now.
template <class Fn>
bool Dispatch(Component& c, PointerEventKind kind, Fn&& fn) {
  if (!c.IsActiveAndEnabled()) return false;
  // A component may implement a handler interface and still decline a kind at run time; the event
  // then counts as unhandled and the search can go on to an ancestor.
  if (const auto* filter = dynamic_cast<const PointerEventFilter*>(&c)) {
    if (!filter->HandlesPointerEvent(kind)) return false;
  }
  switch (kind) {
    case PointerEventKind::Down:
      if (auto* h = dynamic_cast<PointerDownHandler*>(&c)) return fn([h](PointerEvent& e) { h->OnPointerDown(e); });
      break;
    case PointerEventKind::Up:
      if (auto* h = dynamic_cast<PointerUpHandler*>(&c)) return fn([h](PointerEvent& e) { h->OnPointerUp(e); });
      break;
    case PointerEventKind::Click:
      if (auto* h = dynamic_cast<PointerClickHandler*>(&c)) return fn([h](PointerEvent& e) { h->OnPointerClick(e); });
      break;
    case PointerEventKind::Enter:
      if (auto* h = dynamic_cast<PointerEnterHandler*>(&c)) return fn([h](PointerEvent& e) { h->OnPointerEnter(e); });
      break;
    case PointerEventKind::Exit:
      if (auto* h = dynamic_cast<PointerExitHandler*>(&c)) return fn([h](PointerEvent& e) { h->OnPointerExit(e); });
      break;
    case PointerEventKind::BeginDrag:
      if (auto* h = dynamic_cast<BeginDragHandler*>(&c)) return fn([h](PointerEvent& e) { h->OnBeginDrag(e); });
      break;
    case PointerEventKind::Drag:
      if (auto* h = dynamic_cast<DragHandler*>(&c)) return fn([h](PointerEvent& e) { h->OnDrag(e); });
      break;
    case PointerEventKind::EndDrag:
      if (auto* h = dynamic_cast<EndDragHandler*>(&c)) return fn([h](PointerEvent& e) { h->OnEndDrag(e); });
      break;
    case PointerEventKind::Drop:
      if (auto* h = dynamic_cast<DropHandler*>(&c)) return fn([h](PointerEvent& e) { h->OnDrop(e); });
      break;
  }
  return false;
}

bool Handles(Component& c, PointerEventKind kind) {
  // Runs the same checks as a real delivery but never calls the handler, so the search for a
  // target and the delivery agree on what counts as handling.
  return Dispatch(c, kind, [](auto&&) { return true; });
}

std::string_view KindName(PointerEventKind kind) {
  switch (kind) {
    case PointerEventKind::Down: return "OnPointerDown";
    case PointerEventKind::Up: return "OnPointerUp";
    case PointerEventKind::Click: return "OnPointerClick";
    case PointerEventKind::Enter: return "OnPointerEnter";
    case PointerEventKind::Exit: return "OnPointerExit";
    case PointerEventKind::BeginDrag: return "OnBeginDrag";
    case PointerEventKind::Drag: return "OnDrag";
    case PointerEventKind::EndDrag: return "OnEndDrag";
    case PointerEventKind::Drop: return "OnDrop";
  }
  return "pointer event";
}

}  // namespace

Object* FindPointerHandlerTarget(Object* start, PointerEventKind kind) {
  for (Object* o = start; o != nullptr; o = o->parent()) {
    // An inactive or dying object is passed over, but the climb goes on to its parent.
    if (o->IsDestroyPending() || !o->IsActiveInHierarchy()) continue;
    for (const auto& c : o->components()) {
      if (!c->IsDestroyPending() && Handles(*c, kind)) return o;
    }
  }
  return nullptr;
}

bool ExecutePointerEvent(Object* target, PointerEventKind kind, PointerEvent& event) {
  if (target == nullptr || target->IsDestroyPending()) return false;
  // Handlers may destroy components or objects: hold handles, call only the live ones.
  std::vector<Handle<Component>> components;
  for (const auto& c : target->components()) components.push_back(c->handle());
  bool handled = false;
  for (const Handle<Component>& h : components) {
    Component* c = h.Get();
    if (c == nullptr || c->IsDestroyPending()) continue;
    // Dispatch checks the component again at its turn, so one disabled by an earlier handler in
    // this loop is skipped. There is no early exit: every component that handles the kind gets the
    // event.
    handled |= Dispatch(*c, kind, [&](auto&& call) {
      Guarded(KindName(kind), [&] { call(event); });
      return true;
    });
  }
  return handled;
}

void EventSystem::AddHitSource(PointerHitSource* source) {
  auto& all = HitSources();
  // A source registered twice would report each of its hits twice, so duplicates are ignored.
  if (std::find(all.begin(), all.end(), source) == all.end()) all.push_back(source);
}

void EventSystem::RemoveHitSource(PointerHitSource* source) { std::erase(HitSources(), source); }

std::vector<PointerHit> EventSystem::HitsAt(Vector2 screen) {
  std::vector<PointerHit> hits;
  for (PointerHitSource* r : HitSources()) {
    Guarded("PointerHitSource.CollectHits", [&] { r->CollectHits(screen, hits); });
  }
  // Hits with an empty handle go before sorting, so that one cannot end up as the top hit and hide
  // a live object.
  std::erase_if(hits, [](const PointerHit& h) { return !h.object; });
  // Stable, so equal keys keep the order in which the sources reported them: keys 5, 9, 5 from A,
  // B, C come out as B, A, C.
  std::stable_sort(hits.begin(), hits.end(),
                   [](const PointerHit& a, const PointerHit& b) { return a.sortKey > b.sortKey; });
  return hits;
}

EventSystem* EventSystem::current() {
  auto& all = EnabledSystems();
  std::erase_if(all, [](const Handle<EventSystem>& h) { return !h; });
  // The list is in order of enabling, so when the front system leaves, the one that has waited
  // longest takes over.
  return all.empty() ? nullptr : all.front().Get();
}

void EventSystem::OnEnable() {
  auto& all = EnabledSystems();
  if (!all.empty()) {
    Log::Warningf("EventSystem on '{}' waits: another event system is active", object().name());
  }
  all.push_back(HandleAs<EventSystem>());
}

void EventSystem::OnDisable() {
  // OnDestroy calls this again after a disable; the second pass finds nothing to remove and does
  // no harm.
  std::erase_if(EnabledSystems(), [this](const Handle<EventSystem>& h) { return !h || h.Get() == this; });
  // Presses in progress end with the system: their objects get no more events.
  if (processing_) {
    // ProcessTouches holds references and iterators into pointers_, so clearing the map here would
    // leave them dangling. Process clears it once the walk has returned.
    stopped_ = true;
  } else {
    pointers_.clear();
  }
}

void EventSystem::OnDestroy() { OnDisable(); }

void EventSystem::SetSelectedObject(Object* object) {
  selected_ = object ? object->handle() : Handle<Object>();
}

Object* EventSystem::TopHit(Vector2 screen, bool* isUI) const {
  const std::vector<PointerHit> hits = HitsAt(screen);
  if (isUI) *isUI = !hits.empty() && hits.front().isUI;
  return hits.empty() ? nullptr : hits.front().object.Get();
}

bool EventSystem::Deliver(Object* target, PointerEventKind kind, PointerEvent& event) {
  return !stopped_ && ExecutePointerEvent(target, kind, event);
}

void EventSystem::UpdateHover(Pointer& p, Object* hit) {
  PointerEvent& e = p.data;
  std::vector<Handle<Object>> chain;
  // The chain runs from the hit object up to the root. Moving from a button to a label in the same
  // panel sends Exit to the button and Enter to the label; the panel is in both chains and hears
  // nothing.
  for (Object* o = hit; o != nullptr; o = o->parent()) chain.push_back(o->handle());
  auto contains = [](const std::vector<Handle<Object>>& v, const Handle<Object>& h) {
    return std::find(v.begin(), v.end(), h) != v.end();
  };
  // Leaving: from the deepest object up to the common ancestor; entering: the same way down
  // the new chain, so every object crossed hears of it, also while pressed.
  const std::vector<Handle<Object>> old = e.hovered;
  for (const Handle<Object>& h : old) {
    if (!contains(chain, h)) Deliver(h.Get(), PointerEventKind::Exit, e);
  }
  e.hovered = chain;
  e.pointerEnter = hit ? hit->handle() : Handle<Object>();
  for (const Handle<Object>& h : chain) {
    if (!contains(old, h)) Deliver(h.Get(), PointerEventKind::Enter, e);
  }
}

void EventSystem::ProcessPress(Pointer& p, const Touch& t) {
  PointerEvent& e = p.data;
  const std::vector<Handle<Object>> hovered = e.hovered;
  const int clicks = e.clickCount;
  const double clickTime = e.clickTime;
  e = PointerEvent{};
  e.pointerId = t.fingerId;
  // A finger id can begin again while its earlier pointer is still held. The hover chain survives
  // the reset so that UpdateHover can send Exit to the objects left behind.
  e.hovered = hovered;
  e.clickCount = clicks;
  e.clickTime = clickTime;
  e.position = t.position;
  e.pressPosition = t.position;
  bool isUI = false;
  Object* hit = TopHit(t.position, &isUI);
  p.overUI = isUI;
  e.pointerCurrentRaycast = hit ? hit->handle() : Handle<Object>();
  UpdateHover(p, hit);
  e.eligibleForClick = true;
  e.rawPointerPress = e.pointerCurrentRaycast;
  // The drag target is fixed at press time and looked up apart from the press target, so a button
  // can take the press while a list above it takes the drag.
  Object* drag = FindPointerHandlerTarget(hit, PointerEventKind::Drag);
  e.pointerDrag = drag ? drag->handle() : Handle<Object>();
  e.dragging = false;
  Object* press = FindPointerHandlerTarget(hit, PointerEventKind::Down);
  const bool handlesDown = press != nullptr;
  // An object that only listens for clicks takes the press too.
  if (press == nullptr) press = FindPointerHandlerTarget(hit, PointerEventKind::Click);
  e.pointerPress = press ? press->handle() : Handle<Object>();
  // A target found only through Click is remembered as the pressed object but gets no Down.
  if (handlesDown) Deliver(press, PointerEventKind::Down, e);
}

void EventSystem::ProcessMove(Pointer& p) {
  PointerEvent& e = p.data;
  bool isUI = false;
  Object* hit = TopHit(e.position, &isUI);
  p.overUI = isUI;
  e.pointerCurrentRaycast = hit ? hit->handle() : Handle<Object>();
  UpdateHover(p, hit);
  Object* drag = e.pointerDrag.Get();
  if (drag == nullptr) return;
  // Measured from the press position, not from the last frame, so slow movement adds up: with a
  // threshold of 10, a finger moved by (6, 8) is exactly 10 away and starts the drag.
  if (!e.dragging && Vector2::Distance(e.position, e.pressPosition) >= dragThreshold) {
    Deliver(drag, PointerEventKind::BeginDrag, e);
    // Set after delivery, so BeginDrag handlers still see dragging as false in the event.
    e.dragging = true;
    // A drag of another object (a list scrolled from one of its buttons) takes the press over.
    if (Object* press = e.pointerPress.Get(); press != drag) {
      if (press != nullptr) Deliver(press, PointerEventKind::Up, e);
      // Without this, lifting the finger over the button after scrolling the list could still
      // click it. When one object takes both press and drag, the click stays possible.
      e.eligibleForClick = false;
      e.pointerPress.Reset();
      e.rawPointerPress.Reset();
    }
  }
  // The handle is checked again because a BeginDrag or Up handler may have destroyed the dragged
  // object. The first Drag can follow BeginDrag in the same step.
  if (e.dragging && e.IsPointerMoving() && e.pointerDrag) {
    Deliver(e.pointerDrag.Get(), PointerEventKind::Drag, e);
  }
}

void EventSystem::ProcessRelease(Pointer& p) {
  PointerEvent& e = p.data;
  Object* hit = e.pointerCurrentRaycast.Get();
  if (Object* press = e.pointerPress.Get()) {
    Deliver(press, PointerEventKind::Up, e);
    // Looked up after Up was delivered, so changes made by that handler count. The click needs the
    // same object under the finger now as at the press; sliding off a button before lifting
    // cancels it.
    Object* clickTarget = FindPointerHandlerTarget(hit, PointerEventKind::Click);
    if (e.eligibleForClick && clickTarget == press) {
      const double now = Time::unscaledTime();
      e.clickCount = now - e.clickTime < kMultiClickSeconds ? e.clickCount + 1 : 1;
      e.clickTime = now;
      Deliver(press, PointerEventKind::Click, e);
    }
  }
  if (e.dragging) {
    // Drop comes before EndDrag, so the receiving object acts while the dragged one has not yet
    // ended its drag.
    if (Object* drop = FindPointerHandlerTarget(hit, PointerEventKind::Drop)) {
      Deliver(drop, PointerEventKind::Drop, e);
    }
    if (Object* drag = e.pointerDrag.Get()) Deliver(drag, PointerEventKind::EndDrag, e);
  }
  e.eligibleForClick = false;
  e.pointerPress.Reset();
  e.rawPointerPress.Reset();
  e.pointerDrag.Reset();
  e.dragging = false;
  // A lifted finger is over nothing any more.
  UpdateHover(p, nullptr);
}

void EventSystem::Process() {
  // Released pointers stay in the map until the next Process, which keeps PointerData and the
  // hover queries answering for the rest of the frame in which the finger was lifted.
  std::erase_if(pointers_, [](const auto& entry) { return entry.second.released; });
  processing_ = true;
  stopped_ = false;
  ProcessTouches();
  processing_ = false;
  if (stopped_) pointers_.clear();
}

void EventSystem::ProcessTouches() {
  const Input& input = Input::Instance();
  for (const Touch& t : input.Touches()) {
    if (stopped_) return;
    auto it = pointers_.find(t.fingerId);
    // A touch already under way when first seen, for example after this system was enabled
    // mid-touch, is treated as a press and then goes on to the move step in the same pass.
    if (t.phase == TouchPhase::Began || it == pointers_.end()) {
      Pointer& p = pointers_[t.fingerId];
      p.released = false;
      ProcessPress(p, t);
      if (stopped_) return;
      // A touch that has just begun has no movement to handle yet; its move and release steps
      // start with a later Process.
      if (t.phase == TouchPhase::Began) continue;
      it = pointers_.find(t.fingerId);
    }
    Pointer& p = it->second;
    p.data.position = t.position;
    p.data.delta = t.deltaPosition;
    ProcessMove(p);
    if (stopped_) return;
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
      ProcessRelease(p);
      p.released = true;
    }
  }
  // A pointer whose touch vanished without ending (the input was reset) is let go.
  for (auto& [id, p] : pointers_) {
    if (stopped_) return;
    // The released check keeps touches that ended in the loop above from being released a second
    // time.
    if (!p.released && input.FindTouch(id) == nullptr) {
      ProcessRelease(p);
      p.released = true;
    }
  }
}

bool EventSystem::IsPointerOverUI(int pointerId) const {
  if (pointerId >= 0) {
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second.overUI;
  }
  // Just-released pointers still count here with their last known state, so a click handler's
  // caller can ask in the same frame.
  if (!pointers_.empty()) {
    return std::any_of(pointers_.begin(), pointers_.end(), [](const auto& e) { return e.second.overUI; });
  }
  bool isUI = false;
  TopHit(Input::Instance().PointerPosition(), &isUI);
  return isUI;
}

Object* EventSystem::CurrentObjectUnderPointer(int pointerId) const {
  // The map is ordered by finger id, so the primary pointer is the lowest id held: with fingers 0
  // and 2 down it is 0.
  if (pointerId < 0 && !pointers_.empty()) return pointers_.begin()->second.data.pointerCurrentRaycast.Get();
  if (pointerId >= 0) {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : it->second.data.pointerCurrentRaycast.Get();
  }
  return TopHit(Input::Instance().PointerPosition(), nullptr);
}

const PointerEvent* EventSystem::PointerData(int pointerId) const {
  auto it = pointers_.find(pointerId);
  // Points into the map, so the result must not be kept across frames: it dangles once the
  // released pointer is erased or the system is disabled.
  return it == pointers_.end() ? nullptr : &it->second.data;
}

}  // namespace engine
