// The desktop window's events reaching the game: what is typed into the window ends up in the
// text entry that has the keyboard focus.
#include "player/window_input.h"

#include <gmock/gmock.h>

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/window.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_fixture.h"

namespace player {
namespace {

using ::testing::ElementsAre;

// Sets an environment variable for one scope.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value, 1);
  }
  ~ScopedEnv() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

class WindowInputTest : public engine::ui_test::UiTest {
 protected:
  WindowInputTest() {
    window_ = engine::Window::Open({});
    // As the desktop program feeds its input: before the input system's poll.
    if (window_) {
      hook_ = runtime.AddHook(engine::FramePhase::Input, "window.events",
                              [this] { FeedWindowInput(runtime, *window_); }, -100);
    }
  }
  ~WindowInputTest() override {
    if (hook_ != 0) runtime.RemoveHook(hook_);
  }

  static void PushText(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::strncpy(e.text.text, utf8, sizeof(e.text.text) - 1);
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  }
  // A key's press, or the keyboard's repeat while it is held.
  static void PushKeyDown(SDL_Keycode key, bool repeat) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.repeat = repeat ? 1 : 0;
    e.key.keysym.sym = key;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  }
  static void PushKeyUp(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYUP;
    e.key.state = SDL_RELEASED;
    e.key.keysym.sym = key;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  }
  static void PushKey(SDL_Keycode key) {
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
      SDL_Event e{};
      e.type = type;
      e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
      e.key.keysym.sym = key;
      ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
  }

  // A focused field with a label, as the suggestion dialog and the tools have them.
  engine::InputField* MakeFocusedField() {
    engine::Canvas* canvas = MakeCanvas("Canvas");
    engine::Object* o = MakeBox("field", &canvas->object(), {0, 0}, {400, 80});
    auto* label = engine::Object::CreateUI("Text", o)->AddComponent<engine::UIText>();
    auto* field = o->AddComponent<engine::InputField>();
    field->textComponent = label->HandleAs<engine::UIText>();
    Settle();
    field->ActivateInputField();
    Settle();
    return field;
  }

  // SDL's display-less driver with its own renderer, as in the window's own tests: nothing is
  // shown, and no graphics library is loaded that the sanitizer builds' leak checker reports.
  ScopedEnv driver_{"SDL_VIDEODRIVER", "dummy"};
  ScopedEnv renderer_{"SDL_RENDER_DRIVER", "software"};
  std::unique_ptr<engine::Window> window_;
  engine::HookToken hook_ = 0;
};

TEST_F(WindowInputTest, TextTypedIntoTheWindowReachesTheFocusedInputField) {
  if (window_ == nullptr) GTEST_SKIP() << "no display-less video driver on this machine";
  window_->PollEvents();  // whatever the opening itself reported
  engine::Canvas* canvas = MakeCanvas("Canvas");
  engine::Object* o = MakeBox("field", &canvas->object(), {0, 0}, {400, 80});
  auto* label = engine::Object::CreateUI("Text", o)->AddComponent<engine::UIText>();
  auto* field = o->AddComponent<engine::InputField>();
  field->textComponent = label->HandleAs<engine::UIText>();
  std::vector<std::string> ended;
  field->onEditEnded.Add([&](const std::string& t) { ended.push_back(t); });
  Settle();
  field->ActivateInputField();
  Settle();

  // Characters come as SDL's text events, two bytes of one of them in the first event.
  PushText("h\xC3\xA9");
  PushText("llo");
  Settle();
  EXPECT_EQ(field->text(), "h\xC3\xA9llo");
  EXPECT_EQ(label->text, "h\xC3\xA9llo");

  // Editing comes as key events.
  PushKey(SDLK_BACKSPACE);
  Settle();
  EXPECT_EQ(field->text(), "h\xC3\xA9ll");
  Settle();  // the key's release
  PushKey(SDLK_KP_ENTER);
  Settle();
  EXPECT_FALSE(field->isFocused());
  EXPECT_THAT(ended, ElementsAre("h\xC3\xA9ll"));
}

TEST_F(WindowInputTest, HoldingBackspaceGoesOnErasingButAHeldKeyActsOnce) {
  if (window_ == nullptr) GTEST_SKIP() << "no display-less video driver on this machine";
  window_->PollEvents();
  engine::InputField* field = MakeFocusedField();
  PushText("hello");
  Settle();
  ASSERT_EQ(field->text(), "hello");

  // Backspace held: its press, then the keyboard's repeats, one frame with two of them.
  PushKeyDown(SDLK_BACKSPACE, false);
  Settle();
  EXPECT_EQ(field->text(), "hell");
  PushKeyDown(SDLK_BACKSPACE, true);
  Settle();
  EXPECT_EQ(field->text(), "hel");
  EXPECT_FALSE(engine::Input::Instance().WasKeyPressed(engine::Key::Backspace));
  PushKeyDown(SDLK_BACKSPACE, true);
  PushKeyDown(SDLK_BACKSPACE, true);
  Settle();
  EXPECT_EQ(field->text(), "h");
  PushKeyUp(SDLK_BACKSPACE);
  Settle();
  PushKeyDown(SDLK_BACKSPACE, true);  // a stray repeat after the release
  Settle();
  EXPECT_EQ(field->text(), "h");

  // A held action key (the back key, Return, Space) is pressed once: its repeats reach no one.
  const engine::Input& keys = engine::Input::Instance();
  for (SDL_Keycode key : {SDLK_ESCAPE, SDLK_SPACE, SDLK_RETURN}) {
    SCOPED_TRACE(SDL_GetKeyName(key));
    int presses = 0;
    PushKeyDown(key, false);
    for (int frame = 0; frame < 4; ++frame) {
      Settle();
      for (engine::Key k : {engine::Key::Escape, engine::Key::Space, engine::Key::Return}) {
        presses += keys.WasKeyPressed(k) ? 1 : 0;
        EXPECT_EQ(keys.KeyStrokes(k), keys.WasKeyPressed(k) ? 1 : 0);
      }
      PushKeyDown(key, true);
    }
    PushKeyUp(key);
    Settle();
    EXPECT_EQ(presses, 1);
  }
  EXPECT_FALSE(field->isFocused()) << "Return ended the edit";
  EXPECT_EQ(field->text(), "h");
}

TEST_F(WindowInputTest, TextWithoutAFocusedFieldIsOnlyTheFramesTypedText) {
  if (window_ == nullptr) GTEST_SKIP() << "no display-less video driver on this machine";
  window_->PollEvents();
  PushText("a");
  PushText("b");
  Settle();
  EXPECT_EQ(engine::Input::Instance().typedText(), "ab");
  Settle();
  EXPECT_EQ(engine::Input::Instance().typedText(), "") << "typed in one frame only";
}

}  // namespace
}  // namespace player
