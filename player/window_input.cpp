/*
 * Drains the window's event queue once per call and sorts the events between two receivers:
 * pointer, key and text events go to engine::Input, quit and focus to the runtime. Keys pass
 * through a translation table and are dropped when it has no entry for them. Typed characters take
 * their own route and are never derived from the keys.
 */
#include "player/window_input.h"

#include <SDL.h>

#include "engine/input/input.h"

namespace player {
namespace {

// The three ranges are mapped by offset, which holds only while SDL's codes and the Key
// enumerators both run consecutively: SDLK_c is SDLK_a + 2 and so becomes Key::A + 2. Anything
// unlisted gives Key::None, which callers must skip.
engine::Key KeyFor(int sdlKey) {
  using engine::Key;
  if (sdlKey >= SDLK_a && sdlKey <= SDLK_z) {
    return static_cast<Key>(static_cast<int>(Key::A) + (sdlKey - SDLK_a));
  }
  if (sdlKey >= SDLK_0 && sdlKey <= SDLK_9) {
    return static_cast<Key>(static_cast<int>(Key::Digit0) + (sdlKey - SDLK_0));
  }
  if (sdlKey >= SDLK_F1 && sdlKey <= SDLK_F12) {
    return static_cast<Key>(static_cast<int>(Key::F1) + (sdlKey - SDLK_F1));
  }
  switch (sdlKey) {
    case SDLK_ESCAPE: return Key::Escape;
    // The Back button of an Android device arrives as this code and so acts like Escape.
    case SDLK_AC_BACK: return Key::Escape;
    case SDLK_RETURN: return Key::Return;
    // Both Enter keys become Return, so the game cannot tell them apart.
    case SDLK_KP_ENTER: return Key::Return;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_TAB: return Key::Tab;
    case SDLK_SPACE: return Key::Space;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LCTRL: return Key::LeftControl;
    case SDLK_RCTRL: return Key::RightControl;
    case SDLK_LALT: return Key::LeftAlt;
    case SDLK_RALT: return Key::RightAlt;
    case SDLK_LSHIFT: return Key::LeftShift;
    case SDLK_RSHIFT: return Key::RightShift;
    case SDLK_LEFT: return Key::LeftArrow;
    case SDLK_RIGHT: return Key::RightArrow;
    case SDLK_UP: return Key::UpArrow;
    case SDLK_DOWN: return Key::DownArrow;
    default: return Key::None;
  }
}

// The keys that edit a text, whose repeats while held go on editing. No other key repeats: a
// held key fires a game's or a button's action once.
bool IsEditingKey(engine::Key key) {
  using engine::Key;
  switch (key) {
    case Key::Backspace:
    case Key::Delete:
    case Key::LeftArrow:
    case Key::RightArrow:
      return true;
    default:
      return false;
  }
}

}  // namespace

void FeedWindowInput(engine::Runtime& runtime, engine::Window& window) {
  engine::Input& input = engine::Input::Instance();
  const float height = static_cast<float>(window.Height());
  for (const engine::WindowEvent& e : window.PollEvents()) {
    // Flips y to the game's upward axis: in a window 1920 high, a pointer at y = 100 becomes 1820.
    const engine::Vector2 at{e.x, height - e.y};
    // Converted for every event but used by PointerDown and PointerUp alone; the window's button
    // numbers must match those of MouseButton.
    const auto button = static_cast<engine::MouseButton>(e.button);
    switch (e.type) {
      case engine::WindowEventType::Quit: runtime.RequestQuit(); break;
      case engine::WindowEventType::PointerDown: input.MouseDown(button, at); break;
      case engine::WindowEventType::PointerMove: input.MouseMove(at); break;
      case engine::WindowEventType::PointerUp: input.MouseUp(button, at); break;
      case engine::WindowEventType::KeyDown: {
        const engine::Key key = KeyFor(e.key);
        if (key == engine::Key::None) break;
        if (!e.repeat) {
          input.KeyDown(key);
        } else if (IsEditingKey(key)) {
          input.KeyRepeat(key);
        }
        break;
      }
      case engine::WindowEventType::KeyUp:
        // Uses the same table as KeyDown, so a release names the key that was pressed.
        if (KeyFor(e.key) != engine::Key::None) input.KeyUp(KeyFor(e.key));
        break;
      // The characters themselves: what the keys above make of them depends on the keyboard
      // layout, the shift keys and the input method, which only SDL knows.
      case engine::WindowEventType::TextInput: input.TypeText(e.text); break;
      case engine::WindowEventType::FocusLost:
        // Keys let go while another window has the focus may send no KeyUp here, so everything
        // held is released now; otherwise it could stay pressed after the focus returns.
        input.ReleaseAll();
        runtime.SetFocus(false);
        break;
      case engine::WindowEventType::FocusGained: runtime.SetFocus(true); break;
    }
  }
}

}  // namespace player
