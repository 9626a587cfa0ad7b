// The application info: whether this is a test build, and the error report that other parts
// call after serious errors (unreadable save data, a failed level completion).
#pragma once

#include <string>

#include "app/base/singleton.h"

class AppInfo : public Singleton<AppInfo> {
 public:
  bool isTest = true;

  void Init(bool test) { isTest = test; }

  // The report goes nowhere beyond the log: this build has no crash or error service.
  static void ReportError(const std::string& msg);
};
