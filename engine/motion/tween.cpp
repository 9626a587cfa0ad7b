/*
 * Steps tweens and sequences along their timelines and gives game code handles to them. A frame
 * enters through Advance, which waits out the delay, starts the tween once and then moves it with
 * Goto or ends it with CompleteNow. Goto turns a position over all loops into a run and a time
 * inside it, and ApplyRun turns that time into a value or, for a sequence, into a Goto on its
 * children. Handles hold weak pointers, so each call locks the core first and does nothing, or
 * reads as inactive or zero, when it is gone.
 */
#include "engine/motion/tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/log.h"
#include "engine/core/guard.h"
#include "engine/motion/tween_runner.h"

namespace engine {
namespace {

void GuardedCall(const std::function<void()>& callback, std::string_view where) {
  if (callback) Guarded(where, callback);
}

}  // namespace

namespace detail {

// Infinity keeps the end test in Advance from ever succeeding for endless loops. A loop count of 0
// counts as one run.
double TweenCore::TotalLength() const {
  if (loops < 0) return std::numeric_limits<double>::infinity();
  return duration * std::max(loops, 1);
}

double TweenCore::Span() const { return delay + TotalLength(); }

bool TweenCore::TargetGone() const { return targetAlive && !targetAlive(); }

// A set curve wins over the ease. The clamp covers input only, so an ease or curve may still
// return values outside 0 to 1.
float TweenCore::EasedFraction(double t) const {
  const float f = static_cast<float>(std::clamp(t, 0.0, 1.0));
  if (curve) return curve->Evaluate(f);
  return Evaluate(ease, f, easeParams);
}

// The flag is set before the callback, so an on-start that completes the tween does not start it
// twice. `captured` survives RestartNow: a restarted tween runs on-start again but keeps its first
// start values.
void TweenCore::Start() {
  started = true;
  GuardedCall(onStart, "tween on-start");
  if (!captured && !killed) {
    captured = true;
    Capture();
  }
}

// With a duration of 2 s and 3 yoyo loops, position 2.5 is run 1 at local time 0.5; that run goes
// backwards, so 2 - 0.5 = 1.5 is applied with the direction flipped.
void TweenCore::Goto(double pos, bool forward) {
  if (!started) Start();
  if (killed) return;
  position = pos;
  if (duration <= 0) {
    ApplyRun(0, forward);
    return;
  }
  double run = std::floor(pos / duration);
  double local = pos - run * duration;
  // The very end belongs to the last run, not to a new one: position 6 of 3 runs of 2 s would
  // floor to run 3, so it becomes run 2 at local time 2.
  if (loops >= 0 && run >= std::max(loops, 1)) {
    run = std::max(loops, 1) - 1;
    local = duration;
  }
  const bool backwards = loopMode == LoopMode::Yoyo && std::fmod(run, 2.0) == 1.0;
  // The cap keeps the cast within int range when an endless tween has a tiny duration.
  EnterRun(static_cast<int>(std::min(run, 1e9)));
  ApplyRun(backwards ? duration - local : local, forward != backwards);
}

// Returns whether the tween should stay with its caller. Callbacks may kill the tween, hence the
// repeated checks of `killed` after each call that can run them.
bool TweenCore::Advance(double gameDelta, double unscaledDelta) {
  if (killed) return false;
  if (completed) return keepAlive;
  if (TargetGone()) {
    killed = true;
    return false;
  }
  if (paused) return true;
  double dt = unscaled ? unscaledDelta : gameDelta;
  if (delayElapsed < delay) {
    delayElapsed += dt;
    if (delayElapsed < delay - kTweenTimeEpsilon) return true;
    // Time beyond the delay moves the tween in the same step: a delay of 0.25 s stepped by 0.1 s
    // ends in the third step with about 0.05 s left over.
    dt = std::max(0.0, delayElapsed - delay);
    delayElapsed = delay;
  }
  if (!started) Start();
  if (killed) return false;
  const double next = position + dt;
  // Ending through CompleteNow lands on the exact end instead of overshooting. Finished is read
  // after the callbacks, so a restart from on-complete keeps the tween.
  if (next >= TotalLength() - kTweenTimeEpsilon) {
    CompleteNow();
    return !Finished();
  }
  Goto(next, true);
  if (killed) return false;
  GuardedCall(onUpdate, "tween on-update");
  return !Finished();
}

// Skips any delay left. `completed` is set before the callbacks run, so completing again from
// on-update returns at once.
void TweenCore::CompleteNow() {
  if (killed || completed) return;
  if (!started) Start();
  if (killed) return;
  delayElapsed = delay;
  double end = TotalLength();
  if (std::isinf(end)) {
    // Endless loops end the run they are in.
    end = duration > 0 ? (std::floor(position / duration) + 1) * duration : 0;
  }
  Goto(end, true);
  completed = true;
  GuardedCall(onUpdate, "tween on-update");
  GuardedCall(onComplete, "tween on-complete");
}

void TweenCore::RestartNow() {
  if (killed) return;
  if (captured) Goto(0, false);
  // A sequence also needs its timeline position back at -1, otherwise callbacks at time 0 would
  // not fire again.
  if (auto* seq = dynamic_cast<SequenceCore*>(this)) {
    seq->Rewind();
    seq->currentRun = -1;
  }
  position = 0;
  delayElapsed = 0;
  completed = false;
  started = false;
  paused = false;
}

void LeafTween::Capture() {
  if (capture) capture();
}

void LeafTween::ApplyRun(double localTime, bool /*forward*/) {
  if (!apply) return;
  // A tween without length goes straight to its end value, as 0 / 0 has no fraction.
  const double t = duration > 0 ? localTime / duration : 1.0;
  apply(EasedFraction(t));
}

void SequenceCore::EnterRun(int run) {
  // A sequence that starts a new run from its beginning first puts its children back, in
  // reverse order, so that each run starts from the same values.
  if (loopMode == LoopMode::Restart && run != currentRun && currentRun >= 0) Rewind();
  currentRun = run;
}

// The sequence grows to cover the child: one placed at 1 s with a 0.5 s delay and 2 s of runs
// needs 3.5 s. An endless child would make that length infinite.
void SequenceCore::Add(double at, std::shared_ptr<TweenCore> tween) {
  if (tween->loops < 0) {
    Log::Warning("An endless tween cannot sit in a sequence; it plays once there");
    tween->loops = 1;
  }
  tween->parent = this;
  duration = std::max(duration, at + tween->Span());
  entries.push_back(Entry{at, std::move(tween), nullptr});
}

void SequenceCore::AddCallback(double at, std::function<void()> callback) {
  duration = std::max(duration, at);
  entries.push_back(Entry{at, nullptr, std::move(callback)});
}

// Entries stand in the order they were added. Going backwards through them lets the first child to
// change a shared value have the last word on its start value. Children that never captured are
// left alone, because Goto would start them.
void SequenceCore::Rewind() {
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
    TweenCore* child = it->tween.get();
    if (!child || child->killed) continue;
    if (child->captured) child->Goto(0, false);
    child->completed = false;
  }
  runTime = -1;
}

void SequenceCore::ApplyRun(double localTime, bool forward) {
  double time = localTime;
  // The sequence's own ease bends the whole timeline, so children and callbacks are placed by
  // eased time.
  if (duration > 0) time = EasedFraction(localTime / duration) * duration;
  const double previous = runTime;
  runTime = time;
  auto visit = [&](Entry& entry) {
    if (!entry.tween) {
      // Callbacks run when the timeline passes their time going forwards.
      if (forward && previous < entry.at && time >= entry.at) {
        GuardedCall(entry.callback, "sequence callback");
      }
      return;
    }
    TweenCore& child = *entry.tween;
    if (child.killed) return;
    if (child.targetAlive && !child.targetAlive()) {
      child.killed = true;
      return;
    }
    // The child's delay is taken off here, as the sequence moves children by Goto and not by
    // Advance. At time 2, a child placed at 1 with a 0.5 s delay is at 0.5.
    const double childTime = time - entry.at - child.delay;
    if (childTime < 0) {
      // Not reached yet (or left behind going backwards): it rests on its start values.
      if (child.captured && child.position > 0) child.Goto(0, false);
      child.completed = false;
      return;
    }
    const double total = child.TotalLength();
    const bool atEnd = childTime >= total - kTweenTimeEpsilon;
    // A child already resting at its end is not applied again, so its callbacks do not repeat and
    // it does not overwrite a later tween of the same value.
    if (atEnd && child.completed && child.position >= total) return;
    child.Goto(atEnd ? total : childTime, forward);
    if (child.killed) return;
    GuardedCall(child.onUpdate, "tween on-update");
    if (atEnd && !child.completed) {
      child.completed = true;
      if (forward) GuardedCall(child.onComplete, "tween on-complete");
    } else if (!atEnd) {
      // Moving back inside the child lets it complete again on the next forward pass.
      child.completed = false;
    }
  };
  if (forward) {
    for (Entry& entry : entries) visit(entry);
  } else {
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) visit(*it);
  }
}

}  // namespace detail

// ---- Tween handle ----

Tween::Tween(std::shared_ptr<detail::TweenCore> core) : core_(core) {}

// The raw pointer does not keep the core alive; use Lock to hold it across calls that may remove
// the tween.
detail::TweenCore* Tween::core() const { return core_.lock().get(); }

bool Tween::IsActive() const {
  auto c = core_.lock();
  return c && !c->Finished();
}

bool Tween::IsPlaying() const {
  auto c = core_.lock();
  return c && !c->killed && !c->completed && !c->paused;
}

bool Tween::IsComplete() const {
  auto c = core_.lock();
  return c && c->completed;
}

float Tween::Duration() const {
  auto c = core_.lock();
  return c ? static_cast<float>(c->duration) : 0.0f;
}

float Tween::FullDuration() const {
  auto c = core_.lock();
  if (!c) return 0.0f;
  return c->loops < 0 ? -1.0f : static_cast<float>(c->TotalLength());
}

float Tween::Elapsed() const {
  auto c = core_.lock();
  return c ? static_cast<float>(c->position) : 0.0f;
}

int Tween::RunsDone() const {
  auto c = core_.lock();
  if (!c || c->duration <= 0) return c && c->completed ? 1 : 0;
  // The slack counts a run that rounding left just short: 0.9999999 s of 0.5 s runs gives 2, not
  // 1.
  const int runs = static_cast<int>(std::floor(c->position / c->duration + kTweenTimeEpsilon));
  return c->loops >= 0 ? std::min(runs, std::max(c->loops, 1)) : runs;
}

Tween& Tween::WithEase(Ease ease, EaseParams params) {
  if (auto c = core_.lock()) {
    c->ease = ease;
    c->easeParams = params;
    // EasedFraction prefers a curve, so an old one must go for the new ease to take effect.
    if (ease != Ease::Curve) c->curve.reset();
  }
  return *this;
}

Tween& Tween::WithCurve(Curve curve) {
  if (auto c = core_.lock()) {
    c->ease = Ease::Curve;
    c->curve = std::move(curve);
  }
  return *this;
}

Tween& Tween::Loops(int count, LoopMode mode) {
  if (auto c = core_.lock()) {
    c->loops = count < 0 ? -1 : std::max(count, 1);
    c->loopMode = mode;
  }
  return *this;
}

Tween& Tween::Delay(float seconds) {
  if (auto c = core_.lock()) c->delay = std::max(0.0f, seconds);
  return *this;
}

Tween& Tween::Unscaled(bool unscaled) {
  if (auto c = core_.lock()) c->unscaled = unscaled;
  return *this;
}

Tween& Tween::KeepAlive(bool keep) {
  if (auto c = core_.lock()) c->keepAlive = keep;
  return *this;
}

Tween& Tween::Target(std::function<bool()> alive) {
  if (auto c = core_.lock()) c->targetAlive = std::move(alive);
  return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
  if (auto c = core_.lock()) c->onStart = std::move(callback);
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
  if (auto c = core_.lock()) c->onUpdate = std::move(callback);
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  if (auto c = core_.lock()) c->onComplete = std::move(callback);
  return *this;
}

// Completion comes first because CompleteNow ignores killed tweens. Only the flag is set here; the
// core is dropped when its owner next steps it, or stays in its sequence and is skipped.
void Tween::Kill(bool complete) {
  auto c = core_.lock();
  if (!c || c->killed) return;
  if (complete && !c->completed && !c->TargetGone()) c->CompleteNow();
  c->killed = true;
}

void Tween::Complete() {
  if (auto c = core_.lock()) {
    if (c->parent) {
      Log::Warning("A tween inside a sequence completes with its sequence only");
      return;
    }
    c->CompleteNow();
  }
}

void Tween::Pause() {
  if (auto c = core_.lock()) {
    // ApplyRun never reads a child's `paused`, so pausing it alone would have no effect.
    if (c->parent) {
      Log::Warning("A tween inside a sequence pauses with its sequence only");
      return;
    }
    c->paused = true;
  }
}

void Tween::Play() {
  if (auto c = core_.lock()) c->paused = false;
}

void Tween::Restart() {
  if (auto c = core_.lock()) {
    if (c->parent) {
      Log::Warning("A tween inside a sequence restarts with its sequence only");
      return;
    }
    c->RestartNow();
  }
}

// ---- Sequence handle ----

Sequence::Sequence(std::shared_ptr<detail::SequenceCore> core) : Tween(std::move(core)) {}

Sequence Sequence::Create() {
  auto core = std::make_shared<detail::SequenceCore>();
  // The handle is only a weak reference, so the runner's share is what keeps the sequence alive
  // after this returns.
  TweenRunner::Current().Add(core);
  return Sequence(std::move(core));
}

detail::SequenceCore* Sequence::sequence() const {
  return static_cast<detail::SequenceCore*>(core());
}

namespace {
// Checks that `tween` may go into `seq`; logs why not.
std::shared_ptr<detail::TweenCore> Adoptable(detail::SequenceCore* seq, const Tween& tween) {
  auto child = tween.Lock();
  if (!seq) return nullptr;
  if (!child || child->killed) {
    Log::Warning("A dead tween cannot be added to a sequence");
    return nullptr;
  }
  if (child->parent || child.get() == seq) {
    Log::Warning("A tween can sit in one sequence only");
    return nullptr;
  }
  // Another child could change the duration, from which the current run and eased time are worked
  // out.
  if (seq->started) {
    Log::Warning("A sequence that has started takes no more tweens");
    return nullptr;
  }
  return child;
}
}  // namespace

Sequence& Sequence::Append(const Tween& tween) {
  auto* seq = sequence();
  if (auto child = Adoptable(seq, tween)) {
    // The end is read before Add moves it. Appending 1 s and then 2 s places the second at 1, and
    // a following Join starts at 1 too.
    const double at = seq->duration;
    seq->lastAppendAt = at;
    seq->Add(at, std::move(child));
  }
  return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
  auto* seq = sequence();
  if (auto child = Adoptable(seq, tween)) seq->Add(seq->lastAppendAt, std::move(child));
  return *this;
}

// Leaves `lastAppendAt` alone, so a later Join still pairs with the last appended tween. Inserting
// past the end lengthens the sequence.
Sequence& Sequence::Insert(float time, const Tween& tween) {
  auto* seq = sequence();
  if (auto child = Adoptable(seq, tween)) seq->Add(std::max(0.0f, time), std::move(child));
  return *this;
}

Sequence& Sequence::Interval(float seconds) {
  // A pause is only extra length, with no entry; the next Append starts after it.
  if (auto* seq = sequence()) seq->duration += std::max(0.0f, seconds);
  return *this;
}

Sequence& Sequence::Call(std::function<void()> callback) {
  if (auto* seq = sequence()) seq->AddCallback(seq->duration, std::move(callback));
  return *this;
}

// A time past the current end lengthens the sequence so that the timeline reaches it.
Sequence& Sequence::CallAt(float time, std::function<void()> callback) {
  if (auto* seq = sequence()) seq->AddCallback(std::max(0.0f, time), std::move(callback));
  return *this;
}

Tween MakeTween(float duration, std::function<void()> capture, std::function<void(float)> apply) {
  auto core = std::make_shared<detail::LeafTween>();
  core->duration = std::max(0.0f, duration);
  core->capture = std::move(capture);
  core->apply = std::move(apply);
  // Registered before the caller chains its settings, which still count because the delay, loops
  // and ease are read at each step.
  TweenRunner::Current().Add(core);
  return Tween(std::move(core));
}

Tween MakeDelayTween(float seconds) { return MakeTween(seconds, nullptr, nullptr).WithEase(Ease::Linear); }

}  // namespace engine
