// Internal to engine/core: the state behind Runtime and the operations its sources share.
// Nothing outside this folder includes it.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/async_operation.h"
#include "engine/core/component.h"
#include "engine/core/guard.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/runtime.h"
#include "engine/core/scenes.h"
#include "engine/core/signal.h"
#include "engine/core/templates.h"

namespace engine {

class ObjectPool;

struct RoutineState {
  Routine::CoHandle co;
  RuntimeState* runtime = nullptr;
  Component* owner = nullptr;
  std::shared_ptr<const LifeToken> ownerToken;
  bool running = false;
  bool done = false;
  int waitFrame = 0;
  FramePhase waitPhase = FramePhase::BeginFrame;
  // The resume pass running when the current wait began (RuntimeState::routinePass): a pass
  // never looks at a wait begun inside it.
  std::uint64_t waitPass = 0;
  // The last frame in which a pass resumed the routine: once a frame, but for `EndOfFrame()`.
  int resumedFrame = 0;
  double deadline = 0;
};

// Where in a frame waiting routines are resumed: the Routines phase, and the end of the frame
// (the `EndOfFrame()` waits, then, once the operations have advanced, what waits for them).
enum class ResumePoint { Routines, EndOfFrame, AfterOperations };

struct RuntimeState {
  Runtime* self = nullptr;
  std::uint64_t id = 0;
  RuntimeOptions options;

  // Clocks.
  std::unique_ptr<RealClock> clock;
  ManualClock* manual = nullptr;
  double realBase = 0;  // real seconds since start-up = clock->Now() - realBase
  double lastFrameReal = 0;
  double time = 0;
  double unscaledTime = 0;
  float frameDelta = 0;
  float unscaledFrameDelta = 0;
  float timeScale = 1;
  int frameCount = 0;
  int targetFrameRate = 30;

  FramePhase phase = FramePhase::BeginFrame;
  bool inFrame = false;
  bool quitting = false;
  bool tearingDown = false;
  std::atomic<bool> quitRequested{false};

  // Scenes.
  std::map<std::string, SceneBuilder, std::less<>> sceneBuilders;
  std::unique_ptr<Scene> activeScene;
  std::unique_ptr<Scene> persistent;
  Signal<const std::string&> sceneUnloaded{"sceneUnloaded"};
  Signal<const std::string&, const std::string&> activeSceneChanged{"activeSceneChanged"};
  Signal<const std::string&> sceneLoaded{"sceneLoaded"};
  // A load asked for while another is under way (from a builder or a notification) runs
  // right after it.
  bool loadingScene = false;
  std::vector<std::string> pendingLoads;

  // Templates, layers, pools.
  std::map<std::string, Template, std::less<>> templates;
  std::vector<std::string> layers;
  std::map<std::string, ObjectPool*, std::less<>> pools;

  // Per-frame updates: live components sorted by creation order. Removed entries become
  // holes (nullptr) until compaction; entries added while the list is walked wait aside.
  struct Slot {
    std::uint64_t order;
    Component* component;
  };
  std::vector<Slot> updateList;
  std::vector<Slot> pendingUpdate;
  bool walkingUpdates = false;
  std::size_t holes = 0;
  std::vector<Handle<Component>> startQueue;
  std::uint64_t nextOrder = 1;

  // Routines and delayed calls.
  std::vector<std::shared_ptr<RoutineState>> routines;
  std::uint64_t routinePass = 0;  // counts the resume passes
  bool routineEnded = false;      // a routine ended since the current pass began
  struct PendingCall {
    Component* owner;
    std::shared_ptr<const LifeToken> ownerToken;
    std::string name;
    double due;
    int frame;
    std::function<void()> fn;
    bool done = false;
  };
  std::vector<PendingCall> calls;

  // Destruction.
  struct PendingDestroy {
    Handle<Object> object;
    Handle<Component> component;
    double due;
  };
  std::vector<PendingDestroy> destroys;
  std::vector<std::unique_ptr<Object>> deadObjects;
  std::vector<std::unique_ptr<Component>> deadComponents;

  // Asynchronous operations.
  struct TrackedOperation {
    std::shared_ptr<AsyncOperation> op;
    int frame;
  };
  std::vector<TrackedOperation> operations;

  // Hooks.
  struct Hook {
    HookToken token;
    FramePhase phase;
    int order;
    std::string where;  // "frame hook <name>", for the exception boundary
    std::function<void()> fn;
    bool removed = false;
  };
  // Shared so that a phase can walk a snapshot while hooks add or remove hooks, and so that
  // the hook's own function object (and any state it keeps) is the one that runs.
  std::vector<std::shared_ptr<Hook>> hooks;
  HookToken lastHook = 0;

  // --- operations shared by the sources ---
  double RealNow() const { return clock->Now() - realBase; }

  // Brings every component of `o`'s subtree in line with its active state: wake, enable,
  // disable, stop routines.
  void Refresh(Object& o);
  void Apply(Component& c);
  void AddToUpdates(Component& c);
  void RemoveFromUpdates(Component& c);
  void CompactUpdates();

  void DestroyObjectNow(Object& o);
  void DestroyComponentNow(Component& c);
  // Removes `o` from its parent or scene and returns its ownership.
  std::unique_ptr<Object> Unlink(Object& o);
  // Places an unlinked object as a root of the scene new objects go to.
  Object* AddRoot(std::unique_ptr<Object> o, Scene* scene = nullptr);
  Scene& TargetScene();

  RoutineHandle StartRoutine(Component& owner, Routine routine);
  void Resume(RoutineState& s);
  void FinishRoutine(RoutineState& s);
  void StopRoutinesOf(Component& c);
  // Resumes the routines whose wait is over at `point`, then, while a pass ended a routine,
  // those waiting for another routine or an operation.
  void ResumeRoutines(ResumePoint point);
  bool Ready(RoutineState& s, ResumePoint point, bool firstPass);
  void CancelCallsOf(Component& c);

  void LoadSceneNow(const std::string& name);

  void RunHooks(FramePhase phase);
  void RunFrame();
  void TearDown();
};

// The current runtime's state, or nullptr (with an error logged naming `what`).
RuntimeState* RequireRuntime(const char* what);
// The current runtime's state or nullptr, without logging.
RuntimeState* CurrentState();

// Runs a component callback, logging an exception with the component's class and object.
template <class Fn>
void CallComponent(Component& c, const char* what, Fn&& fn) {
  try {
    fn();
  } catch (...) {
    LogCallbackException(c.ClassName() + "." + what + " on '" + c.object().name() + "'",
                         std::current_exception());
  }
}

}  // namespace engine
