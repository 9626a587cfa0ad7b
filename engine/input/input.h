// The player's input as the game reads it each frame: touches (the mouse is one touch), the
// mouse buttons, and the keys held, pressed and released.
//
// Back ends (the desktop window, tests) feed events at any time between frames; the frame's
// input poll applies them in order, so every query answers the same thing for the whole
// frame. A touch that both begins and ends between two polls still shows as down for one
// frame and up in the next, so a quick tap is never lost; likewise a touch that begins and
// moves between two polls begins where it went down and moves in the next frame.
//
// Screen positions are pixels with the origin at the lower-left corner and y upwards, the
// space canvases and cameras work in; the desktop back end flips the window's y.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class Key : uint16_t {
  None = 0,
  Escape,  // the device's back key
  Return,
  Backspace,
  Tab,
  Space,
  Delete,
  LeftControl,
  RightControl,
  LeftAlt,
  RightAlt,
  LeftShift,
  RightShift,
  LeftArrow,
  RightArrow,
  UpArrow,
  DownArrow,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Count,
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;  // since the previous frame
  TouchPhase phase = TouchPhase::Began;
};

enum class MouseButton { Left = 0, Right = 1, Middle = 2 };

class Input {
 public:
  // The one input of the program.
  static Input& Instance();

  // ---- Queries (the same answer for the whole frame) ----

  // Touches in the order their fingers went down; ended touches are listed in the frame they
  // ended (phase Ended) and gone in the next.
  int TouchCount() const { return static_cast<int>(touches_.size()); }
  const Touch& TouchAt(int index) const { return touches_.at(static_cast<size_t>(index)); }
  const std::vector<Touch>& Touches() const { return touches_; }
  // The touch of a finger, or nullptr.
  const Touch* FindTouch(int fingerId) const;

  // The primary pointer: the left button is held while the first finger touches.
  bool IsButtonHeld(MouseButton button) const { return buttons_[Index(button)].held; }
  bool WasButtonPressed(MouseButton button) const { return buttons_[Index(button)].pressed; }
  bool WasButtonReleased(MouseButton button) const { return buttons_[Index(button)].released; }
  // Where the primary pointer is, or was last.
  Vector2 PointerPosition() const { return pointer_; }

  bool IsKeyHeld(Key key) const { return keys_[Index(key)].held; }
  bool WasKeyPressed(Key key) const { return keys_[Index(key)].pressed; }
  bool WasKeyReleased(Key key) const { return keys_[Index(key)].released; }
  // For text editing: how often the key struck this frame, its press and the keyboard's
  // repeats while it is held. Key actions read WasKeyPressed, which a held key never repeats.
  int KeyStrokes(Key key) const {
    const Edge& k = keys_[Index(key)];
    return (k.pressed ? 1 : 0) + k.repeats;
  }
  bool IsControlHeld() const { return IsKeyHeld(Key::LeftControl) || IsKeyHeld(Key::RightControl); }
  bool IsAltHeld() const { return IsKeyHeld(Key::LeftAlt) || IsKeyHeld(Key::RightAlt); }
  bool WasBackPressed() const { return WasKeyPressed(Key::Escape); }
  // The text typed this frame (UTF-8), for text entries.
  const std::string& typedText() const { return typed_; }

  // With multi-touch off only the first finger down is seen; the others are ignored until
  // they are lifted. On by default.
  void SetMultiTouchEnabled(bool enabled) { multiTouch_ = enabled; }
  bool MultiTouchEnabled() const { return multiTouch_; }

  // ---- Feeding (back ends and tests), applied at the next poll ----

  void FingerDown(int fingerId, Vector2 position);
  void FingerMove(int fingerId, Vector2 position);
  void FingerUp(int fingerId, Vector2 position);
  // The mouse: the left button is finger 0; the other buttons only change button state.
  void MouseDown(MouseButton button, Vector2 position);
  void MouseMove(Vector2 position);
  void MouseUp(MouseButton button, Vector2 position);
  void KeyDown(Key key);
  void KeyUp(Key key);
  // The keyboard repeating a held key; ignored unless the key is held.
  void KeyRepeat(Key key);
  // Typed characters (UTF-8), as the window's text input reports them.
  void TypeText(std::string_view utf8);
  // Lifts every finger, button and key (the window lost focus).
  void ReleaseAll();

  // Applies the queued events: the start of a frame's input.
  void Poll();
  // Forgets all state and queued events; multi-touch back on (tests).
  void Reset();

 private:
  enum class EventKind {
    FingerDown, FingerMove, FingerUp, ButtonDown, ButtonUp, Hover, KeyDown, KeyUp, KeyRepeat, Text
  };
  struct Event {
    EventKind kind;
    int id = 0;  // finger id, button or key
    Vector2 position;
    std::string text;
  };
  struct Edge {
    bool held = false;
    bool pressed = false;
    bool released = false;
    int repeats = 0;  // keys only
  };
  static size_t Index(MouseButton b) { return static_cast<size_t>(b); }
  static size_t Index(Key k) { return static_cast<size_t>(k); }
  // Applies one event; false when it must wait for the next frame (its touch or button
  // changed already in this one).
  bool Apply(const Event& e);
  void UpdatePrimary();

  std::deque<Event> queue_;
  std::vector<Touch> touches_;
  std::vector<int> changedThisFrame_;  // fingers that began or ended in this poll
  std::vector<int> ignoredFingers_;    // fingers held while multi-touch was off
  std::array<Edge, 3> buttons_{};
  std::array<bool, 3> buttonChanged_{};
  std::array<Edge, static_cast<size_t>(Key::Count)> keys_{};
  Vector2 pointer_;
  std::string typed_;
  bool multiTouch_ = true;
};

}  // namespace engine
