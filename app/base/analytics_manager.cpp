/*
 * Turns typed event parameters into texts and hands them to AttributionTracker. The SendEvent
 * overloads all end in the one that takes an optional map, where ToText converts each value and a
 * conversion error is caught and logged.
 */
#include "app/base/analytics_manager.h"

#include <cmath>
#include <exception>
#include <stdexcept>

#include <fmt/format.h>

#include "app/base/attribution_tracker.h"
#include "app/base/debug_log.h"

std::string AnalyticsValue::ToText() const {
  return std::visit(
      [](const auto& v) -> std::string {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::monostate>) {
          throw std::invalid_argument("a parameter has no value");
        } else if constexpr (std::is_same_v<V, std::string>) {
          return v;
        } else if constexpr (std::is_same_v<V, bool>) {
          return v ? "true" : "false";
        } else if constexpr (std::is_floating_point_v<V>) {
          // Floats keep their own type up to here, so 0.1f is written as "0.1" and not with the
          // extra digits it would show as a double.
          if (!std::isfinite(v)) {
            throw std::invalid_argument(fmt::format("a parameter value {} is not a finite number", v));
          }
          // The shortest text that reads back to the same number.
          return fmt::format("{}", v);
        } else {
          return fmt::format("{}", v);
        }
      },
      value_);
}

void AnalyticsManager::SendEvent(AnalyticsEvent event, float /*valueSum*/,
                                 const std::optional<AnalyticsParams>& parameters) {
  SendEvent(event, parameters);
}

void AnalyticsManager::SendEvent(AnalyticsEvent event,
                                 const std::optional<AnalyticsParams>& parameters) {
  // Only an absent map stops here; an empty one still sends the event.
  if (!parameters) return;
  try {
    AttributionTracker::Params texts;
    // All texts are ready before the tracker is called, so a value that throws cannot leave a
    // partial event behind.
    for (const auto& [key, value] : *parameters) texts[key] = value.ToText();
    AttributionTracker::TrackRichEvent(EnumText(event), texts);
  } catch (const std::exception& error) {
    DebugLog::LogError(error.what());
  }
}

void AnalyticsManager::SendEvent(AnalyticsEvent event, const std::string& key,
                                 const AnalyticsValue& value) {
  AnalyticsParams parameters;
  // ToText throws for an absent value, which would lose the whole event.
  parameters[key] = value.IsAbsent() ? AnalyticsValue(std::string()) : value;
  SendEvent(event, parameters);
}
