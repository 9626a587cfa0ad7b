#include "engine/core/routine.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/core/runtime_state.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = other.handle_;
    other.handle_ = nullptr;
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

bool Routine::await_suspend(CoHandle awaiting) {
  RoutineState* parent = awaiting.promise().state;
  if (!parent || !parent->owner || !parent->ownerToken->alive) return false;
  RoutineHandle child = parent->runtime->StartRoutine(*parent->owner, std::move(*this));
  if (!child.IsRunning()) return false;  // finished in its first step: carry on at once
  RoutineWait w = MakeWait(RoutineWait::Kind::Routine);
  w.routine = child.State();
  awaiting.promise().wait = std::move(w);
  return true;
}

bool RoutineHandle::IsRunning() const {
  std::shared_ptr<RoutineState> s = state_.lock();
  return s && !s->done;
}

void RoutineHandle::Stop() {
  std::shared_ptr<RoutineState> s = state_.lock();
  if (s && !s->done) s->runtime->FinishRoutine(*s);
}

// --- scheduling ---

RoutineHandle RuntimeState::StartRoutine(Component& owner, Routine routine) {
  if (!routine.IsValid()) {
    Log::Errorf("{} on '{}': StartRoutine with an empty routine", owner.ClassName(), owner.object().name());
    return {};
  }
  if (tearingDown || owner.IsDestroyed() || !owner.object().IsActiveInHierarchy()) {
    Log::Errorf("{} on '{}': a routine cannot start while the object is inactive or destroyed",
                owner.ClassName(), owner.object().name());
    return {};
  }
  auto s = std::make_shared<RoutineState>();
  s->co = routine.Release();
  s->runtime = this;
  s->owner = &owner;
  s->ownerToken = owner.lifeToken();
  s->co.promise().state = s.get();
  ++owner.routineCount_;
  routines.push_back(s);
  RoutineHandle handle(s);
  Resume(*s);
  return handle;
}

// Callers keep `s` alive: the routine list owns every state until the Cleanup phase.
void RuntimeState::Resume(RoutineState& s) {
  auto& promise = s.co.promise();
  promise.wait.kind = RoutineWait::Kind::None;
  s.running = true;
  s.co.resume();
  s.running = false;
  if (promise.error) {
    std::string where = s.owner->ClassName() + " routine on '" + s.owner->object().name() + "'";
    LogCallbackException(where, promise.error);
    promise.error = nullptr;
    if (!s.done) FinishRoutine(s);
  }
  if (s.done || s.co.done()) {
    if (!s.done) FinishRoutine(s);
    if (s.co) {
      s.co.destroy();
      s.co = nullptr;
    }
    return;
  }
  s.waitFrame = frameCount;
  s.waitPhase = phase;
  s.waitPass = routinePass;
  switch (promise.wait.kind) {
    case RoutineWait::Kind::GameSeconds: s.deadline = time + promise.wait.seconds; break;
    case RoutineWait::Kind::RealSeconds: s.deadline = RealNow() + promise.wait.seconds; break;
    default: break;
  }
}

void RuntimeState::FinishRoutine(RoutineState& s) {
  if (s.done) return;
  s.done = true;
  routineEnded = true;
  if (s.ownerToken->alive) --s.owner->routineCount_;
  // A routine stopped from inside its own step is destroyed by Resume once the step returns.
  if (!s.running && s.co) {
    s.co.destroy();
    s.co = nullptr;
  }
}

void RuntimeState::StopRoutinesOf(Component& c) {
  for (std::size_t i = 0; i < routines.size() && c.routineCount_ > 0; ++i) {
    RoutineState& s = *routines[i];
    if (!s.done && s.owner == &c) FinishRoutine(s);
  }
}

// A wait for a frame, a delay or a condition is over at the earliest in the next frame's
// Routines phase, an `EndOfFrame()` wait at the end of the frame. A wait for an operation or
// for another routine is over as soon as that has ended: it is looked at in the Routines
// phase, after the operations have advanced at the end of the frame, and again in both places
// whenever the pass before ended a routine.
bool RuntimeState::Ready(RoutineState& s, ResumePoint point, bool firstPass) {
  const RoutineWait& w = s.co.promise().wait;
  const bool nextFrame = frameCount > s.waitFrame;
  switch (w.kind) {
    case RoutineWait::Kind::None:
    case RoutineWait::Kind::NextFrame: return point == ResumePoint::Routines && firstPass && nextFrame;
    case RoutineWait::Kind::EndOfFrame:
      return point == ResumePoint::EndOfFrame &&
             !(s.waitFrame == frameCount && s.waitPhase == FramePhase::EndOfFrame);
    case RoutineWait::Kind::GameSeconds:
      return point == ResumePoint::Routines && firstPass && nextFrame && time + 1e-6 >= s.deadline;
    case RoutineWait::Kind::RealSeconds:
      return point == ResumePoint::Routines && firstPass && nextFrame && RealNow() + 1e-6 >= s.deadline;
    case RoutineWait::Kind::Condition: {
      if (point != ResumePoint::Routines || !firstPass || !nextFrame) return false;
      bool ready = false;
      bool ok = Guarded(s.owner->ClassName() + " routine condition", [&] { ready = !w.condition || w.condition(); });
      if (!ok) FinishRoutine(s);
      return ok && ready;
    }
    case RoutineWait::Kind::Operation:
      return point != ResumePoint::EndOfFrame && (!w.operation || w.operation->isDone());
    case RoutineWait::Kind::Routine: {
      if (point == ResumePoint::EndOfFrame) return false;
      std::shared_ptr<RoutineState> other = w.routine.lock();
      return !other || other->done;
    }
  }
  return false;
}

void RuntimeState::ResumeRoutines(ResumePoint point) {
  bool firstPass = true;
  do {
    ++routinePass;
    routineEnded = false;
    // Routines started during the pass have run their first step; their waits begin in it.
    for (std::size_t i = 0, n = routines.size(); i < n; ++i) {
      RoutineState& r = *routines[i];
      if (r.done || r.running || r.waitPass >= routinePass) continue;
      // Once a frame: a routine that goes on because something ended is not resumed again in
      // that frame by what it waits for next. An end-of-frame wait is the exception it names.
      const bool endOfFrame = r.co.promise().wait.kind == RoutineWait::Kind::EndOfFrame;
      if ((r.resumedFrame == frameCount && !endOfFrame) || !Ready(r, point, firstPass)) continue;
      r.resumedFrame = frameCount;
      Resume(r);
    }
    firstPass = false;
  } while (routineEnded && point != ResumePoint::EndOfFrame);
}

// --- Component entry points ---

RoutineHandle Component::StartRoutine(Routine routine) {
  RuntimeState* rt = RequireRuntime("Component::StartRoutine");
  if (!rt || !object_) return {};
  return rt->StartRoutine(*this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& routine) {
  std::shared_ptr<RoutineState> s = routine.State().lock();
  if (s && s->owner == this && !s->done) s->runtime->FinishRoutine(*s);
}

void Component::StopAllRoutines() {
  if (RuntimeState* rt = CurrentState(); rt && routineCount_ > 0) rt->StopRoutinesOf(*this);
}

void Component::CallLater(std::string name, double delay, std::function<void()> fn) {
  RuntimeState* rt = RequireRuntime("Component::CallLater");
  if (!rt || !fn || IsDestroyed()) return;
  ++callCount_;
  rt->calls.push_back({this, token_, std::move(name), rt->time + std::max(0.0, delay), rt->frameCount, std::move(fn)});
}

int Component::CancelCall(const std::string& name) {
  RuntimeState* rt = CurrentState();
  if (!rt || callCount_ == 0) return 0;
  int n = 0;
  for (auto& call : rt->calls) {
    if (!call.done && call.owner == this && call.ownerToken == token_ && call.name == name) {
      call.done = true;
      --callCount_;
      ++n;
    }
  }
  return n;
}

void Component::CancelAllCalls() {
  if (RuntimeState* rt = CurrentState(); rt && callCount_ > 0) rt->CancelCallsOf(*this);
}

void RuntimeState::CancelCallsOf(Component& c) {
  for (auto& call : calls) {
    if (!call.done && call.owner == &c && call.ownerToken == c.token_) {
      call.done = true;
      --c.callCount_;
    }
  }
}

bool Component::IsCallPending(const std::string& name) const {
  RuntimeState* rt = CurrentState();
  if (!rt || callCount_ == 0) return false;
  return std::any_of(rt->calls.begin(), rt->calls.end(), [&](const auto& call) {
    return !call.done && call.owner == this && call.ownerToken == token_ && call.name == name;
  });
}

}  // namespace engine
