/*
 * Keeps a per-game list of section counts in memory and writes the whole map back to its
 * preference key after a change. Construction fills the map from the stored text, and
 * SetEnteredLevel then only ever raises a section's count.
 */
#include "data/player/game_enter_level_data.h"

#include <string>
#include <utility>

#include "app/base/debug_log.h"
#include "app/core/json_helper.h"
#include "data/player/prefs_store.h"
#include "data/player/unreadable_text.h"

GameEnterLevelData::GameEnterLevelData() {
  std::string text = PrefsStore::Get<std::string>(PREFS_KEY);
  if (!text.empty()) {
    try {
      // Parsed apart from the shared cache: this record is changed in place.
      if (auto stored = JsonHelper::Deserialize<EnterLevels>(text)) {
        enterLevels = std::move(*stored);
        return;
      }
    } catch (const JsonError& error) {
      // The text has to be kept before the Save below, which overwrites the same key with the
      // empty map.
      UnreadableText::Keep(PREFS_KEY, text, error.what());
    }
  }
  Save();
}

bool GameEnterLevelData::Save() const { return PrefsStore::Set(PREFS_KEY, JsonHelper::ToJson(enterLevels)); }

bool GameEnterLevelData::SetEnteredLevel(GameType gameType, int sectionId, int levelCount) {
  std::vector<EnterLevelEntry>& list = enterLevels[gameType];
  EnterLevelEntry* found = nullptr;
  for (auto& entry : list) {
    if (entry.sectionId == sectionId) {
      found = &entry;
      break;
    }
  }
  if (found) {
    // With 5 stored, a call with 3 or 5 changes nothing and returns false, while 7 replaces it.
    if (found->levelCount >= levelCount) return false;
    found->levelCount = levelCount;
  } else {
    list.push_back({sectionId, levelCount});
  }
  Save();
  return true;
}

void GameEnterLevelData::SwapGameTypes(GameType g1, GameType g2) {
  auto first = enterLevels.find(g1);
  auto second = enterLevels.find(g2);
  if (first != enterLevels.end() || second != enterLevels.end()) {
    // Both lists are moved out before either is assigned, so neither overwrites the other. A game
    // without an entry counts as having an empty list.
    std::vector<EnterLevelEntry> list1 = first != enterLevels.end() ? std::move(first->second) : std::vector<EnterLevelEntry>{};
    std::vector<EnterLevelEntry> list2 = second != enterLevels.end() ? std::move(second->second) : std::vector<EnterLevelEntry>{};
    enterLevels[g1] = std::move(list2);
    enterLevels[g2] = std::move(list1);
  }
  Save();
}
