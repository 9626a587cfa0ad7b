/*
 * Passes events to a replaceable sender function. Both tracking calls go through Send and turn any
 * std::exception into a log line.
 */
#include "app/base/attribution_tracker.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "app/base/debug_log.h"

namespace {

// A local static is built on first use, so a sender can be installed even during static
// initialisation of another source file.
AttributionTracker::Sender& SenderSlot() {
  static AttributionTracker::Sender sender;
  return sender;
}

void Send(const std::string& eventName, const AttributionTracker::Params& dict) {
  const AttributionTracker::Sender& sender = SenderSlot();
  // Thrown rather than logged here, so that the caller's catch adds its own prefix.
  if (!sender) throw std::logic_error("the SDK bridge is not initialised");
  sender(eventName, dict);
}

}  // namespace

AttributionTracker::Sender AttributionTracker::SetSender(Sender sender) {
  return std::exchange(SenderSlot(), std::move(sender));
}

void AttributionTracker::TrackRichEvent(const std::string& eventName, const Params& dict) {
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
