// Objects: named nodes of the scene hierarchy that carry components.
//
// An object has a name, a tag, a layer, its own active flag and an active-in-hierarchy state
// (active itself and every ancestor active), a transform (a RectTransform for UI objects) as
// its first component, then its other components in the order added, and its children in
// sibling order. Root objects live in a scene or in the persistent set; children live with
// their root. Objects are owned by the runtime; game code keeps plain pointers within a frame
// and Handle<Object> across frames.
//
// Destroy is deferred to the cleanup phase at the end of the frame (or after a delay);
// DestroyNow destroys at once. Destroying twice is harmless. Once destroyed, handles read empty.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/transform.h"

namespace engine {

class Scene;
class Runtime;
class Template;
class TemplateBuilder;

class Object {
 public:
  ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // Creates an active object under `parent`, or as a root of the active scene (of the scene
  // being built, while a scene or template builds). `ui` gives it a RectTransform.
  static Object* Create(std::string name = "Object", Object* parent = nullptr, bool ui = false);
  static Object* CreateUI(std::string name, Object* parent = nullptr) {
    return Create(std::move(name), parent, true);
  }

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  // Layers by index (see Layers); SetLayer by name logs an error and returns false for an
  // unknown name.
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }
  bool SetLayer(std::string_view layerName);
  std::string layerName() const;

  bool IsActiveSelf() const { return activeSelf_; }
  bool IsActiveInHierarchy() const;
  // Activation wakes components not yet woken and enables them; deactivation disables them and
  // stops their routines. Children follow their own flags.
  void SetActive(bool active);

  Transform& transform() const { return *transform_; }
  // The rect transform of a UI object, else nullptr.
  RectTransform* rectTransform() const;

  // Hierarchy.
  Object* parent() const { return parent_; }
  Object* root();
  // See Transform::SetParent. Parenting under oneself or a descendant logs an error and does
  // nothing.
  void SetParent(Object* parent, bool keepWorld = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  // nullptr when out of range.
  Object* GetChild(int index) const;
  // Children in sibling order, all of them or only the active ones.
  std::vector<Object*> Children(bool includeInactive = true) const;
  // A direct child by name, or a descendant by slash path ("Diban/txtGameName"); inactive
  // objects are found too. nullptr when there is none.
  Object* FindChild(std::string_view nameOrPath) const;
  int siblingIndex() const;
  void SetSiblingIndex(int index);
  void MoveToFirstSibling() { SetSiblingIndex(0); }
  void MoveToLastSibling();
  bool IsChildOf(const Object* ancestor) const;

  // The scene this object's root lives in (the persistent set's scene for persistent ones).
  Scene* scene() const;
  // Moves this object's root to the persistent set: it survives every scene change.
  void MarkPersistent();
  bool IsPersistent() const;

  // Components.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    static_assert(!std::is_base_of_v<Transform, T>, "an object has exactly one transform");
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    Attach(std::move(owned));
    return raw;
  }
  // The first component that is a T (or derives from it), else nullptr.
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
  }
  template <class T>
  T* GetOrAddComponent() {
    if (T* t = GetComponent<T>()) return t;
    return AddComponent<T>();
  }
  // On this object or its descendants (depth first, in sibling order). Without
  // `includeInactive` only objects active in the hierarchy are searched.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    Visit(includeInactive, [&](const Object& o) {
      found = o.GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    Visit(includeInactive, [&](const Object& o) {
      for (T* t : o.GetComponents<T>()) out.push_back(t);
      return true;
    });
    return out;
  }
  // On this object or its ancestors.
  template <class T>
  T* GetComponentInParent() const {
    for (const Object* o = this; o; o = o->parent_) {
      if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Global look-ups over the loaded scenes and the persistent set, in hierarchy order. They
  // skip objects that were asked to be destroyed; Find and FindByTag see active objects only.
  static Object* Find(std::string_view name);
  static Object* FindByTag(std::string_view tag);
  static std::vector<Object*> FindAllWithTag(std::string_view tag);
  // The first component of type T on an object active in the hierarchy (and enabled).
  template <class T>
  static T* FindFirstComponent() {
    T* found = nullptr;
    VisitAll(false, [&](const Object& o) {
      for (T* t : o.GetComponents<T>()) {
        if (t->enabled()) {
          found = t;
          return false;
        }
      }
      return true;
    });
    return found;
  }
  template <class T>
  static std::vector<T*> FindAllComponents(bool includeInactive = false) {
    std::vector<T*> out;
    VisitAll(includeInactive, [&](const Object& o) {
      for (T* t : o.GetComponents<T>()) out.push_back(t);
      return true;
    });
    return out;
  }

  // Destruction. `delay` is in seconds of game time. A transform cannot be destroyed on its
  // own (logged); destroy its object instead.
  static void Destroy(Object* object, double delay = 0);
  static void Destroy(Component* component, double delay = 0);
  static void DestroyNow(Object* object);
  static void DestroyNow(Component* component);
  bool IsDestroyed() const { return !token_->alive; }
  bool IsDestroyPending() const { return destroyPending_; }

  std::shared_ptr<const LifeToken> lifeToken() const { return token_; }
  Handle<Object> handle() { return Handle<Object>(this, token_); }

  // Depth-first walk of this object and its descendants; `fn(const Object&)` returns false
  // to stop. Returns false when stopped. Skips inactive subtrees unless `includeInactive`.
  template <class Fn>
  bool Visit(bool includeInactive, Fn&& fn) const {
    if (destroyPending_) return true;
    if (!includeInactive && !IsActiveInHierarchy()) return true;
    if (!fn(*this)) return false;
    for (const auto& child : children_) {
      if (!child->Visit(includeInactive, fn)) return false;
    }
    return true;
  }
  // The same over every root of the loaded scenes, then the persistent set.
  static bool VisitAll(bool includeInactive, const std::function<bool(const Object&)>& fn);

 private:
  friend class Runtime;
  friend struct RuntimeState;
  friend class Component;
  friend class Scene;
  friend class TemplateBuilder;
  friend Object* Instantiate(const Template& t, Object* parent, bool keepWorld);
  Object(std::string name, bool ui);

  void Attach(std::unique_ptr<Component> component);

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool staged_ = false;          // being built by a template or scene: not yet active
  bool heldForScene_ = false;    // made persistent by a scene builder: waits for its scene
  bool destroyPending_ = false;
  Object* parent_ = nullptr;
  Scene* scene_ = nullptr;       // set on roots
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<Object>> children_;
  std::shared_ptr<LifeToken> token_;
};

template <class T>
T* Component::GetComponent() const {
  return object_->GetComponent<T>();
}
template <class T>
T* Component::GetOrAddComponent() const {
  return object_->GetOrAddComponent<T>();
}

}  // namespace engine
