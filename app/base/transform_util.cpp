/*
 * Empties and fills a parent object; destroyed children remain until the frame ends, so copies
 * added in the same frame briefly sit beside them.
 */
#include "app/base/transform_util.h"

void TransformUtil::DestroyChildren(engine::Transform& trans) {
  // Inactive children are included, otherwise hidden ones would survive.
  for (engine::Object* child : trans.object().Children(/*includeInactive=*/true)) {
    engine::Object::Destroy(child);
  }
}

engine::Object* TransformUtil::InstantiateUnder(engine::Transform& trans,
                                                const engine::Template& prototype,
                                                const std::optional<std::string>& name) {
  engine::Object* copy = engine::Instantiate(prototype, &trans.object(), /*keepWorld=*/false);
  if (copy != nullptr && name) copy->SetName(*name);
  return copy;
}
