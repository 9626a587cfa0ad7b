// Calling a route that the front end fills at start-up (ShellRoutes, FlyRoutes): the route when
// it is set, else one log line naming what is not wired, so that a game, a tool or a test runs
// without the views behind the route.
#pragma once

#include <utility>

void LogRouteNotWired(const char* what);

template <class F, class... A>
void CallRoute(const F& route, const char* what, A&&... args) {
  if (route) {
    route(std::forward<A>(args)...);
  } else {
    LogRouteNotWired(what);
  }
}
