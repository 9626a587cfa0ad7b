/*
 * Keeps a duplicate-free list of names in one stored preference. Each operation reads the whole
 * list, changes its own copy and writes that back, so nothing is cached between calls. Names are
 * checked against the catalogue when a game is looked for, not when it is added.
 */
#include "frontend/dialogs/pending_show_queue.h"

#include <algorithm>

#include "app/base/common_utils.h"
#include "app/base/debug_log.h"
#include "app/core/enum_names.h"
#include "app/core/json_helper.h"
#include "data/content/game_content_manager.h"
#include "data/player/prefs_store.h"
#include "data/player/unreadable_text.h"

std::vector<std::string> PendingShowQueue::UnlockGame() {
  const std::string text = PrefsStore::Get<std::string>(keyUnlockGame);
  if (text.empty()) return {};
  try {
    // A result that holds no list falls through to the empty return below, as does text that
    // throws.
    if (auto stored = JsonHelper::Deserialize<std::vector<std::string>>(text)) return *stored;
  } catch (const JsonError& error) {
    // Kept aside before the next write replaces it.
    UnreadableText::Keep(keyUnlockGame, text, error.what());
  }
  return {};
}

void PendingShowQueue::Store(const std::vector<std::string>& names) {
  if (!PrefsStore::Set(keyUnlockGame, names)) {
    DebugLog::LogError("PendingShowQueue: the unlocked-game queue could not be stored");
  }
}

void PendingShowQueue::AddUnlockedGame(const std::string& name) {
  std::vector<std::string> names = UnlockGame();
  if (std::find(names.begin(), names.end(), name) != names.end()) return;
  names.push_back(name);
  Store(names);
}

bool PendingShowQueue::NamesCatalogueGame(const std::string& name) {
  const GameType type = CommonUtils::ParseGameType(name);
  return type != GameType::UNKNOW && GameContentManager::Instance().GetGameInfo(type) != nullptr;
}

bool PendingShowQueue::HasUnlockedGame() {
  const std::vector<std::string> names = UnlockGame();
  return std::any_of(names.rbegin(), names.rend(), NamesCatalogueGame);
}

std::string PendingShowQueue::PopUnlockedGame() {
  std::vector<std::string> names = UnlockGame();
  auto first = std::find_if(names.begin(), names.end(), NamesCatalogueGame);
  if (first == names.end()) return "";
  // Copied before the erase, which invalidates `first`.
  std::string name = *first;
  names.erase(first);
  Store(names);
  return name;
}

std::string PendingShowQueue::TakeUnlockedGame(GameType gameType) {
  std::string name(EnumName(gameType));
  // The gate passes when some catalogue game waits, not necessarily this one; the search below
  // decides that. With only unrecognised names stored, the call returns here and writes nothing.
  if (!HasUnlockedGame()) return name;
  std::vector<std::string> names = UnlockGame();
  auto it = std::find(names.begin(), names.end(), name);
  if (it != names.end()) {
    names.erase(it);
    Store(names);
  }
  return name;
}
