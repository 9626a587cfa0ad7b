/*
 * Probes backup names in order until one is free or already holds the same text; with X_UNREADABLE
 * taken by another text, key X goes to X_UNREADABLE_2.
 */
#include "data/player/unreadable_text.h"

#include <fmt/format.h>

#include "app/base/debug_log.h"
#include "engine/io/preferences.h"

std::string UnreadableText::Keep(std::string_view key, std::string_view text, std::string_view reason) {
  engine::Preferences& prefs = engine::Preferences::Default();
  for (int n = 1;; ++n) {
    std::string backup = n == 1 ? fmt::format("{}_UNREADABLE", key) : fmt::format("{}_UNREADABLE_{}", key, n);
    if (prefs.HasKey(backup)) {
      // Comparing the text keeps repeated failures on one record from filling a new key each time.
      if (prefs.GetText(backup) == text) return backup;
      continue;
    }
    if (!prefs.SetText(backup, text)) {
      DebugLog::LogError(fmt::format("{}: unreadable text could not be kept ({})", key, reason));
      return {};
    }
    DebugLog::LogError(fmt::format("{}: unreadable text kept under {} ({})", key, backup, reason));
    return backup;
  }
}
