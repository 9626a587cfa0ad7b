/*
 * Holds the one shared set of routes, built on first use.
 */
#include "frontend/gameview/shell_routes.h"

ShellRoutes& ShellRoutes::Get() {
  static ShellRoutes routes;
  return routes;
}
