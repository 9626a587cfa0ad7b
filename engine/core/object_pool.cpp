/*
 * Reuses objects by moving their handles between two records: spawned objects mapped to their
 * template name, and lists of waiting objects per name. Spawn takes from a waiting list, or
 * instantiates a template when no live object is there, and Despawn uses the recorded name to put
 * the object back in the right list. The runtime's name map holds plain pointers to pools, so
 * renaming and destruction both take the pool's entry out.
 */
#include "engine/core/object_pool.h"

#include "engine/base/log.h"
#include "engine/core/object.h"
#include "engine/core/runtime_state.h"

namespace engine {

ObjectPool* ObjectPool::Find(std::string_view poolName) {
  RuntimeState* rt = RequireRuntime("ObjectPool::Find");
  if (!rt) return nullptr;
  auto it = rt->pools.find(poolName);
  if (it == rt->pools.end()) {
    Log::Errorf("object pools: no pool named '{}'", poolName);
    return nullptr;
  }
  return it->second;
}

ObjectPool* ObjectPool::Create(std::string poolName, Object* parent) {
  Object* o = Object::Create(poolName, parent);
  if (!o) return nullptr;
  ObjectPool* pool = o->AddComponent<ObjectPool>();
  pool->SetPoolName(std::move(poolName));
  return pool;
}

void ObjectPool::SetPoolName(std::string name) {
  RuntimeState* rt = CurrentState();
  if (rt && !poolName_.empty()) {
    // The entry is erased only while it still points here, since another pool may have taken the
    // name over.
    auto it = rt->pools.find(poolName_);
    if (it != rt->pools.end() && it->second == this) rt->pools.erase(it);
  }
  poolName_ = std::move(name);
  if (rt && !poolName_.empty() && !IsDestroyed()) rt->pools[poolName_] = this;
}

void ObjectPool::OnWake() {
  // Restores the entry for a pool named before it woke, replacing any pool registered under that
  // name since.
  if (!poolName_.empty()) SetPoolName(poolName_);
}

void ObjectPool::OnDestroy() {
  RuntimeState* rt = CurrentState();
  if (!rt) return;
  auto it = rt->pools.find(poolName_);
  if (it != rt->pools.end() && it->second == this) rt->pools.erase(it);
}

// A pool that never woke (or was freed without its destroy callback) may still be registered.
ObjectPool::~ObjectPool() { OnDestroy(); }

void ObjectPool::AddTemplate(std::string name, Template t) { templates_[std::move(name)] = std::move(t); }

bool ObjectPool::HasTemplate(std::string_view name) const {
  return templates_.count(std::string(name)) > 0 || Templates::Exists(name);
}

Template ObjectPool::Resolve(std::string_view name) const {
  auto it = templates_.find(std::string(name));
  if (it != templates_.end()) return it->second;
  if (Templates::Exists(name)) return Templates::Load(name);
  Log::Errorf("object pool '{}': no template named '{}'", poolName_, name);
  return {};
}

Object* ObjectPool::Spawn(std::string_view name, Vector3 position, Object* parent, Quaternion rotation) {
  Object* under = parent ? parent : &object();
  Object* spawned = nullptr;
  auto free = free_.find(std::string(name));
  if (free != free_.end()) {
    while (!free->second.empty() && !spawned) {
      // The last object returned is reused first. Handles of objects destroyed while waiting read
      // empty and are dropped until a live one turns up.
      spawned = free->second.back().Get();
      free->second.pop_back();
    }
  }
  if (spawned) {
    spawned->SetParent(under, false);
  } else {
    Template t = Resolve(name);
    if (!t) return nullptr;
    spawned = Instantiate(t, under, false);
    if (!spawned) return nullptr;
  }
  spawned->transform().SetPosition(position);
  spawned->transform().SetRotation(rotation);
  // Despawn accepts only objects recorded here.
  spawned_[spawned->handle()] = std::string(name);
  // A reused object is still inactive at this point, so its components are enabled with parent,
  // position and rotation already set.
  spawned->SetActive(true);
  return spawned;
}

Object* ObjectPool::Spawn(const Template& t, Vector3 position, Object* parent, Quaternion rotation) {
  if (!t) {
    Log::Errorf("object pool '{}': cannot spawn an empty template", poolName_);
    return nullptr;
  }
  // A template already stored under this path is kept, and the spawn then uses that one instead of
  // `t`.
  if (!templates_.count(t.path())) templates_[t.path()] = t;
  return Spawn(t.path(), position, parent, rotation);
}

void ObjectPool::Despawn(Object* o) {
  if (!o || o->IsDestroyed()) return;
  auto it = spawned_.find(o->handle());
  if (it == spawned_.end()) {
    for (const auto& [name, list] : free_) {
      for (const auto& h : list) {
        if (h.Get() == o) return;  // already back in the pool
      }
    }
    Log::Errorf("object pool '{}': '{}' was not spawned by this pool", poolName_, o->name());
    return;
  }
  // Copied first, because erasing the entry destroys the string.
  std::string name = it->second;
  spawned_.erase(it);
  o->SetActive(false);
  o->SetParent(&object(), false);
  free_[name].push_back(o->handle());
}

bool ObjectPool::IsSpawned(const Object* o) const {
  return o && spawned_.count(const_cast<Object*>(o)->handle()) > 0;
}

int ObjectPool::FreeCount(std::string_view name) const {
  auto it = free_.find(std::string(name));
  if (it == free_.end()) return 0;
  int n = 0;
  // Handles of destroyed objects stay listed until Spawn pops them, so the list's size could be
  // too high.
  for (const auto& h : it->second) n += h ? 1 : 0;
  return n;
}

}  // namespace engine
