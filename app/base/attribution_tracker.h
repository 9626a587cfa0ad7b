// AttributionTracker: sends any event name with a map of texts to the SDK bridge's event
// tracker. Fire and forget: nothing is queued or retried, and no failure reaches the caller;
// failures are logged as errors ("TrackRichEvent >>> ..." or "Track >>> ...").
//
// The bridge lives in a higher layer (services/sdk), so it hands its sender in when it starts
// (Osk::Client::Osk::Init); until then every event fails as "the SDK bridge is not initialised".
#pragma once

#include <functional>
#include <string>

#include <nlohmann/ordered_map.hpp>

class AttributionTracker {
 public:
  // Text keys to text values, in insertion order (the bridge's TrackParams).
  using Params = nlohmann::ordered_map<std::string, std::string>;
  // Throws what the bridge throws (an event it cannot encode, a bridge that has gone).
  using Sender = std::function<void(const std::string& eventName, const Params& dict)>;

  static void TrackRichEvent(const std::string& eventName, const Params& dict);
  // The event without parameters: the native side receives "{}".
  static void Track(const std::string& eventName);
  static void StartLevel(const std::string& eventName) { Track(eventName); }

  // Installs the bridge's sender (an empty one removes it); returns the one it replaces.
  static Sender SetSender(Sender sender);
};
