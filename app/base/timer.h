// Timers: delayed, repeating and counting callbacks without a routine of their own.
//
//   auto timer = Timer::Register(0.4f, [] { OpenSettlement(); });
//   auto tick = Timer::Register(1.0f, [this] { Tick(); }, {}, /*isLooped=*/true,
//                               /*useRealTime=*/true, /*autoDestroyOwner=*/this);
//   tick->Pause(); tick->Resume(); tick->Cancel();
//
// A timer reads the game clock (engine::Time::time(), which stands still at time scale 0) or,
// with `useRealTime`, the real clock (seconds since start-up, whatever the time scale). Its time
// counts from the Register call. One TimerManager component, made on the first registration
// and kept across scene changes, advances every timer once per frame; a timer registered during
// a frame joins at the manager's next pass.
//
// The manager owns the timers; callers keep the shared pointer only where they want to pause,
// resume or cancel. A timer given an owner component dies with it without firing again. The
// module does not react to the app going to the background: owners pause their own timers.
//
// An exception thrown by a callback is logged; the timer goes on as if the callback had
// returned. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

class TimerManager;

class Timer {
 public:
  using Action = std::function<void()>;
  using UpdateAction = std::function<void(float)>;

  // `onUpdate` is called every frame with the elapsed seconds; `onComplete` each time the timer
  // fires. Without a runtime the error is logged and the returned timer never runs.
  static std::shared_ptr<Timer> Register(float duration, Action onComplete,
                                         UpdateAction onUpdate = {}, bool isLooped = false,
                                         bool useRealTime = false,
                                         engine::Component* autoDestroyOwner = nullptr);

  // Cancels every timer of the manager, as TimerManager::CancelAllTimers does.
  static void CancelAllRegisteredTimers();

  // Runs `task` after `delay` seconds of game time in a routine on `behaviour`; the routine
  // stops if the component is destroyed or its object deactivated first.
  static void RunAfterDelay(engine::Component* behaviour, float delay, Action task);

  // Ignores an empty timer.
  static void Resume(const std::shared_ptr<Timer>& timer);

  Timer(float duration, Action onComplete, UpdateAction onUpdate, bool isLooped, bool usesRealTime,
        engine::Component* autoDestroyOwner);

  float duration() const { return duration_; }
  bool isLooped() const { return isLooped_; }
  void SetLooped(bool looped) { isLooped_ = looped; }
  bool isCompleted() const { return isCompleted_; }
  bool usesRealTime() const { return usesRealTime_; }

  // A done timer ignores all three.
  void Cancel();
  void Pause();
  void Resume();

  bool IsPaused() const { return _timeElapsedBeforePause.has_value(); }
  bool IsCancelled() const { return _timeElapsedBeforeCancel.has_value(); }
  bool IsOwnerDestroyed() const { return _hasAutoDestroyOwner && !_autoDestroyOwner; }
  bool IsDone() const { return isCompleted_ || IsCancelled() || IsOwnerDestroyed(); }

  // `duration` once complete or due; else the value frozen at cancel or pause; else the clock
  // minus the start.
  float GetTimeElapsed() const;
  float GetTimeRemaining() const { return duration_ - GetTimeElapsed(); }
  // The clock minus its reading at the timer's last update.
  float GetTimeDelta() const;

  // The component RunAfterDelay last ran on.
  static engine::Handle<engine::Component>& behaviour();

 private:
  friend class TimerManager;

  float GetWorldTime() const;
  float GetFireTime() const { return _startTime + duration_; }
  void Update();

  float duration_;
  bool isLooped_;
  bool isCompleted_ = false;
  bool usesRealTime_;
  Action _onComplete;
  UpdateAction _onUpdate;
  float _startTime = 0;
  float _lastUpdateTime = 0;
  std::optional<float> _timeElapsedBeforeCancel;
  std::optional<float> _timeElapsedBeforePause;
  engine::Handle<engine::Component> _autoDestroyOwner;
  bool _hasAutoDestroyOwner;
};

// The owner that advances every timer once per frame.
class TimerManager : public engine::Component {
 public:
  void RegisterTimer(std::shared_ptr<Timer> timer);
  // Cancels every active timer; timers registered since the last pass are dropped unrun.
  void CancelAllTimers();

  void OnUpdate() override { UpdateAllTimers(); }
  void OnDestroy() override { CancelAllTimers(); }

  // One pass: joins the timers registered since the last pass, updates each in order, then
  // drops the done ones.
  void UpdateAllTimers();

  // Timers in the active list and waiting to join (tests).
  int ActiveCount() const { return static_cast<int>(_timers.size()); }
  int PendingCount() const { return static_cast<int>(_timersToAdd.size()); }

  // The manager in use: the one found among the loaded objects or a new persistent object
  // "TimerManager". nullptr without a runtime or while it shuts down.
  static TimerManager* Get();

 private:
  std::vector<std::shared_ptr<Timer>> _timers;
  std::vector<std::shared_ptr<Timer>> _timersToAdd;
};

class TimerExtensions {
 public:
  // Register with `component` as the owner the timer dies with.
  static std::shared_ptr<Timer> AttachTimer(engine::Component* component, float duration,
                                            Timer::Action onComplete,
                                            Timer::UpdateAction onUpdate = {},
                                            bool isLooped = false, bool useRealTime = false) {
    return Timer::Register(duration, std::move(onComplete), std::move(onUpdate), isLooped,
                           useRealTime, component);
  }
};
