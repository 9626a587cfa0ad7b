// A multicast callback: listeners are added, get a token back, and are removed by that token.
// Emitting calls every listener in the order they were added; a listener that throws is logged
// and the others still run. Listeners may add or remove listeners while being called: one
// added during an emit is first called by the next emit, one removed is not called again.
// A listener added with an owner (an object or a component) belongs to it: once the owner is
// destroyed the listener is dropped without being called, so it never reaches a dead owner.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/guard.h"
#include "engine/core/handle.h"

namespace engine {

using SignalToken = std::uint64_t;

template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  explicit Signal(std::string name = "signal") : name_(std::move(name)) {}

  SignalToken Add(Listener listener) { return AddEntry(std::move(listener), nullptr); }

  // A listener that belongs to `owner` (an object or a component) and is dropped unheard once
  // the owner is destroyed.
  template <class Owner>
    requires requires(const Owner& o) { o.lifeToken(); }
  SignalToken Add(const Owner& owner, Listener listener) {
    return AddEntry(std::move(listener), owner.lifeToken());
  }

  // Returns false when the token is unknown (already removed, or never added).
  bool Remove(SignalToken token) {
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [token](const Entry& e) { return e.token == token; });
    if (it == entries_.end()) return false;
    if (emitting_ > 0) {
      it->listener = nullptr;  // compacted once the outermost emit returns
    } else {
      entries_.erase(it);
    }
    return true;
  }

  void Clear() {
    if (emitting_ > 0) {
      for (Entry& e : entries_) e.listener = nullptr;
    } else {
      entries_.clear();
    }
  }

  std::size_t Count() const {
    return static_cast<std::size_t>(std::count_if(
        entries_.begin(), entries_.end(), [](const Entry& e) { return e.Live(); }));
  }

  void Emit(Args... args) {
    ++emitting_;
    const std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n; ++i) {
      if (!entries_[i].Live()) {
        entries_[i].listener = nullptr;  // its owner is gone: compacted below
        continue;
      }
      // Copy the callable: a listener that removes itself must not destroy the running one.
      Listener listener = entries_[i].listener;
      Guarded(name_, [&] { listener(args...); });
    }
    if (--emitting_ == 0) {
      std::erase_if(entries_, [](const Entry& e) { return e.listener == nullptr; });
    }
  }

 private:
  struct Entry {
    SignalToken token;
    Listener listener;
    std::shared_ptr<const LifeToken> owner;  // none: the listener belongs to no object

    bool Live() const { return listener != nullptr && (!owner || owner->alive); }
  };

  SignalToken AddEntry(Listener listener, std::shared_ptr<const LifeToken> owner) {
    SignalToken token = ++lastToken_;
    entries_.push_back({token, std::move(listener), std::move(owner)});
    return token;
  }

  std::string name_;
  std::vector<Entry> entries_;
  SignalToken lastToken_ = 0;
  int emitting_ = 0;
};

}  // namespace engine
