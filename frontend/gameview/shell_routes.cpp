#include "frontend/gameview/shell_routes.h"

#include "app/base/debug_log.h"

ShellRoutes& ShellRoutes::Get() {
  static ShellRoutes routes;
  return routes;
}

void ShellRoutes::NotWired(const char* what) {
  DebugLog::Log(std::string("shell: no route for ") + what);
}
