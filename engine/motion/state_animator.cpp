/*
 * Plays named states on the layers of a shared graph, each layer holding its own run of state,
 * time and event position. A frame step first takes a move whose trigger or bool allows it, then
 * advances the layer's time, poses the clip, fires the events passed, and on reaching the end
 * calls the end hook and tries the moves that wait for it. Event handlers and the hook may call
 * Play in the middle of that step, so Advance keeps checking that its state is still the current
 * one.
 */
#include "engine/motion/state_animator.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/core/game_time.h"
#include "engine/core/guard.h"
#include "engine/core/object.h"

namespace engine {

// The pointer leads into the graph's own list and is valid only while the graph lives and the list
// is unchanged. Where names repeat, the first clip wins.
const MotionClip* StateGraph::FindClip(std::string_view name) const {
  for (const MotionClip& clip : clips) {
    if (clip.name == name) return &clip;
  }
  return nullptr;
}

int StateAnimator::StateHash(std::string_view name) {
  // FNV-1a: stable across runs and platforms, unlike std::hash.
  std::uint32_t h = 2166136261u;
  for (char c : name) {
    // The cast makes bytes from 0x80 up hash alike whether char is signed or not.
    h ^= static_cast<unsigned char>(c);
    h *= 16777619u;
  }
  return static_cast<int>(h);
}

void StateAnimator::SetGraph(std::shared_ptr<const StateGraph> graph) {
  graph_ = std::move(graph);
  // One fresh run per layer. Loops bounded by layerCount() index runs_ without a check, so the two
  // must keep the same size.
  runs_.assign(graph_ ? graph_->layers.size() : 0, LayerRun{});
  for (int layer = 0; layer < layerCount(); ++layer) {
    const std::string& initial = graph_->layers[static_cast<size_t>(layer)].defaultState;
    if (initial.empty()) continue;
    const int state = FindState(layer, initial);
    if (state >= 0) Enter(layer, state, 0);
  }
}

const std::vector<MotionClip>& StateAnimator::clips() const {
  // Gives callers a valid reference to an empty list when no graph is set.
  static const std::vector<MotionClip> none;
  return graph_ ? graph_->clips : none;
}

int StateAnimator::layerCount() const { return graph_ ? static_cast<int>(graph_->layers.size()) : 0; }

int StateAnimator::LayerIndex(std::string_view layerName) const {
  for (int i = 0; i < layerCount(); ++i) {
    if (graph_->layers[static_cast<size_t>(i)].name == layerName) return i;
  }
  return -1;
}

int StateAnimator::FindState(int layer, std::string_view name) const {
  if (layer < 0 || layer >= layerCount()) return -1;
  const auto& states = graph_->layers[static_cast<size_t>(layer)].states;
  for (size_t i = 0; i < states.size(); ++i) {
    if (states[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

bool StateAnimator::HasState(int layer, std::string_view stateName) const {
  return FindState(layer, stateName) >= 0;
}

bool StateAnimator::HasState(int layer, int stateHash) const {
  if (layer < 0 || layer >= layerCount()) return false;
  for (const StateSpec& s : graph_->layers[static_cast<size_t>(layer)].states) {
    if (StateHash(s.name) == stateHash) return true;
  }
  return false;
}

const StateSpec* StateAnimator::StateOf(int layer, int index) const {
  if (layer < 0 || layer >= layerCount() || index < 0) return nullptr;
  const auto& states = graph_->layers[static_cast<size_t>(layer)].states;
  // An index outside the list gives null, which callers treat as a layer with no state.
  return index < static_cast<int>(states.size()) ? &states[static_cast<size_t>(index)] : nullptr;
}

const MotionClip* StateAnimator::ClipOf(const StateSpec& state) const {
  // Uses graph_ unchecked: a StateSpec obtained from StateOf means there is a graph. Null means
  // the state names no clip or an unknown one.
  return state.clip.empty() ? nullptr : graph_->FindClip(state.clip);
}

// Layer and state must be valid, as StateOf's result is used unchecked; callers pass an index that
// FindState returned. Only the run is set here: the pose and the events come with the next
// Advance. Starting at 0.5 in a clip of length 2 sets the time to 1 and skips the events well
// before it.
void StateAnimator::Enter(int layer, int state, float normalizedTime) {
  LayerRun& run = runs_[static_cast<size_t>(layer)];
  const MotionClip* clip = ClipOf(*StateOf(layer, state));
  const float length = clip ? clip->length : 0.0f;
  run.state = state;
  run.time = std::clamp(normalizedTime, 0.0f, 1.0f) * length;
  // Just before the start time, so that an event exactly there fires on the first update.
  run.previous = run.time - 1e-6f;
  run.ended = false;
  run.playedFrame = Time::frameCount();
}

void StateAnimator::Play(std::string_view stateName, int layer, float normalizedTime) {
  // A negative layer means the first layer that has the state. If none has it, layer stays
  // negative, FindState gives -1 and the warning below follows. Playing the state that already
  // runs starts it again.
  if (layer < 0) {
    for (int l = 0; l < layerCount() && layer < 0; ++l) {
      if (HasState(l, stateName)) layer = l;
    }
  }
  const int state = FindState(layer, stateName);
  if (state < 0) {
    Log::Warningf("Animator on \"{}\" has no state \"{}\"", object().name(), stateName);
    return;
  }
  Enter(layer, state, normalizedTime);
}

void StateAnimator::Play(int stateHash, int layer, float normalizedTime) {
  for (int l = 0; l < layerCount(); ++l) {
    if (layer >= 0 && l != layer) continue;
    for (const StateSpec& s : graph_->layers[static_cast<size_t>(l)].states) {
      if (StateHash(s.name) == stateHash) {
        // Passes on the name and the layer found, so both overloads start a state in the same way.
        Play(s.name, l, normalizedTime);
        return;
      }
    }
  }
  Log::Warningf("Animator on \"{}\" has no state with hash {}", object().name(), stateHash);
}

void StateAnimator::SetTrigger(std::string_view name) { triggers_.emplace(name); }
void StateAnimator::ResetTrigger(std::string_view name) {
  if (auto it = triggers_.find(name); it != triggers_.end()) triggers_.erase(it);
}
void StateAnimator::SetBool(std::string_view name, bool value) { bools_[std::string(name)] = value; }
bool StateAnimator::GetBool(std::string_view name) const {
  auto it = bools_.find(name);
  // A bool that was never set reads as false, so a move that waits for false can be taken without
  // any SetBool.
  return it != bools_.end() && it->second;
}

std::string StateAnimator::CurrentState(int layer) const {
  if (layer < 0 || layer >= static_cast<int>(runs_.size())) return {};
  const StateSpec* s = StateOf(layer, runs_[static_cast<size_t>(layer)].state);
  return s ? s->name : std::string{};
}

float StateAnimator::StateTime(int layer) const {
  return layer >= 0 && layer < static_cast<int>(runs_.size()) ? runs_[static_cast<size_t>(layer)].time : 0.0f;
}

float StateAnimator::NormalizedTime(int layer) const {
  if (layer < 0 || layer >= static_cast<int>(runs_.size())) return 0;
  const LayerRun& run = runs_[static_cast<size_t>(layer)];
  const StateSpec* s = StateOf(layer, run.state);
  const MotionClip* clip = s ? ClipOf(*s) : nullptr;
  // With no length to divide by, the progress jumps from 0 to 1 when the state ends.
  if (!clip || clip->length <= 0) return run.ended ? 1.0f : 0.0f;
  return run.time / clip->length;
}

bool StateAnimator::IsStateEnded(int layer) const {
  return layer >= 0 && layer < static_cast<int>(runs_.size()) && runs_[static_cast<size_t>(layer)].ended;
}

void StateAnimator::BindEvent(std::string method, std::function<void()> fn) {
  // Binding the same method again replaces the earlier function.
  boundEvents_[std::move(method)] = std::move(fn);
}

void StateAnimator::Fire(const ClipEvent& event) {
  // A bound function takes the event alone; the components are asked only when there is none.
  if (auto it = boundEvents_.find(event.method); it != boundEvents_.end()) {
    Guarded("animation event " + event.method, it->second);
    return;
  }
  for (const auto& component : object().components()) {
    auto* receiver = dynamic_cast<ClipEventReceiver*>(component.get());
    if (!receiver || component->IsDestroyed()) continue;
    bool taken = false;
    Guarded("animation event " + event.method, [&] { taken = receiver->OnClipEvent(event.method); });
    // The first component that accepts the event keeps it from those after it.
    if (taken) return;
  }
  // Warns once per method name, since a looping clip would otherwise repeat the warning on every
  // pass.
  if (reportedEvents_.insert(event.method).second) {
    Log::Warningf("Animation event \"{}\" on \"{}\" has no receiver", event.method, object().name());
  }
}

// Takes at most one move per call, so the order of the graph's transitions is their priority. A
// trigger that no move uses stays set until one does or ResetTrigger removes it.
void StateAnimator::TakeTransitions(int layer, bool atEnd) {
  if (!graph_) return;
  const std::string current = CurrentState(layer);
  for (const StateMove& t : graph_->transitions) {
    // An empty `from` matches any state. Skipping moves to the current state keeps such a move
    // from restarting its target every frame while its bool still holds.
    if (t.layer != layer || (!t.from.empty() && t.from != current) || t.to == current) continue;
    bool take = false;
    // One condition decides each move: the end of the state first, then a trigger, then a bool. A
    // move with none of them is not taken.
    if (t.atEnd) {
      take = atEnd;
    } else if (!t.trigger.empty()) {
      auto it = triggers_.find(t.trigger);
      if (it != triggers_.end()) {
        triggers_.erase(it);  // a trigger is used up by the move it causes
        take = true;
      }
    } else if (!t.boolName.empty()) {
      take = GetBool(t.boolName) == t.boolValue;
    }
    if (take) {
      const int to = FindState(layer, t.to);
      if (to >= 0) {
        Enter(layer, to, 0);
        return;
      }
    }
  }
}

void StateAnimator::Advance(int layer, float frameDelta) {
  LayerRun& run = runs_[static_cast<size_t>(layer)];
  const StateSpec* state = StateOf(layer, run.state);
  if (!state) return;
  const MotionClip* clip = ClipOf(*state);
  const float length = clip ? clip->length : 0.0f;
  // Kept for comparison, because an event handler can change run.state through Play while this
  // function runs.
  const int stateIndex = run.state;
  // A negative delta counts as zero. The animator's speed and the state's own speed multiply.
  float next = run.time + std::max(0.0f, frameDelta) * speed * state->speed;
  bool reachedEnd = false;
  if (clip && clip->loop && length > 0) {
    // Events of every pass over the loop's end fire in order.
    while (next > length) {
      for (const ClipEvent& e : clip->events) {
        // With length 1, time 0.9 and a step of 1.3, next is 2.2: events after 0.9 up to 1 fire,
        // then a whole pass, and the code after the loop fires those up to 0.2.
        if (e.time > run.previous && e.time <= length) Fire(e);
      }
      if (run.state != stateIndex) return;  // an event played another state
      next -= length;
      // Just below 0, so that an event at time 0 fires again on each new pass.
      run.previous = -1e-6f;
    }
  } else if (next >= length) {
    next = length;
    reachedEnd = !run.ended;
  }
  run.time = next;
  if (clip) {
    // The pose comes before the events, so handlers see the clip at its new time.
    if (clip->sample) Guarded("animation pose", [&] { clip->sample(next); });
    for (const ClipEvent& e : clip->events) {
      // After a handler has played another state, the remaining events belong to a clip that no
      // longer runs.
      if (run.state != stateIndex) return;
      if (e.time > run.previous && e.time <= next) Fire(e);
    }
  }
  // Covers the last event of the loop too. Going on would overwrite the `previous` that Enter has
  // just set for the new state.
  if (run.state != stateIndex) return;
  run.previous = next;
  if (reachedEnd) {
    // Set before the hook runs, so IsStateEnded already answers true inside it.
    run.ended = true;
    const std::string name = state->name;
    if (stateEndHook_) Guarded("animator state end", [&] { stateEndHook_(layer, name); });
    // Enter clears `ended`, so if the hook has played a state, even this same one, its choice
    // stands and no move is taken.
    if (run.state == stateIndex && run.ended) TakeTransitions(layer, true);
  }
}

// Steps the layers by the caller's delta. Unlike OnLateUpdate, it moves a state entered in this
// frame by the full delta at once.
void StateAnimator::Update(float frameDelta) {
  for (int layer = 0; layer < layerCount(); ++layer) {
    TakeTransitions(layer, false);
    Advance(layer, frameDelta);
  }
}

void StateAnimator::OnLateUpdate() {
  const float dt = unscaledTime ? Time::unscaledFrameDelta() : Time::frameDelta();
  const int frame = Time::frameCount();
  for (int layer = 0; layer < layerCount(); ++layer) {
    // Runs before the check below, so a state entered by a move here also gets a zero step and
    // shows its first pose in this frame.
    TakeTransitions(layer, false);
    // A state played during this frame shows its first pose now and moves from the next frame.
    Advance(layer, runs_[static_cast<size_t>(layer)].playedFrame == frame ? 0.0f : dt);
  }
}

}  // namespace engine
