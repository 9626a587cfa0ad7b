// The state animator: named states on layers, each playing a clip of a known length, with
// triggers and bools that move between states, timed events that call methods of the object's
// components (a view's), and a hook when a state's clip has run to its end.
//
// A state graph holds the clips and the layers ("Base Layer" first, others after). Each layer
// plays one state at a time. The animator advances in the late-update phase by the frame's game
// time (or unscaled time); a state played during a frame shows its first pose in that frame and
// starts advancing in the next one, so a 0.5 s clip played in frame N ends in frame N + 5, on
// the same frame as a 0.5 s timer started beside it.
//
// Events: a clip's event at time t fires when the state's time passes t (an event at 0 fires on
// the first update after the state is played, including an update by 0 s). It calls the
// function bound to its method name on the animator, else the first component of the object
// that implements ClipEventReceiver and accepts the name; an event nobody takes is logged
// once per name.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace engine {

struct ClipEvent {
  float time = 0;
  std::string method;
};

struct MotionClip {
  std::string name;
  float length = 0;  // seconds
  bool loop = false;
  std::vector<ClipEvent> events;
  // Poses the animated object at a time within the clip (optional).
  std::function<void(float time)> sample;
};

struct StateSpec {
  std::string name;
  std::string clip;  // the clip's name; a state without a clip lasts 0 s
  float speed = 1;
};

struct StateLayer {
  std::string name;
  std::vector<StateSpec> states;
  // Entered when the graph is set; empty: the layer idles until a state is played.
  std::string defaultState;
};

// A move from one state (empty: from any state) to another on a layer, taken when its trigger
// is set, its bool has the given value, or (`atEnd`) when the state's clip has run out.
struct StateMove {
  int layer = 0;
  std::string from;
  std::string to;
  std::string trigger;
  std::string boolName;
  bool boolValue = true;
  bool atEnd = false;
};

struct StateGraph {
  std::vector<MotionClip> clips;
  std::vector<StateLayer> layers;
  std::vector<StateMove> transitions;

  const MotionClip* FindClip(std::string_view name) const;
};

// Implemented by components (views) that take animation events by method name.
class ClipEventReceiver {
 public:
  virtual ~ClipEventReceiver() = default;
  // Returns false when the component has no method of that name.
  virtual bool OnClipEvent(std::string_view method) = 0;
};

class StateAnimator : public Component {
 public:
  static constexpr std::string_view kBaseLayer = "Base Layer";

  // A stable number for a state name, for code that plays states by number.
  static int StateHash(std::string_view name);

  void SetGraph(std::shared_ptr<const StateGraph> graph);
  void SetGraph(StateGraph graph) {
    SetGraph(std::make_shared<const StateGraph>(std::move(graph)));
  }
  const StateGraph* graph() const { return graph_.get(); }
  // The graph's clips (empty without a graph).
  const std::vector<MotionClip>& clips() const;

  float speed = 1;
  bool unscaledTime = false;

  int layerCount() const;
  // -1 for an unknown layer name.
  int LayerIndex(std::string_view layerName) const;
  bool HasState(int layer, std::string_view stateName) const;
  bool HasState(int layer, int stateHash) const;

  // Plays a state from `normalizedTime` (0 = start, 1 = end of its clip). Layer -1 picks the
  // first layer that has the state. An unknown state is logged and nothing changes.
  void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0);
  void Play(int stateHash, int layer = -1, float normalizedTime = 0);

  // Advances every layer by `frameDelta` seconds of clip time (times speed): applies the pose,
  // fires passed events, ends finished states. 0 applies the current pose at once.
  void Update(float frameDelta);

  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;

  // The current state's name on a layer ("" when idle), its time in seconds and normalised.
  std::string CurrentState(int layer = 0) const;
  float StateTime(int layer = 0) const;
  float NormalizedTime(int layer = 0) const;
  // True once the layer's state has run to its clip's end (looping clips never do).
  bool IsStateEnded(int layer = 0) const;

  // Binds an event method name to a function.
  void BindEvent(std::string method, std::function<void()> fn);
  // Called once each time a state's clip runs to its end (layer, state name). A looping clip
  // never ends; a state without a clip ends on its first update.
  void SetStateEndHook(std::function<void(int layer, const std::string& state)> hook) {
    stateEndHook_ = std::move(hook);
  }

  void OnLateUpdate() override;

 private:
  struct LayerRun {
    int state = -1;
    float time = 0;
    float previous = -1;  // the time of the last update; events after it fire
    bool ended = false;
    int playedFrame = -1;
  };

  const StateSpec* StateOf(int layer, int index) const;
  const MotionClip* ClipOf(const StateSpec& state) const;
  int FindState(int layer, std::string_view name) const;
  void Enter(int layer, int state, float normalizedTime);
  void TakeTransitions(int layer, bool atEnd);
  void Advance(int layer, float frameDelta);
  void Fire(const ClipEvent& event);

  std::shared_ptr<const StateGraph> graph_;
  std::vector<LayerRun> runs_;
  std::set<std::string, std::less<>> triggers_;
  std::map<std::string, bool, std::less<>> bools_;
  std::map<std::string, std::function<void()>, std::less<>> boundEvents_;
  std::set<std::string, std::less<>> reportedEvents_;
  std::function<void(int, const std::string&)> stateEndHook_;
};

}  // namespace engine
