/*
 * Turns events that arrive at any moment into state that feeding cannot change between polls. The
 * feeding calls only append to queue_; Poll clears the previous frame's edges, hands the queue to
 * Apply front to back, and stops at the first event that cannot share this frame with an earlier
 * one. UpdatePrimary then derives the left button and the pointer from the touches, so mouse and
 * finger take one path. An event must be fed before a frame's Poll to count in that frame.
 */
#include "engine/input/input.h"

#include <algorithm>

namespace engine {

namespace {
// The mouse's left button is this finger, so the desktop behaves as a phone with one finger.
constexpr int kMouseFinger = 0;

bool IsLive(const Touch& t) { return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled; }

template <class T>
bool ContainsValue(const std::vector<T>& v, const T& x) {
  return std::find(v.begin(), v.end(), x) != v.end();
}
}  // namespace

Input& Input::Instance() {
  static Input input;
  return input;
}

const Touch* Input::FindTouch(int fingerId) const {
  for (const Touch& t : touches_) {
    if (t.fingerId == fingerId) return &t;
  }
  return nullptr;
}

void Input::FingerDown(int fingerId, Vector2 position) {
  queue_.push_back({EventKind::FingerDown, fingerId, position, {}});
}
void Input::FingerMove(int fingerId, Vector2 position) {
  queue_.push_back({EventKind::FingerMove, fingerId, position});
}
void Input::FingerUp(int fingerId, Vector2 position) {
  queue_.push_back({EventKind::FingerUp, fingerId, position});
}
void Input::MouseDown(MouseButton button, Vector2 position) {
  if (button == MouseButton::Left) {
    FingerDown(kMouseFinger, position);
  } else {
    queue_.push_back({EventKind::ButtonDown, static_cast<int>(button), position});
  }
}
void Input::MouseMove(Vector2 position) {
  // A press may still be waiting in the queue, so the queue is searched as well as the applied
  // touches; otherwise a move right after MouseDown would be taken for a hover.
  const Touch* t = FindTouch(kMouseFinger);
  const bool held = (t != nullptr && IsLive(*t)) ||
                    std::any_of(queue_.begin(), queue_.end(), [](const Event& e) {
                      return e.kind == EventKind::FingerDown && e.id == kMouseFinger;
                    });
  // Only a held button moves the finger; a free mouse just moves the pointer, as a phone has
  // no pointer that hovers.
  queue_.push_back({held ? EventKind::FingerMove : EventKind::Hover, kMouseFinger, position});
}
void Input::MouseUp(MouseButton button, Vector2 position) {
  if (button == MouseButton::Left) {
    FingerUp(kMouseFinger, position);
  } else {
    queue_.push_back({EventKind::ButtonUp, static_cast<int>(button), position});
  }
}
void Input::KeyDown(Key key) { queue_.push_back({EventKind::KeyDown, static_cast<int>(key), {}}); }
void Input::KeyUp(Key key) { queue_.push_back({EventKind::KeyUp, static_cast<int>(key), {}}); }
void Input::KeyRepeat(Key key) {
  queue_.push_back({EventKind::KeyRepeat, static_cast<int>(key), {}});
}
void Input::TypeText(std::string_view utf8) {
  queue_.push_back({EventKind::Text, 0, {}, std::string(utf8)});
}

// Goes through the queue like a real lift, so the release edges appear at the next Poll. The
// button loop starts at 1 because the left button follows from the touches lifted above it.
void Input::ReleaseAll() {
  for (const Touch& t : touches_) {
    if (IsLive(t)) FingerUp(t.fingerId, t.position);
  }
  for (int b = 1; b < 3; ++b) {
    if (buttons_[static_cast<size_t>(b)].held) queue_.push_back({EventKind::ButtonUp, b, pointer_});
  }
  for (size_t k = 0; k < keys_.size(); ++k) {
    if (keys_[k].held) KeyUp(static_cast<Key>(k));
  }
}

// True means the event is finished with, even when it was ignored; false leaves it at the front of
// the queue. Events with no effect must therefore return true, or they would hold up the ones
// behind them.
bool Input::Apply(const Event& e) {
  switch (e.kind) {
    case EventKind::FingerDown: {
      // A finger lifted and put down again within one poll waits, so its Ended phase is seen for a
      // frame first.
      if (ContainsValue(changedThisFrame_, e.id)) return false;
      if (const Touch* t = FindTouch(e.id); t != nullptr && IsLive(*t)) return true;  // repeated
      const bool othersDown = std::any_of(touches_.begin(), touches_.end(), IsLive);
      // With multi-touch off, a new finger is also refused while an ignored one is still down,
      // even if the first finger has gone.
      if (!multiTouch_ && (othersDown || !ignoredFingers_.empty())) {
        ignoredFingers_.push_back(e.id);
        return true;
      }
      // A finger that ended last frame and comes down again starts a fresh touch.
      std::erase_if(touches_, [&](const Touch& t) { return t.fingerId == e.id; });
      touches_.push_back({e.id, e.position, {0, 0}, TouchPhase::Began});
      changedThisFrame_.push_back(e.id);
      return true;
    }
    case EventKind::FingerMove: {
      if (ContainsValue(ignoredFingers_, e.id)) return true;
      auto it = std::find_if(touches_.begin(), touches_.end(),
                             [&](const Touch& t) { return t.fingerId == e.id; });
      if (it == touches_.end()) return true;
      // A finger that went down in this poll is seen where it went down; its moves come in
      // the next frame, so what was pressed is judged at the press.
      if (!IsLive(*it) || it->phase == TouchPhase::Began) return false;
      // Deltas add up over the moves of one frame: going from 10 to 14 to 17 in x gives 7, not 3.
      it->deltaPosition = it->deltaPosition + (e.position - it->position);
      it->position = e.position;
      it->phase = TouchPhase::Moved;
      return true;
    }
    case EventKind::FingerUp: {
      if (auto ig = std::find(ignoredFingers_.begin(), ignoredFingers_.end(), e.id);
          ig != ignoredFingers_.end()) {
        ignoredFingers_.erase(ig);
        return true;
      }
      auto it = std::find_if(touches_.begin(), touches_.end(),
                             [&](const Touch& t) { return t.fingerId == e.id; });
      if (it == touches_.end() || !IsLive(*it)) return true;
      // A tap queued as down, move, up takes two polls: the first shows Began, the second applies
      // the move and then Ended, with a delta that covers both.
      if (ContainsValue(changedThisFrame_, e.id)) return false;
      it->deltaPosition = it->deltaPosition + (e.position - it->position);
      it->position = e.position;
      it->phase = TouchPhase::Ended;
      changedThisFrame_.push_back(e.id);
      return true;
    }
    case EventKind::ButtonDown:
    case EventKind::ButtonUp: {
      const size_t b = static_cast<size_t>(e.id);
      if (b >= buttons_.size()) return true;
      if (buttonChanged_[b]) return false;
      const bool down = e.kind == EventKind::ButtonDown;
      if (buttons_[b].held == down) return true;
      buttons_[b].held = down;
      (down ? buttons_[b].pressed : buttons_[b].released) = true;
      buttonChanged_[b] = true;
      pointer_ = e.position;
      return true;
    }
    case EventKind::Hover:
      if (std::none_of(touches_.begin(), touches_.end(), IsLive)) pointer_ = e.position;
      return true;
    case EventKind::Text:
      typed_ += e.text;
      return true;
    case EventKind::KeyDown:
    case EventKind::KeyUp: {
      const size_t k = static_cast<size_t>(e.id);
      if (k == 0 || k >= keys_.size()) return true;
      const bool down = e.kind == EventKind::KeyDown;
      if (keys_[k].held == down) return true;  // key repeat, or a release of a key not held
      // A press and a release that arrive together are split over two frames, so IsKeyHeld is true
      // for at least one frame.
      if (keys_[k].pressed || keys_[k].released) return false;
      keys_[k].held = down;
      (down ? keys_[k].pressed : keys_[k].released) = true;
      return true;
    }
    case EventKind::KeyRepeat: {
      const size_t k = static_cast<size_t>(e.id);
      if (k == 0 || k >= keys_.size() || !keys_[k].held) return true;
      ++keys_[k].repeats;
      return true;
    }
  }
  return true;
}

void Input::UpdatePrimary() {
  Edge& left = buttons_[Index(MouseButton::Left)];
  // Poll leaves the left button alone, so held still carries the last frame's value here and the
  // edges come from comparing the two. Lifting the first of two fingers gives no release: the
  // second becomes primary and the pointer jumps to it.
  const bool wasHeld = left.held;
  const Touch* primary = nullptr;
  for (const Touch& t : touches_) {
    if (IsLive(t)) {
      primary = &t;
      break;
    }
  }
  const bool nowHeld = primary != nullptr;
  left.held = nowHeld;
  left.pressed = !wasHeld && nowHeld;
  left.released = wasHeld && !nowHeld;
  if (primary != nullptr) {
    pointer_ = primary->position;
  } else if (left.released) {
    // The pointer stays where the last finger was lifted.
    for (const Touch& t : touches_) {
      // No touch is live here, so a changed finger is one that ended in this poll; if several did,
      // the last in the list sets the pointer.
      if (ContainsValue(changedThisFrame_, t.fingerId)) pointer_ = t.position;
    }
  }
}

void Input::Poll() {
  std::erase_if(touches_, [](const Touch& t) { return !IsLive(t); });
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {0, 0};
  }
  changedThisFrame_.clear();
  buttonChanged_ = {};
  for (size_t b = 1; b < buttons_.size(); ++b) {
    buttons_[b].pressed = false;
    buttons_[b].released = false;
  }
  typed_.clear();
  for (Edge& k : keys_) {
    k.pressed = false;
    k.released = false;
    k.repeats = 0;
  }
  // Events are applied in order; the first that must wait for the next frame holds back all
  // that follow it, so the order of a finger's down, moves and up is never changed.
  while (!queue_.empty()) {
    // Whatever makes an event wait is cleared by the resets above, so the front event is held back
    // for one frame at most.
    if (!Apply(queue_.front())) break;
    queue_.pop_front();
  }
  UpdatePrimary();
}

void Input::Reset() { *this = Input(); }

}  // namespace engine
