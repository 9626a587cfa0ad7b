/*
 * Keeps a list of unlocked names in memory and writes it out after a change. Unlock and UnlockAll
 * both go through AddEntry, which refuses duplicates and touches memory only, so a whole batch
 * costs one write. Load appends to what is already held, so a second call would list the names
 * twice.
 */
#include "data/player/game_unlock_record.h"

#include <algorithm>

#include "app/base/common_utils.h"
#include "app/core/json_helper.h"
#include "data/player/player_hooks.h"
#include "data/player/prefs_store.h"
#include "data/player/unreadable_text.h"

bool GameUnlockRecord::IsUnlocked(std::string_view name) const {
  return std::find(unlockGames.begin(), unlockGames.end(), name) != unlockGames.end();
}

bool GameUnlockRecord::AddEntry(const std::string& name, UnlockGameType reason, bool needCallback) {
  if (IsUnlocked(name)) return false;
  unlockGames.push_back(name);
  // Trial sections are held as id texts, which name no game; IsGame keeps them away from the game
  // type parser and the missions.
  if (IsGame) {
    if (const auto& told = PlayerHooks::Get().onGameUnlocked) told(CommonUtils::ParseGameType(name));
  }
  if (needCallback && OnUnLockGames) OnUnLockGames(reason, name);
  return true;
}

bool GameUnlockRecord::Unlock(const std::string& name, UnlockGameType reason, bool needCallback) {
  if (!AddEntry(name, reason, needCallback)) return false;
  Save();
  return true;
}

void GameUnlockRecord::UnlockAll(const std::vector<std::string>& names, UnlockGameType reason) {
  for (const auto& name : names) AddEntry(name, reason, true);
  Save();
}

bool GameUnlockRecord::Remove(std::string_view name) {
  auto found = std::find(unlockGames.begin(), unlockGames.end(), name);
  if (found == unlockGames.end()) return false;
  unlockGames.erase(found);
  Save();
  return true;
}

void GameUnlockRecord::Save() const {
  // The record's own key goes before the owner; with neither set, the change stays in memory only.
  if (!pref_key.empty()) {
    PrefsStore::Set(pref_key, unlockGames);
  } else if (saveOwner) {
    saveOwner();
  }
}

void GameUnlockRecord::Load() {
  if (pref_key.empty()) return;
  std::string text = PrefsStore::Get<std::string>(pref_key);
  if (text.empty()) return;
  try {
    // When the parse yields no list, the names already held stay as they are.
    auto stored = JsonHelper::FromJson<std::vector<std::string>>(text);
    if (stored) unlockGames.insert(unlockGames.end(), stored->begin(), stored->end());
  } catch (const JsonError& error) {
    UnreadableText::Keep(pref_key, text, error.what());
  }
}
