#include "frontend/shell/fly_routes.h"

#include "app/base/debug_log.h"

FlyRoutes& FlyRoutes::Get() {
  static FlyRoutes routes;
  return routes;
}

void FlyRoutes::NotWired(const char* what) { DebugLog::Log(std::string("shell: no route for ") + what); }
