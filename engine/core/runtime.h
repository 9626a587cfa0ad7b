// The engine instance: scenes, objects, the persistent set, the clocks, the frame driver and
// the frame hooks of other modules.
//
// The program and every test create one Runtime; the static accessors that game code uses
// (Object::Find, Scenes::Load, Time::frameDelta, ...) go to the current one, which is the most
// recently created one still alive. Destroying it destroys every object (disable and destroy
// callbacks run) and every routine.
//
// One frame, in order (see engine/README.md):
//   BeginFrame  clocks advance; the main-thread queue is drained
//   Input       hooks only: input back ends poll here
//   Update      pending OnStart calls, then OnUpdate of every live component
//   Routines    routines whose wait is over resume; delayed calls due run
//   LateUpdate  OnLateUpdate of every live component
//   Layout      hooks only: UI layout settles
//   Draw        hooks only: drawing back ends render
//   EndOfFrame  routines waiting for the end of the frame resume; async operations advance
//   Cleanup     deferred and due delayed destroys happen; destroyed objects are freed
// A phase's hooks run after the phase's own work, by `order`, then by registration.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/game_time.h"

namespace engine {

enum class FramePhase { BeginFrame, Input, Update, Routines, LateUpdate, Layout, Draw, EndOfFrame, Cleanup };
std::string_view FramePhaseName(FramePhase phase);

enum class ClockMode {
  Fixed,  // every frame is one fixed step on a manual real clock (tests, headless)
  Real,   // frames follow the steady clock, paced to the target frame rate (the player)
};

struct RuntimeOptions {
  ClockMode clockMode = ClockMode::Fixed;
  // The fixed step in seconds; 0 means 1 / target frame rate.
  double fixedStep = 0;
  // In real mode a longer frame (a stall, a debugger) counts as this long.
  double maxDeltaTime = 1.0 / 3.0;
};

using HookToken = std::uint64_t;

struct RuntimeState;

class Runtime {
 public:
  explicit Runtime(RuntimeOptions options = {});
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // The current runtime, or nullptr when there is none.
  static Runtime* Current();

  // Runs one frame / n frames / as many frames as cover `seconds` of unscaled fixed steps.
  void Step();
  void StepFrames(int frames);
  void StepSeconds(double seconds);

  // The player's loop: frames on the current clock mode, paced to the target frame rate in
  // real mode, until a quit is requested or `maxFrames` have run (negative: no limit).
  // Returns the number of frames run.
  int Run(int maxFrames = -1);
  // Asks Run to return after the current frame. Any thread (e.g. a signal handler's flag).
  void RequestQuit();
  bool IsQuitRequested() const;

  // App notifications to every woken component. Quit delivers OnAppQuit once, then tears the
  // objects down; the destructor tears down without OnAppQuit when Quit was not called.
  void Quit();
  bool IsQuitting() const;
  void SetFocus(bool hasFocus);
  void SetPaused(bool paused);

  // Frame hooks of other modules.
  HookToken AddHook(FramePhase phase, std::string name, std::function<void()> hook, int order = 0);
  bool RemoveHook(HookToken token);
  // The phase running now; BeginFrame between frames.
  FramePhase phase() const;
  bool InFrame() const;

  // Clocks.
  ClockMode clockMode() const;
  void SetClockMode(ClockMode mode);
  double fixedStep() const;
  void SetFixedStep(double seconds);
  RealClock& realClock();
  // The manual real clock when one is in use (fixed mode), else nullptr. Tests advance it to
  // let real time pass without a frame.
  ManualClock* manualClock();
  // Replaces the real clock; real time since start-up keeps counting on from where it was.
  void SetRealClock(std::unique_ptr<RealClock> clock);

  // A number unique to this runtime within the process: singletons of game code keyed by
  // runtime tell a fresh runtime (a new test) from the one they were made in.
  std::uint64_t id() const;

  // Internal state shared by the module's sources.
  RuntimeState& state() { return *state_; }

 private:
  std::unique_ptr<RuntimeState> state_;
};

}  // namespace engine
