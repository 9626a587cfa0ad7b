/*
 * Runs timers by comparing a clock with a start time, not by counting down. Register hands a new
 * timer to the one TimerManager, whose frame pass joins the waiting timers, updates each and then
 * drops the done ones. Pausing and cancelling only store a frozen elapsed value in the timer; the
 * next pass acts on it. RunAfterDelay bypasses the manager and waits in a routine on the given
 * component.
 */
#include "app/base/timer.h"

#include "app/base/component_singleton.h"
#include "app/base/debug_log.h"
#include "engine/core/game_time.h"
#include "engine/core/guard.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/runtime.h"

namespace {

engine::Handle<TimerManager>& ManagerSlot() {
  static engine::Handle<TimerManager> manager;
  return manager;
}

// The parameters are taken by value because the routine's frame must still own the task after
// RunAfterDelay has returned.
engine::Routine DelayRoutine(float delay, Timer::Action task) {
  co_await engine::WaitSeconds(delay);
  if (task) task();
}

}  // namespace

// ---- Timer ------------------------------------------------------------------------------

Timer::Timer(float duration, Action onComplete, UpdateAction onUpdate, bool isLooped,
             bool usesRealTime, engine::Component* autoDestroyOwner)
    : duration_(duration),
      isLooped_(isLooped),
      usesRealTime_(usesRealTime),
      _onComplete(std::move(onComplete)),
      _onUpdate(std::move(onUpdate)),
      _autoDestroyOwner(autoDestroyOwner),
      _hasAutoDestroyOwner(autoDestroyOwner != nullptr) {
  _startTime = GetWorldTime();
  _lastUpdateTime = _startTime;
}

std::shared_ptr<Timer> Timer::Register(float duration, Action onComplete, UpdateAction onUpdate,
                                       bool isLooped, bool useRealTime,
                                       engine::Component* autoDestroyOwner) {
  // The constructor reads the clock, so time spent waiting to join the manager counts: registered
  // at 10.0 with duration 0.4, the timer is due at 10.4 whenever its first pass comes.
  auto timer = std::make_shared<Timer>(duration, std::move(onComplete), std::move(onUpdate),
                                       isLooped, useRealTime, autoDestroyOwner);
  if (TimerManager* manager = TimerManager::Get()) {
    manager->RegisterTimer(timer);
  } else {
    DebugLog::LogError("Timer.Register: no timer manager can run it (no runtime, or shutting down)");
  }
  return timer;
}

void Timer::CancelAllRegisteredTimers() {
  // Asks the slot instead of TimerManager::Get, which would create a manager only to cancel
  // nothing.
  if (TimerManager* manager = ManagerSlot().Get()) manager->CancelAllTimers();
}

engine::Handle<engine::Component>& Timer::behaviour() {
  static engine::Handle<engine::Component> component;
  return component;
}

void Timer::RunAfterDelay(engine::Component* component, float delay, Action task) {
  if (component == nullptr) {
    DebugLog::LogError("Timer.RunAfterDelay: no component to run on");
    return;
  }
  behaviour() = component->handle();
  component->StartRoutine(DelayRoutine(delay, std::move(task)));
}

void Timer::Resume(const std::shared_ptr<Timer>& timer) {
  if (timer) timer->Resume();
}

void Timer::Cancel() {
  if (IsDone()) return;
  // Read before the pause value is reset, so a paused timer keeps its frozen time when cancelled.
  _timeElapsedBeforeCancel = GetTimeElapsed();
  _timeElapsedBeforePause.reset();
}

void Timer::Pause() {
  if (IsPaused() || IsDone()) return;
  _timeElapsedBeforePause = GetTimeElapsed();
}

void Timer::Resume() {
  if (!IsPaused() || IsDone()) return;
  _timeElapsedBeforePause.reset();
}

float Timer::GetWorldTime() const {
  return usesRealTime_ ? engine::Time::realTimeSinceStart() : engine::Time::time();
}

float Timer::GetTimeElapsed() const {
  // The due test caps the result: with start 10 and duration 2, a clock of 12.3 gives 2, not 2.3,
  // which is also what onUpdate receives in the firing frame.
  if (isCompleted_ || GetWorldTime() >= GetFireTime()) return duration_;
  if (_timeElapsedBeforeCancel) return *_timeElapsedBeforeCancel;
  if (_timeElapsedBeforePause) return *_timeElapsedBeforePause;
  return GetWorldTime() - _startTime;
}

float Timer::GetTimeDelta() const { return GetWorldTime() - _lastUpdateTime; }

void Timer::Update() {
  if (IsDone()) return;
  // Example: start 10, paused at 11, next frame at 11.5. The start becomes 10.5 and a duration of
  // 2 is now due at 12.5.
  if (IsPaused()) {
    // The paused frames do not count: the start moves on with the clock.
    _startTime += GetTimeDelta();
    // Without this the next paused frame would add the same stretch again.
    _lastUpdateTime = GetWorldTime();
    return;
  }
  _lastUpdateTime = GetWorldTime();
  if (_onUpdate) engine::Guarded("Timer onUpdate", [&] { _onUpdate(GetTimeElapsed()); });
  if (GetWorldTime() >= GetFireTime()) {
    if (_onComplete) engine::Guarded("Timer onComplete", [&] { _onComplete(); });
    // Read after onComplete, so a callback that calls SetLooped(false) makes this firing the last.
    // One update fires at most once, however long the frame was.
    if (isLooped_) {
      // The next period counts from this frame; the overshoot is not caught up.
      _startTime = GetWorldTime();
    } else {
      isCompleted_ = true;
    }
  }
}

// ---- TimerManager -----------------------------------------------------------------------

TimerManager* TimerManager::Get() {
  // Cached handle first, then a search of the loaded objects, and creation only when both find
  // nothing.
  if (TimerManager* manager = ManagerSlot().Get()) return manager;
  if (engine::Runtime::Current() == nullptr) return nullptr;
  TimerManager* manager = engine::Object::FindFirstComponent<TimerManager>();
  if (manager == nullptr) {
    engine::Object* object = engine::Object::Create("TimerManager");
    if (object == nullptr) return nullptr;  // the runtime is shutting down (logged there)
    object->AddComponent<PersistAcrossScenes>();
    manager = object->AddComponent<TimerManager>();
  }
  ManagerSlot() = engine::Handle<TimerManager>(manager, manager->lifeToken());
  return manager;
}

void TimerManager::RegisterTimer(std::shared_ptr<Timer> timer) {
  // Goes to the waiting list because a callback may register while the pass is walking _timers.
  if (timer) _timersToAdd.push_back(std::move(timer));
}

void TimerManager::CancelAllTimers() {
  for (const auto& timer : _timers) timer->Cancel();
  _timers = {};
  _timersToAdd = {};
}

void TimerManager::UpdateAllTimers() {
  if (!_timersToAdd.empty()) {
    _timers.insert(_timers.end(), _timersToAdd.begin(), _timersToAdd.end());
    _timersToAdd.clear();
  }
  // A callback may cancel all timers, which empties the list: the timers it held are all
  // done then, so ending the pass there skips nothing that would have run. Timers registered
  // by callbacks wait in _timersToAdd, so the list never grows during the pass.
  for (size_t i = 0; i < _timers.size(); ++i) {
    // The copy keeps the running timer alive if its own callback makes CancelAllTimers empty the
    // list.
    std::shared_ptr<Timer> timer = _timers[i];
    timer->Update();
  }
  std::erase_if(_timers, [](const std::shared_ptr<Timer>& timer) { return timer->IsDone(); });
}
