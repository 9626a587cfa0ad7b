/*
 * Writes the log line for a route found empty.
 */
#include "frontend/shell/route_call.h"

#include <string>

#include "app/base/debug_log.h"

void LogRouteNotWired(const char* what) { DebugLog::Log(std::string("shell: no route for ") + what); }
