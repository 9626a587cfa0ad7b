// TransformUtil: emptying a parent, and filling it with a copy of a template.
#pragma once

#include <optional>
#include <string>

#include "engine/core/object.h"
#include "engine/core/templates.h"

class TransformUtil {
 public:
  // Destroys (at the end of the frame) the object of every child of `trans`.
  static void DestroyChildren(engine::Transform& trans);

  // Builds a copy of `prototype` under `trans`, keeping the local placement the template
  // gives it, names it `name` when one is given, and returns it; nullptr (logged) for an empty
  // template.
  static engine::Object* InstantiateUnder(engine::Transform& trans, const engine::Template& prototype,
                                          const std::optional<std::string>& name = std::nullopt);
};
