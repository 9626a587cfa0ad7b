// A list of handlers raised synchronously, in subscription order. Subscribing returns a token
// with which the handler is removed; removing during a raise is safe (the raise works on a copy).
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace Plumber {

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  int Add(Handler handler) {
    handlers_.emplace_back(++lastToken_, std::move(handler));
    return lastToken_;
  }
  void Remove(int token) {
    std::erase_if(handlers_, [token](const auto& entry) { return entry.first == token; });
  }
  void Clear() { handlers_.clear(); }
  bool HasHandlers() const { return !handlers_.empty(); }

  void operator()(Args... args) const {
    auto copy = handlers_;
    for (const auto& entry : copy) entry.second(args...);
  }

 private:
  std::vector<std::pair<int, Handler>> handlers_;
  int lastToken_ = 0;
};

}  // namespace Plumber
