// Handles: references to objects and components that may outlive them.
//
// Every object and component owns a small shared life token. A handle keeps the token (never
// the object) and a plain pointer; once the object is destroyed the token reads dead and the
// handle reads as empty. Copying a handle copies one shared pointer. Handles compare and hash by
// their token, so they serve as map keys, and two handles to one object are equal.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>

namespace engine {

// Shared between an object or component and every handle to it.
struct LifeToken {
  bool alive = true;
};

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}  // NOLINT: an empty handle reads naturally as nullptr
  Handle(T* target, std::shared_ptr<const LifeToken> token)
      : target_(target), token_(std::move(token)) {}
  // Any T that carries its own token (Object and Component) converts implicitly. Not
  // constrained: a constraint would be checked, and its answer kept, wherever a handle of a
  // type only declared so far is compared or assigned, and the conversion would then be
  // refused in the whole file. The body needs the token only where it is used.
  Handle(T* target)  // NOLINT
      : target_(target), token_(target ? target->lifeToken() : nullptr) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Handle(const Handle<U>& other)  // NOLINT: derived-to-base handles convert like pointers
      : target_(other.RawTarget()), token_(other.Token()) {}

  // The target while it lives, else nullptr.
  T* Get() const { return token_ && token_->alive ? target_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool IsAlive() const { return Get() != nullptr; }
  void Reset() {
    target_ = nullptr;
    token_.reset();
  }

  // Identity: two handles are equal when they were made for the same object (dead or alive).
  bool operator==(const Handle& o) const { return token_ == o.token_; }
  bool operator<(const Handle& o) const { return std::less<const LifeToken*>()(token_.get(), o.token_.get()); }
  friend bool operator==(const Handle& h, std::nullptr_t) { return !h; }

  T* RawTarget() const { return target_; }
  const std::shared_ptr<const LifeToken>& Token() const { return token_; }

 private:
  T* target_ = nullptr;
  std::shared_ptr<const LifeToken> token_;
};

template <class T>
Handle<T> MakeHandle(T* target) {
  return Handle<T>(target);
}

}  // namespace engine

template <class T>
struct std::hash<engine::Handle<T>> {
  std::size_t operator()(const engine::Handle<T>& h) const noexcept {
    return std::hash<const engine::LifeToken*>()(h.Token().get());
  }
};
