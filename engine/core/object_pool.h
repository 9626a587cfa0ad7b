// Named object pools: spawn a template by name at a position under a parent, and return the
// object to its pool, where it waits inactive under the pool's object for the next spawn.
//
// A pool is a component; its name registers it in the runtime (ObjectPool::Find). Templates
// are looked up in the pool first (AddTemplate), then in the template registry by path.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/templates.h"

namespace engine {

class ObjectPool : public Component {
 public:
  // The live pool with this name; nullptr (logged) when there is none.
  static ObjectPool* Find(std::string_view poolName);
  // A new object named `poolName` (a root when `parent` is nullptr) carrying a pool.
  static ObjectPool* Create(std::string poolName, Object* parent = nullptr);

  const std::string& poolName() const { return poolName_; }
  // Registers the pool under `name` (replacing another pool of that name).
  void SetPoolName(std::string name);

  void AddTemplate(std::string name, Template t);
  bool HasTemplate(std::string_view name) const;

  // A free object made from the template `name`, or a new instance, placed under `parent`
  // (the pool's object when nullptr) at world `position` with `rotation`, active.
  // nullptr (logged) when the template is unknown.
  Object* Spawn(std::string_view name, Vector3 position, Object* parent = nullptr,
                Quaternion rotation = {});
  Object* Spawn(const Template& t, Vector3 position, Object* parent = nullptr,
                Quaternion rotation = {});
  // Returns a spawned object: inactive, under the pool's object. Objects this pool did not
  // spawn are logged and left alone; returning twice is harmless.
  void Despawn(Object* object);
  bool IsSpawned(const Object* object) const;
  // Objects waiting in the pool for the template `name`.
  int FreeCount(std::string_view name) const;

  ~ObjectPool() override;
  void OnWake() override;
  void OnDestroy() override;

 private:
  Template Resolve(std::string_view name) const;
  std::string poolName_;
  std::unordered_map<std::string, Template> templates_;
  std::unordered_map<std::string, std::vector<Handle<Object>>> free_;
  std::unordered_map<Handle<Object>, std::string> spawned_;
};

}  // namespace engine
