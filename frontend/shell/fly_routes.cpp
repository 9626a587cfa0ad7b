/*
 * Hands out one shared FlyRoutes object, built on first use.
 */
#include "frontend/shell/fly_routes.h"

FlyRoutes& FlyRoutes::Get() {
  static FlyRoutes routes;
  return routes;
}
