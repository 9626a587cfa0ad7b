/*
 * Keeps a stack of runtimes whose newest entry is the current one, and drives a runtime through
 * frames made of a fixed order of phases. Step hands over to RunFrame, which takes the time step
 * from the clock and then runs first starts and updates, routines and delayed calls, late updates,
 * layout and draw hooks, tracked operations and finally the due destroys. Callbacks may change the
 * lists that are being walked, so the walks use snapshots, copies or a count taken beforehand, and
 * finished entries are dropped after the walk. TearDown does its work once, whether Quit or the
 * destructor gets there first, and no frame runs after it.
 */
#include "engine/core/runtime.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include "engine/base/log.h"
#include "engine/base/main_thread_queue.h"
#include "engine/core/runtime_state.h"

namespace engine {
namespace {

// Runtimes in order of creation; the last one is current. A stack keeps a runtime created
// inside another's lifetime (a helper in a test) from leaving the outer one without a current.
std::vector<Runtime*>& Stack() {
  static std::vector<Runtime*> stack;
  return stack;
}

std::uint64_t NextRuntimeId() {
  // The first id is 1, so 0 is never handed out. The counter is a plain integer without
  // synchronisation.
  static std::uint64_t next = 0;
  return ++next;
}

}  // namespace

std::string_view FramePhaseName(FramePhase phase) {
  switch (phase) {
    case FramePhase::BeginFrame: return "BeginFrame";
    case FramePhase::Input: return "Input";
    case FramePhase::Update: return "Update";
    case FramePhase::Routines: return "Routines";
    case FramePhase::LateUpdate: return "LateUpdate";
    case FramePhase::Layout: return "Layout";
    case FramePhase::Draw: return "Draw";
    case FramePhase::EndOfFrame: return "EndOfFrame";
    case FramePhase::Cleanup: return "Cleanup";
  }
  // Reached only by a value outside the enum. Leaving out a default case lets the compiler warn
  // when a new phase has no name here.
  return "?";
}

RuntimeState* CurrentState() {
  auto& stack = Stack();
  return stack.empty() ? nullptr : &stack.back()->state();
}

RuntimeState* RequireRuntime(const char* what) {
  RuntimeState* rt = CurrentState();
  if (!rt) Log::Errorf("{}: there is no engine runtime", what);
  return rt;
}

Runtime::Runtime(RuntimeOptions options) : state_(std::make_unique<RuntimeState>()) {
  RuntimeState& s = *state_;
  s.self = this;
  s.id = NextRuntimeId();
  s.options = options;
  s.layers = {"Default", "UI", "ForwardUI", "OutUI"};
  s.activeScene = std::make_unique<Scene>("");
  s.persistent = std::make_unique<Scene>("Persistent");
  // No clock exists yet, so SetRealClock counts zero elapsed time and real time starts here.
  SetClockMode(options.clockMode);
  // Comes last, so that the runtime becomes current only once its scenes and clock exist.
  Stack().push_back(this);
}

Runtime::~Runtime() {
  // Runs while this runtime is still on the stack, so that code called by the destruction can
  // still find a current runtime. The removal below goes by value, as runtimes need not end in
  // reverse order of creation.
  state_->TearDown();
  auto& stack = Stack();
  stack.erase(std::remove(stack.begin(), stack.end(), this), stack.end());
}

Runtime* Runtime::Current() {
  auto& stack = Stack();
  return stack.empty() ? nullptr : stack.back();
}

std::uint64_t Runtime::id() const { return state_->id; }

// --- clocks ---

ClockMode Runtime::clockMode() const { return state_->options.clockMode; }

void Runtime::SetClockMode(ClockMode mode) {
  state_->options.clockMode = mode;
  if (mode == ClockMode::Fixed) {
    SetRealClock(std::make_unique<ManualClock>());
  } else {
    SetRealClock(std::make_unique<SteadyClock>());
  }
}

double Runtime::fixedStep() const {
  const RuntimeState& s = *state_;
  // A step of 0 means "follow the target frame rate": at 30 frames per second that gives 1/30 s.
  // SetFixedStep turns negative values and NaN into 0.
  return s.options.fixedStep > 0 ? s.options.fixedStep : 1.0 / s.targetFrameRate;
}

void Runtime::SetFixedStep(double seconds) { state_->options.fixedStep = seconds > 0 ? seconds : 0; }

RealClock& Runtime::realClock() { return *state_->clock; }
ManualClock* Runtime::manualClock() { return state_->manual; }

void Runtime::SetRealClock(std::unique_ptr<RealClock> clock) {
  if (!clock) return;
  RuntimeState& s = *state_;
  // Both elapsed times are carried over, so a change of clock causes no jump. If 12 s had passed
  // on the old clock and the new one reads 500, realBase becomes 488; a last frame 0.01 s ago puts
  // lastFrameReal at 499.99.
  double sinceStart = s.clock ? s.RealNow() : 0;
  double sinceLastFrame = s.clock ? s.clock->Now() - s.lastFrameReal : 0;
  s.clock = std::move(clock);
  // Null unless the new clock is a ManualClock. It points into the clock owned by the state and is
  // valid only until the next change of clock.
  s.manual = dynamic_cast<ManualClock*>(s.clock.get());
  s.realBase = s.clock->Now() - sinceStart;
  s.lastFrameReal = s.clock->Now() - sinceLastFrame;
}

// --- Time ---

namespace {
const RuntimeState* TimeState() { return CurrentState(); }
}  // namespace

// The state adds up time in double and narrows it only on reading, so small steps are not lost in
// a long run. Without a runtime the getters answer with neutral values: zero times, scale 1, 30
// frames per second.
float Time::time() { auto* s = TimeState(); return s ? static_cast<float>(s->time) : 0.0f; }
float Time::frameDelta() { auto* s = TimeState(); return s ? s->frameDelta : 0.0f; }
float Time::unscaledFrameDelta() { auto* s = TimeState(); return s ? s->unscaledFrameDelta : 0.0f; }
float Time::unscaledTime() { auto* s = TimeState(); return s ? static_cast<float>(s->unscaledTime) : 0.0f; }
float Time::timeScale() { auto* s = TimeState(); return s ? s->timeScale : 1.0f; }
void Time::SetTimeScale(float scale) {
  if (RuntimeState* s = RequireRuntime("Time::SetTimeScale")) {
    // Negative, NaN and infinite scales become 0, which stops game time while unscaled time goes
    // on.
    s->timeScale = scale > 0 && std::isfinite(scale) ? scale : 0.0f;
  }
}
float Time::realTimeSinceStart() {
  auto* s = TimeState();
  return s ? static_cast<float>(s->RealNow()) : 0.0f;
}
int Time::frameCount() { auto* s = TimeState(); return s ? s->frameCount : 0; }
int Time::targetFrameRate() { auto* s = TimeState(); return s ? s->targetFrameRate : 30; }
void Time::SetTargetFrameRate(int fps) {
  // Rates below 1 fall back to 30, as the rate is used as a divisor for frame times.
  if (RuntimeState* s = RequireRuntime("Time::SetTargetFrameRate")) s->targetFrameRate = fps >= 1 ? fps : 30;
}

// --- frames ---

void Runtime::Step() {
  if (state_->inFrame) {
    Log::Error("Runtime::Step called from inside a frame; ignored");
    return;
  }
  if (state_->tearingDown) return;
  state_->RunFrame();
}

void Runtime::StepFrames(int frames) {
  for (int i = 0; i < frames; ++i) Step();
}

void Runtime::StepSeconds(double seconds) {
  // In Real mode this only sets the number of frames. The steps follow one another without
  // sleeping, and game time advances by what the clock measures, not by `seconds`.
  double step = clockMode() == ClockMode::Fixed ? fixedStep() : 1.0 / state_->targetFrameRate;
  // A small tolerance keeps 1.0 s at 1/30 s steps at 30 frames, not 31.
  int frames = static_cast<int>(std::ceil(seconds / step - 1e-9));
  StepFrames(frames);
}

int Runtime::Run(int maxFrames) {
  int frames = 0;
  // A negative maxFrames means no limit; a quit request is noticed between frames.
  while (!IsQuitRequested() && (maxFrames < 0 || frames < maxFrames)) {
    double start = state_->clock->Now();
    Step();
    ++frames;
    if (clockMode() == ClockMode::Real) {
      // Sleeps for what the step left of the frame's budget: at 30 frames per second a step of 10
      // ms leaves about 23 ms. Fixed mode never sleeps.
      double budget = 1.0 / state_->targetFrameRate;
      double left = start + budget - state_->clock->Now();
      if (left > 0) std::this_thread::sleep_for(std::chrono::duration<double>(left));
    }
  }
  return frames;
}

void Runtime::RequestQuit() { state_->quitRequested = true; }
bool Runtime::IsQuitRequested() const { return state_->quitRequested; }

void RuntimeState::RunFrame() {
  inFrame = true;
  phase = FramePhase::BeginFrame;
  double dt;
  if (options.clockMode == ClockMode::Fixed) {
    dt = self->fixedStep();
    // The manual clock moves by the same step as the frame, so real-time waits keep pace with it.
    if (manual) manual->Advance(dt);
    lastFrameReal = clock->Now();
  } else {
    double now = clock->Now();
    // The first frame has no predecessor to measure from and takes the nominal step. Later steps
    // are capped: with a maxDeltaTime of 0.1, a stall of three seconds counts as 0.1.
    dt = frameCount == 0 ? 1.0 / targetFrameRate : std::min(now - lastFrameReal, options.maxDeltaTime);
    if (dt < 0) dt = 0;
    lastFrameReal = now;
  }
  // Raised before any callback runs, because routines and delayed calls compare the frame they
  // were made in with this number.
  ++frameCount;
  unscaledFrameDelta = static_cast<float>(dt);
  frameDelta = static_cast<float>(dt * timeScale);
  time += dt * timeScale;
  unscaledTime += dt;

  Guarded("main-thread queue", [] { MainThreadQueue::Default().Drain(); });
  RunHooks(FramePhase::BeginFrame);

  phase = FramePhase::Input;
  RunHooks(FramePhase::Input);

  phase = FramePhase::Update;
  // First-frame calls: components enabled since the last update pass, in the order they were
  // queued. A start that enables more components starts them in the same pass.
  while (!startQueue.empty()) {
    std::vector<Handle<Component>> queue = std::move(startQueue);
    startQueue.clear();
    for (const Handle<Component>& h : queue) {
      // Null when an earlier start in this pass has destroyed the component.
      Component* c = h.Get();
      if (!c) continue;
      c->startQueued_ = false;
      if (c->started_ || !c->live_) continue;
      // Set before the call, so that OnStart is not run again if the component gets queued once
      // more meanwhile.
      c->started_ = true;
      CallComponent(*c, "OnStart", [c] { c->OnStart(); });
    }
  }
  // The walk goes by index up to a count taken beforehand, so the list must not shrink until it
  // ends. Emptied entries are skipped and compacted afterwards.
  walkingUpdates = true;
  for (std::size_t i = 0, n = updateList.size(); i < n; ++i) {
    Component* c = updateList[i].component;
    if (!c || !c->started_ || !c->live_) continue;
    CallComponent(*c, "OnUpdate", [c] { c->OnUpdate(); });
  }
  walkingUpdates = false;
  CompactUpdates();
  RunHooks(FramePhase::Update);

  phase = FramePhase::Routines;
  ResumeRoutines(ResumePoint::Routines);
  for (std::size_t i = 0, n = calls.size(); i < n; ++i) {
    PendingCall& call = calls[i];
    if (call.done) continue;
    // The token must be checked before `owner` is touched, since that raw pointer dangles once the
    // component is gone. Its call count went with it and needs no update.
    if (!call.ownerToken->alive) {
      call.done = true;
      continue;
    }
    // Even a delay of 0 waits for a later frame: a call made in frame 7 runs in frame 8 at the
    // earliest. The tolerance absorbs rounding in the summed time.
    if (frameCount <= call.frame || time + 1e-6 < call.due) continue;
    // Settled before the function runs, so that it can schedule itself again under the same name,
    // and a cancel from inside it does not count this call twice.
    call.done = true;
    --call.owner->callCount_;
    std::function<void()> fn = std::move(call.fn);  // `calls` may grow while it runs
    Component* owner = call.owner;
    std::string what = "delayed call " + call.name;
    CallComponent(*owner, what.c_str(), fn);
  }
  std::erase_if(calls, [](const PendingCall& c) { return c.done; });
  RunHooks(FramePhase::Routines);

  phase = FramePhase::LateUpdate;
  walkingUpdates = true;
  for (std::size_t i = 0, n = updateList.size(); i < n; ++i) {
    Component* c = updateList[i].component;
    if (!c || !c->started_ || !c->live_) continue;
    CallComponent(*c, "OnLateUpdate", [c] { c->OnLateUpdate(); });
  }
  walkingUpdates = false;
  CompactUpdates();
  RunHooks(FramePhase::LateUpdate);

  phase = FramePhase::Layout;
  RunHooks(FramePhase::Layout);
  phase = FramePhase::Draw;
  RunHooks(FramePhase::Draw);

  phase = FramePhase::EndOfFrame;
  ResumeRoutines(ResumePoint::EndOfFrame);
  // Operations tracked before this pass are advanced, those of this frame too; one that an
  // Advance tracks waits for the next pass.
  for (std::size_t i = 0, n = operations.size(); i < n; ++i) {
    TrackedOperation tracked = operations[i];  // copy: Advance may track more operations
    if (tracked.frame > frameCount || tracked.op->isDone()) continue;
    Guarded(tracked.op->name(), [&] { tracked.op->Advance(); });
  }
  // A routine waiting for an operation shares its ownership, so it can still see it as done after
  // this.
  std::erase_if(operations, [](const TrackedOperation& t) { return t.op->isDone(); });
  // What waited for an operation that just ended, or for a routine that ended this frame, goes
  // on now rather than a frame later.
  ResumeRoutines(ResumePoint::AfterOperations);
  RunHooks(FramePhase::EndOfFrame);

  phase = FramePhase::Cleanup;
  std::vector<PendingDestroy> due;
  std::vector<PendingDestroy> later;
  for (PendingDestroy& d : destroys) {
    (time + 1e-6 >= d.due ? due : later).push_back(std::move(d));
  }
  // Put back before anything is destroyed, so that a destroy requested by these destructions joins
  // the list and is looked at in the next frame's Cleanup.
  destroys = std::move(later);
  for (PendingDestroy& d : due) {
    // Handles make repeated requests harmless: whatever an earlier entry already destroyed comes
    // back null.
    if (Component* c = d.component.Get()) DestroyComponentNow(*c);
    if (Object* o = d.object.Get()) DestroyObjectNow(*o);
  }
  // Routine states leave the list only here, because ResumeRoutines and Resume hold plain
  // references to them during the frame.
  std::erase_if(routines, [](const std::shared_ptr<RoutineState>& r) { return r->done; });
  CompactUpdates();
  deadComponents.clear();
  deadObjects.clear();
  RunHooks(FramePhase::Cleanup);

  phase = FramePhase::BeginFrame;
  inFrame = false;
}

// --- hooks ---

HookToken Runtime::AddHook(FramePhase phase, std::string name, std::function<void()> hook, int order) {
  RuntimeState& s = *state_;
  HookToken token = ++s.lastHook;
  auto entry = std::make_shared<RuntimeState::Hook>();
  *entry = {token, phase, order, "frame hook " + name, std::move(hook)};
  s.hooks.push_back(std::move(entry));
  // Within a phase, lower orders run first and equal orders run as they were added: orders 0, 0,
  // -1 added in turn run as third, first, second.
  std::stable_sort(s.hooks.begin(), s.hooks.end(), [](const auto& a, const auto& b) {
    if (a->phase != b->phase) return a->phase < b->phase;
    if (a->order != b->order) return a->order < b->order;
    return a->token < b->token;
  });
  return token;
}

bool Runtime::RemoveHook(HookToken token) {
  auto& hooks = state_->hooks;
  auto it = std::find_if(hooks.begin(), hooks.end(), [token](const auto& h) { return h->token == token; });
  if (it == hooks.end()) return false;
  (*it)->removed = true;
  // Erasing alone would not stop a hook that RunHooks already holds in its snapshot; the flag set
  // above does.
  hooks.erase(it);
  return true;
}

void RuntimeState::RunHooks(FramePhase p) {
  // Hooks may add or remove hooks; walk a snapshot and skip the ones removed meanwhile. The
  // snapshot shares the entries, so each hook's own function object runs, not a copy of it.
  std::vector<std::shared_ptr<Hook>> run;
  for (const auto& h : hooks) {
    if (h->phase == p) run.push_back(h);
  }
  for (const auto& h : run) {
    if (h->removed || !h->fn) continue;
    Guarded(h->where, h->fn);
  }
}

FramePhase Runtime::phase() const { return state_->phase; }
bool Runtime::InFrame() const { return state_->inFrame; }

// --- app notifications ---

namespace {

void Notify(const char* what, const std::function<void(Component&)>& fn) {
  // Handles are gathered before any callback runs, as callbacks may create or destroy objects.
  // Components created meanwhile are not notified.
  std::vector<Handle<Component>> targets;
  Object::VisitAll(true, [&](const Object& o) {
    for (const auto& c : o.components()) {
      targets.push_back(c->handle());
    }
    return true;
  });
  for (const Handle<Component>& h : targets) {
    Component* c = h.Get();
    if (!c || c->IsDestroyPending()) continue;
    CallComponent(*c, what, [&] { fn(*c); });
  }
}

}  // namespace

void Runtime::Quit() {
  RuntimeState& s = *state_;
  if (s.quitting) return;
  // Set before notifying, so that a Quit from inside OnAppQuit returns at once. The components are
  // told while the objects still exist; teardown follows.
  s.quitting = true;
  s.quitRequested = true;
  Notify("OnAppQuit", [](Component& c) {
    if (c.woken_) c.OnAppQuit();
  });
  s.TearDown();
}

bool Runtime::IsQuitting() const { return state_->quitting; }

void Runtime::SetFocus(bool hasFocus) {
  Notify("OnAppFocus", [hasFocus](Component& c) {
    if (c.woken_) c.OnAppFocus(hasFocus);
  });
}

void Runtime::SetPaused(bool paused) {
  Notify("OnAppPause", [paused](Component& c) {
    if (c.woken_) c.OnAppPause(paused);
  });
}

void RuntimeState::TearDown() {
  if (tearingDown) return;
  // Set first: from here on StartRoutine refuses new routines and Step does nothing.
  tearingDown = true;
  // Scene objects first, then the persistent set, each root in order.
  for (Scene* scene : {activeScene.get(), persistent.get()}) {
    // The front is read anew each time, since destroying a root changes the list.
    while (scene && !scene->roots_.empty()) {
      DestroyObjectNow(*scene->roots_.front());
    }
  }
  for (auto& r : routines) {
    if (!r->done) FinishRoutine(*r);
  }
  routines.clear();
  calls.clear();
  destroys.clear();
  operations.clear();
  startQueue.clear();
  updateList.clear();
  pendingUpdate.clear();
  deadComponents.clear();
  deadObjects.clear();
  // Keeps a RunHooks walk that is still under way from running the rest of its snapshot.
  for (const auto& h : hooks) h->removed = true;
  hooks.clear();
  pools.clear();
}

}  // namespace engine
