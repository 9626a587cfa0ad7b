// Readable class names of C++ types: "SceneManager" for `app::SceneManager`. Objects created on
// demand for a singleton are named after their class, so the name has no namespace.
#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// The demangled name of `type` without namespaces (template arguments are kept).
std::string ClassNameOf(const std::type_info& type);

template <class T>
std::string ClassName() {
  return ClassNameOf(typeid(T));
}

}  // namespace engine
