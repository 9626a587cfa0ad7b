/*
 * Implements objects, components and the part of RuntimeState that drives their lifecycle. Objects
 * form a tree owned through lists of unique_ptr, with the roots held by a Scene. A change of
 * activity or parent goes through Refresh, which walks the subtree and has Apply compare each
 * component's wanted state with what it was last told, send the callbacks and keep the update list
 * in step. Destroying marks things as pending, sends the last callbacks, kills the life tokens and
 * moves the memory to dead lists, so that a callback on the stack does not lose its object.
 */
#include "engine/core/object.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/core/layers.h"
#include "engine/core/runtime_state.h"
#include "engine/core/type_name.h"

namespace engine {

// --- Component ---

Component::Component() : token_(std::make_shared<LifeToken>()) {}

// Also covers a component freed without DestroyComponentNow: handles to it still read empty.
Component::~Component() { token_->alive = false; }

Transform& Component::transform() const { return object_->transform(); }

std::string Component::ClassName() const { return ClassNameOf(typeid(*this)); }

bool Component::IsActiveAndEnabled() const {
  // object_ is still null while a component's constructor runs, so asking there gives false.
  return enabled_ && !destroyPending_ && object_ && object_->IsActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Apply uses object_ without a check, so an unattached component just records the flag, and
  // Attach applies it later.
  if (RuntimeState* rt = CurrentState(); rt && object_ && !IsDestroyed()) rt->Apply(*this);
}

// --- Object: creation and identity ---

Object::Object(std::string name, bool ui) : name_(std::move(name)), token_(std::make_shared<LifeToken>()) {
  std::unique_ptr<Transform> t = ui ? std::make_unique<RectTransform>() : std::make_unique<Transform>();
  t->object_ = this;
  if (RuntimeState* rt = CurrentState()) t->order_ = rt->nextOrder++;
  // A plain pointer is enough: components_ owns the transform, and Destroy and DestroyNow refuse
  // to remove it on its own.
  transform_ = t.get();
  components_.push_back(std::move(t));
}

Object::~Object() {
  // Normally everything was taken down by DestroyObjectNow. An object freed some other way (a
  // scene dropped with objects left in it) must still leave nothing behind that points at it.
  RuntimeState* rt = CurrentState();
  // This path undoes bookkeeping only; no OnDisable or OnDestroy is sent.
  for (auto& c : components_) {
    if (rt && c->inUpdateList_) rt->RemoveFromUpdates(*c);
    if (rt && c->routineCount_ > 0) rt->StopRoutinesOf(*c);
    c->token_->alive = false;
  }
  token_->alive = false;
}

Object* Object::Create(std::string name, Object* parent, bool ui) {
  RuntimeState* rt = RequireRuntime("Object::Create");
  if (!rt) return nullptr;
  if (rt->tearingDown) {
    // Teardown destroys roots until none is left; a destroy callback making new ones would
    // keep it going for ever.
    Log::Warningf("Object::Create '{}': the runtime is shutting down; nothing is created", name);
    return nullptr;
  }
  if (parent && parent->IsDestroyed()) {
    Log::Errorf("Object::Create: parent of '{}' is destroyed", name);
    return nullptr;
  }
  auto owned = std::unique_ptr<Object>(new Object(std::move(name), ui));
  Object* o = owned.get();
  if (parent) {
    o->parent_ = parent;
    parent->children_.push_back(std::move(owned));
    o->transform_->ParentChanged(false);
  } else {
    rt->AddRoot(std::move(owned));
  }
  // Must follow the linking, because activity depends on the parents and the scene. Under an
  // inactive parent nothing wakes yet.
  rt->Refresh(*o);
  return o;
}

bool Object::SetLayer(std::string_view layerName) {
  int index = Layers::Get(layerName);
  if (index < 0) {
    Log::Errorf("object '{}': unknown layer '{}'", name_, layerName);
    return false;
  }
  layer_ = index;
  return true;
}

std::string Object::layerName() const { return Layers::Name(layer_); }

RectTransform* Object::rectTransform() const { return dynamic_cast<RectTransform*>(transform_); }

// --- activity ---

bool Object::IsActiveInHierarchy() const {
  const Object* o = this;
  for (;;) {
    // One inactive, staged or held ancestor makes the whole branch below it inactive.
    if (!o->activeSelf_ || o->staged_ || o->heldForScene_) return false;
    if (!o->parent_) break;
    o = o->parent_;
  }
  // The root's scene_ is the one that counts, so this check waits until the climb ends. A scene
  // still being built keeps its objects asleep.
  return !(o->scene_ && o->scene_->building_);
}

void Object::SetActive(bool active) {
  if (activeSelf_ == active || IsDestroyed()) return;
  activeSelf_ = active;
  if (RuntimeState* rt = CurrentState()) rt->Refresh(*this);
}

void RuntimeState::Refresh(Object& o) {
  if (o.IsDestroyed()) return;
  // Components may add components, children or destroy things from their callbacks; walk by
  // index and re-read the state at every step.
  for (std::size_t i = 0; i < o.components_.size(); ++i) Apply(*o.components_[i]);
  // Children are walked from a copy because a callback may add or move them. The check below skips
  // one that was destroyed or given another parent meanwhile; DestroyObjectNow keeps its memory in
  // deadObjects, so the pointer can still be read.
  std::vector<Object*> children;
  children.reserve(o.children_.size());
  for (auto& child : o.children_) children.push_back(child.get());
  for (Object* child : children) {
    if (!child->IsDestroyed() && child->parent_ == &o) Refresh(*child);
  }
}

// Settles one component by comparing its wanted state with woken_ and live_, so a second call with
// nothing changed sends no callback.
void RuntimeState::Apply(Component& c) {
  if (c.IsDestroyed()) return;
  Object& o = *c.object_;
  bool active = !c.destroyPending_ && o.IsActiveInHierarchy();
  // Waking depends on the object alone: a disabled component on an active object gets OnWake but
  // not OnEnable.
  if (active && !c.woken_) {
    // Set before the call, so that an OnWake which leads back here does not wake the component
    // twice.
    c.woken_ = true;
    CallComponent(c, "OnWake", [&c] { c.OnWake(); });
    if (c.IsDestroyed()) return;
    // OnWake may have switched its own object off, so the activity is read again.
    active = o.IsActiveInHierarchy();
  }
  bool live = active && c.enabled_ && !c.destroyPending_;
  if (live && !c.live_) {
    // The flag and the list change before the callback. If OnEnable disables its own component,
    // the nested Apply then finds live_ set and sends the matching OnDisable.
    c.live_ = true;
    AddToUpdates(c);
    // startQueued_ keeps a component that is switched off and on before its start from being
    // queued twice.
    if (!c.started_ && !c.startQueued_) {
      c.startQueued_ = true;
      startQueue.push_back(c.handle());
    }
    CallComponent(c, "OnEnable", [&c] { c.OnEnable(); });
  } else if (!live && c.live_) {
    c.live_ = false;
    RemoveFromUpdates(c);
    CallComponent(c, "OnDisable", [&c] { c.OnDisable(); });
  }
  // Routines follow the object's activity, not enabled_: disabling a component on an active object
  // leaves its routines running.
  if (!o.IsActiveInHierarchy() && c.routineCount_ > 0) StopRoutinesOf(c);
}

// --- update list ---

void RuntimeState::AddToUpdates(Component& c) {
  // Transforms get no per-frame callbacks and stay out of the list.
  if (c.inUpdateList_ || dynamic_cast<Transform*>(&c)) return;
  c.inUpdateList_ = true;
  Slot slot{c.order_, &c};
  // Inserting now could move the slots under the running walk, so the addition waits for
  // CompactUpdates.
  if (walkingUpdates) {
    pendingUpdate.push_back(slot);
    return;
  }
  // The list is kept sorted by order_. A newly attached component has the highest order so far and
  // is appended without a search.
  if (updateList.empty() || updateList.back().order < c.order_) {
    updateList.push_back(slot);
    return;
  }
  auto it = std::lower_bound(updateList.begin(), updateList.end(), c.order_,
                             [](const Slot& s, std::uint64_t order) { return s.order < order; });
  // A component removed earlier may have left its slot behind with the order but no pointer. With
  // slots 3, 5 (empty) and 8, adding order 5 again refills the middle one and lowers holes by one.
  if (it != updateList.end() && it->order == c.order_) {
    if (!it->component) --holes;
    it->component = &c;
  } else {
    updateList.insert(it, slot);
  }
}

void RuntimeState::RemoveFromUpdates(Component& c) {
  if (!c.inUpdateList_) return;
  c.inUpdateList_ = false;
  // A component added during a walk and removed before it ends exists only in the pending list.
  auto pending = std::find_if(pendingUpdate.begin(), pendingUpdate.end(),
                              [&c](const Slot& s) { return s.component == &c; });
  if (pending != pendingUpdate.end()) {
    pendingUpdate.erase(pending);
    return;
  }
  auto it = std::lower_bound(updateList.begin(), updateList.end(), c.order_,
                             [](const Slot& s, std::uint64_t order) { return s.order < order; });
  if (it != updateList.end() && it->component == &c) {
    // The slot is emptied, not erased, so a walk in progress keeps its positions and the list
    // stays sorted for the binary search.
    it->component = nullptr;
    ++holes;
  }
}

void RuntimeState::CompactUpdates() {
  if (walkingUpdates) return;
  if (holes > 0) {
    std::erase_if(updateList, [](const Slot& s) { return s.component == nullptr; });
    holes = 0;
  }
  if (!pendingUpdate.empty()) {
    std::vector<Slot> pending = std::move(pendingUpdate);
    pendingUpdate.clear();
    for (const Slot& s : pending) {
      // The flag was set when the component was put on the pending list; left set, it would make
      // AddToUpdates return without inserting.
      s.component->inUpdateList_ = false;
      AddToUpdates(*s.component);
    }
  }
}

// --- components ---

void Object::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.object_ = this;
  RuntimeState* rt = CurrentState();
  if (rt) c.order_ = rt->nextOrder++;
  components_.push_back(std::move(component));
  // On an active object OnWake and OnEnable run before this returns. order_ must be set by then,
  // as the update list is sorted by it.
  if (rt && !IsDestroyed()) rt->Apply(c);
}

// --- hierarchy ---

Object* Object::root() {
  Object* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

Scene* Object::scene() const {
  const Object* o = this;
  while (o->parent_) o = o->parent_;
  return o->scene_;
}

Object* Object::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<std::size_t>(index)].get();
}

std::vector<Object*> Object::Children(bool includeInactive) const {
  std::vector<Object*> out;
  for (const auto& child : children_) {
    if (child->destroyPending_) continue;
    // The child's whole chain of parents counts, so if this object is itself inactive the list
    // comes out empty.
    if (!includeInactive && !child->IsActiveInHierarchy()) continue;
    out.push_back(child.get());
  }
  return out;
}

Object* Object::FindChild(std::string_view path) const {
  const Object* at = this;
  while (!path.empty()) {
    std::size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // Empty parts are skipped, so "/a//b" means the same as "a/b".
    if (part.empty()) continue;
    const Object* next = nullptr;
    for (const auto& child : at->children_) {
      if (!child->destroyPending_ && child->name_ == part) {
        next = child.get();
        break;
      }
    }
    // The first child with a matching name is followed, with no second try: given two children
    // "a", of which only the later one has a "b", the path "a/b" finds nothing.
    if (!next) return nullptr;
    at = next;
  }
  // A path without any part, such as "" or "/", gives nullptr rather than this object.
  return at == this ? nullptr : const_cast<Object*>(at);
}

int Object::siblingIndex() const {
  // With neither parent nor scene the search runs over the object's own children, does not find it
  // there and returns 0.
  const auto& list = parent_ ? parent_->children_ : (scene_ ? scene_->roots_ : children_);
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].get() == this) return static_cast<int>(i);
  }
  return 0;
}

void Object::SetSiblingIndex(int index) {
  auto* list = parent_ ? &parent_->children_ : (scene_ ? &scene_->roots_ : nullptr);
  if (!list) return;
  auto it = std::find_if(list->begin(), list->end(), [this](const auto& p) { return p.get() == this; });
  if (it == list->end()) return;
  std::unique_ptr<Object> self = std::move(*it);
  list->erase(it);
  int size = static_cast<int>(list->size());
  // The index counts positions after the removal: in A, B, C, moving A to 1 gives B, A, C. A
  // negative index means first, one past the end means last.
  int at = std::clamp(index, 0, size);
  list->insert(list->begin() + at, std::move(self));
}

// The clamp turns this huge index into the end of the list.
void Object::MoveToLastSibling() { SetSiblingIndex(1 << 30); }

bool Object::IsChildOf(const Object* ancestor) const {
  for (const Object* o = parent_; o; o = o->parent_) {
    if (o == ancestor) return true;
  }
  return false;
}

// Hands ownership to the caller, who must store the result or the object is freed with it. Null
// means that no list held the object.
std::unique_ptr<Object> RuntimeState::Unlink(Object& o) {
  auto* list = o.parent_ ? &o.parent_->children_ : (o.scene_ ? &o.scene_->roots_ : nullptr);
  std::unique_ptr<Object> owned;
  if (list) {
    auto it = std::find_if(list->begin(), list->end(), [&o](const auto& p) { return p.get() == &o; });
    if (it != list->end()) {
      owned = std::move(*it);
      list->erase(it);
    }
  }
  o.parent_ = nullptr;
  o.scene_ = nullptr;
  // Whatever parent the object gets next (or none), the world matrices kept below it were
  // built from the old one.
  o.transform_->Reparented();
  return owned;
}

// New roots go here when the caller names no scene; without an active scene they join the
// persistent one.
Scene& RuntimeState::TargetScene() { return activeScene ? *activeScene : *persistent; }

Object* RuntimeState::AddRoot(std::unique_ptr<Object> o, Scene* scene) {
  Scene& target = scene ? *scene : TargetScene();
  Object* raw = o.get();
  raw->parent_ = nullptr;
  raw->scene_ = &target;
  target.roots_.push_back(std::move(o));
  return raw;
}

void Object::SetParent(Object* parent, bool keepWorld) {
  if (parent == parent_ || IsDestroyed()) return;
  // Parenting an object under its own descendant would make a loop that no scene owns and on which
  // the climbs to the root never end.
  if (parent && (parent == this || parent->IsChildOf(this))) {
    Log::Errorf("object '{}': cannot be parented under itself or its own child '{}'", name_,
                parent->name_);
    return;
  }
  RuntimeState* rt = RequireRuntime("Object::SetParent");
  if (!rt) return;
  // World placement must be read before Unlink, because it is derived from the old parent.
  Vector3 worldPos = transform_->position();
  Quaternion worldRot = transform_->rotation();
  const Vector3 kept = transform_->worldScale();
  // Also read early, since Unlink clears scene_. An object that becomes a root stays in the scene
  // it was in.
  Scene* oldScene = scene();
  std::unique_ptr<Object> self = rt->Unlink(*this);
  if (!self) return;
  if (parent) {
    parent_ = parent;
    parent->children_.push_back(std::move(self));
  } else {
    rt->AddRoot(std::move(self), oldScene);
  }
  if (keepWorld) {
    transform_->SetPosition(worldPos);
    transform_->SetRotation(worldRot);
    Vector3 ps = parent ? parent->transform_->worldScale() : Vector3::One();
    // Local scale is the world scale divided by the parent's, axis by axis: world 6 under a parent
    // of 2 gives 3. Where the parent's scale is nearly zero the world value is kept, which avoids
    // the division.
    auto div = [](float a, float b) { return std::fabs(b) > 1e-9f ? a / b : a; };
    transform_->SetLocalScale({div(kept.x, ps.x), div(kept.y, ps.y), div(kept.z, ps.z)});
  }
  transform_->ParentChanged(keepWorld);
  // The new parent may be active where the old one was not, or the other way round.
  rt->Refresh(*this);
}

void Object::MarkPersistent() {
  RuntimeState* rt = RequireRuntime("Object::MarkPersistent");
  if (!rt || IsDestroyed()) return;
  // Scenes own roots, so the whole tree moves, not just this object.
  Object* r = root();
  if (r->scene_ == rt->persistent.get()) return;
  Scene* from = r->scene_;
  std::unique_ptr<Object> owned = rt->Unlink(*r);
  if (!owned) return;
  rt->AddRoot(std::move(owned), rt->persistent.get());
  // Once moved out of the scene being built, the object would count as active straight away;
  // heldForScene_ prevents that.
  if (from && from->building_) {
    // Still asleep like the rest of the scene being built; the load wakes it with that scene.
    r->heldForScene_ = true;
    from->persistedWhileBuilding_.push_back(r->handle());
  } else {
    rt->Refresh(*r);
  }
}

bool Object::IsPersistent() const {
  RuntimeState* rt = CurrentState();
  return rt && scene() == rt->persistent.get();
}

// --- look-ups ---

bool Object::VisitAll(bool includeInactive, const std::function<bool(const Object&)>& fn) {
  RuntimeState* rt = CurrentState();
  if (!rt) return true;
  // The active scene is searched first, so a name found in both scenes gives the object there.
  for (Scene* scene : {rt->activeScene.get(), rt->persistent.get()}) {
    if (!scene) continue;
    // Copy the roots: a visitor may create objects.
    std::vector<Object*> roots;
    for (auto& r : scene->roots_) roots.push_back(r.get());
    for (Object* r : roots) {
      if (!r->Visit(includeInactive, fn)) return false;
    }
  }
  return true;
}

Object* Object::Find(std::string_view name) {
  Object* found = nullptr;
  VisitAll(false, [&](const Object& o) {
    if (o.name_ != name) return true;
    found = const_cast<Object*>(&o);
    return false;
  });
  return found;
}

Object* Object::FindByTag(std::string_view tag) {
  Object* found = nullptr;
  VisitAll(false, [&](const Object& o) {
    if (o.tag_ != tag) return true;
    found = const_cast<Object*>(&o);
    return false;
  });
  return found;
}

std::vector<Object*> Object::FindAllWithTag(std::string_view tag) {
  std::vector<Object*> out;
  VisitAll(false, [&](const Object& o) {
    if (o.tag_ == tag) out.push_back(const_cast<Object*>(&o));
    // Returning true keeps the walk going past the first match.
    return true;
  });
  return out;
}

// --- destruction ---

void Object::Destroy(Object* object, double delay) {
  if (!object || object->IsDestroyed()) return;
  RuntimeState* rt = RequireRuntime("Object::Destroy");
  if (!rt) return;
  // A delayed destroy leaves destroyPending_ alone, so look-ups still find the object until its
  // time comes. A repeated request without delay is queued once.
  if (delay <= 0) {
    if (object->destroyPending_) return;
    // Lookups stop seeing it at once; the callbacks and the freeing wait for the cleanup phase.
    object->destroyPending_ = true;
  }
  // At time 10 a delay of 2.5 falls due at 12.5; a negative delay counts as 0. The entry holds a
  // handle, which reads empty if the object is destroyed sooner some other way.
  rt->destroys.push_back({object->handle(), {}, rt->time + std::max(0.0, delay)});
}

void Object::Destroy(Component* component, double delay) {
  if (!component || component->IsDestroyed()) return;
  // Object keeps a plain pointer to its transform and uses it without a check, so the two must
  // live equally long. The cast catches a RectTransform as well.
  if (dynamic_cast<Transform*>(component)) {
    Log::Errorf("object '{}': a transform cannot be destroyed; destroy the object instead",
                component->object().name());
    return;
  }
  RuntimeState* rt = RequireRuntime("Object::Destroy");
  if (!rt) return;
  if (delay <= 0) {
    if (component->destroyPending_) return;
    component->destroyPending_ = true;
  }
  // An entry has one place for an object and one for a component; here the object's stays empty.
  rt->destroys.push_back({{}, component->handle(), rt->time + std::max(0.0, delay)});
}

void Object::DestroyNow(Object* object) {
  if (!object || object->IsDestroyed()) return;
  if (RuntimeState* rt = RequireRuntime("Object::DestroyNow")) rt->DestroyObjectNow(*object);
}

void Object::DestroyNow(Component* component) {
  if (!component || component->IsDestroyed()) return;
  if (dynamic_cast<Transform*>(component)) {
    Log::Errorf("object '{}': a transform cannot be destroyed; destroy the object instead",
                component->object().name());
    return;
  }
  if (RuntimeState* rt = RequireRuntime("Object::DestroyNow")) rt->DestroyComponentNow(*component);
}

// Works in passes over the whole subtree: mark, disable, destroy, then unlink the top object. The
// OnDisable calls thus come before the first OnDestroy.
void RuntimeState::DestroyObjectNow(Object& o) {
  if (o.IsDestroyed()) return;
  // Take the whole subtree out of the active world first, so that callbacks see it gone.
  std::vector<Object*> subtree{&o};
  // The vector grows while it is walked, which puts parents before their children; an index is
  // used because push_back may move the storage.
  for (std::size_t i = 0; i < subtree.size(); ++i) {
    for (auto& child : subtree[i]->children_) subtree.push_back(child.get());
  }
  for (Object* x : subtree) {
    x->destroyPending_ = true;
    // With this set Apply sees the component as inactive, so a callback that changes activity
    // cannot wake or enable it again.
    for (auto& c : x->components_) c->destroyPending_ = true;
  }
  for (Object* x : subtree) {
    // The size is read again at each step because a callback may add or remove components.
    for (std::size_t i = 0; i < x->components_.size(); ++i) {
      Component& c = *x->components_[i];
      if (c.IsDestroyed()) continue;
      if (c.live_) {
        c.live_ = false;
        RemoveFromUpdates(c);
        CallComponent(c, "OnDisable", [&c] { c.OnDisable(); });
      }
      if (c.routineCount_ > 0) StopRoutinesOf(c);
    }
  }
  for (Object* x : subtree) {
    for (std::size_t i = 0; i < x->components_.size(); ++i) {
      Component& c = *x->components_[i];
      if (c.IsDestroyed()) continue;
      if (c.woken_) CallComponent(c, "OnDestroy", [&c] { c.OnDestroy(); });
      // Stopped a second time for routines started by a callback after the first pass.
      if (c.routineCount_ > 0) StopRoutinesOf(c);
      // The token dies after OnDestroy, so handles to the component still work inside that
      // callback.
      c.token_->alive = false;
    }
    x->token_->alive = false;
  }
  // The memory is kept, not freed, because the call may come from a method of one of these
  // components. The children stay owned by the top object and go along with it.
  if (std::unique_ptr<Object> owned = Unlink(o)) deadObjects.push_back(std::move(owned));
}

void RuntimeState::DestroyComponentNow(Component& c) {
  if (c.IsDestroyed()) return;
  // Set first, so that an Apply reached from the callbacks below does not enable the component
  // again.
  c.destroyPending_ = true;
  if (c.live_) {
    c.live_ = false;
    RemoveFromUpdates(c);
    CallComponent(c, "OnDisable", [&c] { c.OnDisable(); });
  }
  if (c.routineCount_ > 0) StopRoutinesOf(c);
  if (c.woken_) CallComponent(c, "OnDestroy", [&c] { c.OnDestroy(); });
  if (c.routineCount_ > 0) StopRoutinesOf(c);
  c.token_->alive = false;
  auto& list = c.object_->components_;
  auto it = std::find_if(list.begin(), list.end(), [&c](const auto& p) { return p.get() == &c; });
  if (it != list.end()) {
    // Ownership moves out before the erase, which would otherwise free a component whose own
    // method may still be running.
    deadComponents.push_back(std::move(*it));
    list.erase(it);
  }
}

}  // namespace engine
