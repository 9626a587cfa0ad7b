// The games' and tools' way to the economy views' fly animations (the coin burst and the one
// sprite that hops and fades), which live above the shell. The front end fills the routes at
// start-up; a route left empty is skipped with a log line, so a game or tool runs headless and
// in tests without the views. Points are world points of the UI camera (one unit is 100
// reference pixels, the screen's centre at 0, 0).
#pragma once

#include "frontend/shell/route_call.h"

#include <functional>
#include <string>
#include <utility>

#include "engine/core/math.h"

struct FlyRoutes {
  // Flies `number` coins (the burst's size follows the amount) from `start` over `second` to
  // `end`; `onCoin` runs for every coin that arrives. `hideShopButton` hides the burst's coin
  // button.
  std::function<void(engine::Vector3 start, engine::Vector3 second, engine::Vector3 end, int number,
                     std::function<void()> onCoin, bool hideShopButton)>
      flyCoins;
  // One sprite hops at `point`, stays, then fades while rising to the height of `end`;
  // `onStart` and `onFinish` run when it starts and when it has faded.
  std::function<void(const std::string& sprite, engine::Vector3 point, engine::Vector3 end,
                     std::function<void()> onStart, std::function<void()> onFinish)>
      flySprite;

  static FlyRoutes& Get();
  static void Reset() { Get() = FlyRoutes{}; }

  // Calls `route` when it is set, else logs that `what` is not wired.
  template <class F, class... A>
  static void Call(const F& route, const char* what, A&&... args) {
    CallRoute(route, what, std::forward<A>(args)...);
  }

};
