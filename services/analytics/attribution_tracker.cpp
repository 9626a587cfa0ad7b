/*
 * Fetches the bridge's tracker anew for each event and passes the name and texts on. Both public
 * methods share one sender but catch separately, so the log names the method called.
 */
#include "services/analytics/attribution_tracker.h"

#include <exception>
#include <stdexcept>

#include "app/base/debug_log.h"

namespace {

void Send(const std::string& eventName, const Osk::Client::TrackParams& dict) {
  Osk::Client::EventTracker* tracker = Osk::Client::Osk::EventTracker();
  // Thrown so that a missing bridge is logged the same way as an exception from Track.
  if (!tracker) throw std::logic_error("the SDK bridge is not initialised");
  tracker->Track(eventName, dict);
}

}  // namespace

void AttributionTracker::TrackRichEvent(const std::string& eventName,
                                        const Osk::Client::TrackParams& dict) {
  try {
    Send(eventName, dict);
  } catch (const std::exception& error) {
    DebugLog::LogError(std::string("TrackRichEvent >>> ") + error.what());
  }
}

void AttributionTracker::Track(const std::string& eventName) {
  try {
    Send(eventName, {});
  } catch (const std::exception& error) {
    DebugLog::LogError(std::string("Track >>> ") + error.what());
  }
}
