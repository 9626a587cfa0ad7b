// AttributionTracker: sends any event name with a map of texts through the SDK bridge's event
// tracker. Fire and forget: nothing is queued or retried, and no failure reaches the caller;
// failures are logged as errors ("TrackRichEvent >>> ..." or "Track >>> ...").
#pragma once

#include <string>

#include "services/sdk/osk.h"

class AttributionTracker {
 public:
  static void TrackRichEvent(const std::string& eventName, const Osk::Client::TrackParams& dict);
  // The event without parameters: the native side receives "{}".
  static void Track(const std::string& eventName);
  static void StartLevel(const std::string& eventName) { Track(eventName); }
};
