// Small stateless helpers shared by the shell and the games: grid cells of positions and grid
// equality, a component's UI rectangle, get-or-add of components and the direction angle that
// the hint arrows turn their heads by.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

class GridUtil {
 public:
  // The column and row of a position: rounded to the nearest integer, a half to the even one
  // (2.5 -> 2, 3.5 -> 4).
  static int RoundX(engine::Vector2 position);
  static int RoundY(engine::Vector2 position);
  // Same two dimensions and equal cells. Rows of unequal length are compared by shape too.
  static bool GridsEqual(const std::vector<std::vector<int>>& array,
                         const std::vector<std::vector<int>>& other);
};

class UIUtil {
 public:
  // The component's transform when it is a UI rectangle, else nullptr.
  static engine::RectTransform* GetRectTransform(const engine::Component& cp);
};

class ComponentExtensions {
 public:
  template <class T>
  static T* GetOrAddComponent(engine::Object& gameObject) {
    return gameObject.GetOrAddComponent<T>();
  }
  template <class T>
  static T* GetOrAddComponent(engine::Transform& transform) {
    return transform.object().GetOrAddComponent<T>();
  }
};

class MathUtil {
 public:
  // Degrees counter-clockwise from +x in [0, 360) of the vector start -> end; a horizontal
  // difference of at most 0.001 counts as vertical, and a zero vector gives 0.
  static float AngleOf(engine::Vector2 start, engine::Vector2 end);
};
