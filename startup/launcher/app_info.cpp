/*
 * Forwards each error message to the debug log, prefixed with its origin.
 */
#include "startup/launcher/app_info.h"

#include "app/base/debug_log.h"

void AppInfo::ReportError(const std::string& msg) { DebugLog::Log("AppInfo.ReportError: " + msg); }
