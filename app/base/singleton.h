// Singleton<T>: the one instance of a plain class (not an engine component) for the whole run:
// the view manager, the context stack, the UI event bus and the like.
//
// T needs only a default constructor, which may be private when T befriends Singleton<T>.
// T need not derive from Singleton<T>; some classes do, and that changes nothing. The instance
// is made on first request and lives until the process ends. Main thread only.
#pragma once

#include <memory>

template <class T>
class Singleton {
 public:
  static T& Instance() {
    CreateInstance();
    return *Slot();
  }

  // Makes the instance when there is none yet; an existing instance is kept.
  static void CreateInstance() {
    if (!Slot()) Slot().reset(new T());
  }

  // True once the instance exists.
  static bool Exists() { return Slot() != nullptr; }

 protected:
  Singleton() = default;
  ~Singleton() = default;

 private:
  static std::unique_ptr<T>& Slot() {
    static std::unique_ptr<T> instance;
    return instance;
  }
};
