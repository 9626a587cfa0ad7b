// A multicast callback: listeners are added, get a token back, and are removed by that token.
// Emitting calls every listener in the order they were added; a listener that throws is logged
// and the others still run. Listeners may add or remove listeners while being called: one
// added during an emit is first called by the next emit, one removed is not called again.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/guard.h"

namespace engine {

using SignalToken = std::uint64_t;

template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  explicit Signal(std::string name = "signal") : name_(std::move(name)) {}

  SignalToken Add(Listener listener) {
    SignalToken token = ++lastToken_;
    entries_.push_back({token, std::move(listener)});
    return token;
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
        entries_.begin(), entries_.end(), [](const Entry& e) { return e.listener != nullptr; }));
  }

  void Emit(Args... args) {
    ++emitting_;
    const std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n; ++i) {
      // Copy the callable: a listener that removes itself must not destroy the running one.
      Listener listener = entries_[i].listener;
      if (listener) Guarded(name_, [&] { listener(args...); });
    }
    if (--emitting_ == 0) {
      std::erase_if(entries_, [](const Entry& e) { return e.listener == nullptr; });
    }
  }

 private:
  struct Entry {
    SignalToken token;
    Listener listener;
  };
  std::string name_;
  std::vector<Entry> entries_;
  SignalToken lastToken_ = 0;
  int emitting_ = 0;
};

}  // namespace engine
