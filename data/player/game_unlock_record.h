// A list of unlocked names: games unlocked for good, games on trial, or sections on trial
// (section ids as decimal text). A record with a key of its own stores itself under it as a
// JSON list of texts; the record of games unlocked for good has no key and is stored inside
// the save text as {"unlocks": [...]}.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "app/core/enum_names.h"
#include "app/core/json_fields.h"

enum class UnlockGameType { levelup = 0, buy = 1, trial = 2 };

inline constexpr EnumEntry<UnlockGameType> kUnlockGameTypeEntries[] = {
    {UnlockGameType::levelup, "levelup"}, {UnlockGameType::buy, "buy"}, {UnlockGameType::trial, "trial"}};

constexpr EnumInfo<UnlockGameType> DescribeEnum(UnlockGameType) {
  return {"UnlockGameType", kUnlockGameTypeEntries, UnlockGameType::levelup};
}

class GameUnlockRecord {
 public:
  using UnlockHandler = std::function<void(UnlockGameType reason, const std::string& name)>;

  std::vector<std::string> unlockGames;
  // Raised for each name added with the callback asked for.
  UnlockHandler OnUnLockGames;

  GameUnlockRecord() = default;
  GameUnlockRecord(std::string prefKey, bool isGame) : pref_key(std::move(prefKey)), IsGame(isGame) {}

  bool IsUnlocked(std::string_view name) const;
  // Appends a name that is not yet there, tells the missions of a new game, raises the event
  // when asked; does not store.
  bool AddEntry(const std::string& name, UnlockGameType reason, bool needCallback);
  // AddEntry, then Save; false when the name was already there.
  bool Unlock(const std::string& name, UnlockGameType reason, bool needCallback);
  // AddEntry with the event for each new name in order, then one Save.
  void UnlockAll(const std::vector<std::string>& names, UnlockGameType reason);
  bool Remove(std::string_view name);
  // Stores the list under the record's own key; a record without one asks its owner to store
  // the text it is part of, so that no unlock waits for an unrelated later save.
  void Save() const;
  void SetOwnerSave(std::function<void()> ownerSave) { saveOwner = std::move(ownerSave); }
  // Appends the names stored under the record's own key (no duplicate check). An unreadable
  // stored list is kept under a backup key and ignored.
  void Load();

  const std::string& PrefKey() const { return pref_key; }
  bool IsGameRecord() const { return IsGame; }

  static constexpr auto JsonFields() {
    return std::tuple{JsonField("unlocks", &GameUnlockRecord::unlockGames)};
  }

 private:
  std::function<void()> saveOwner;
  std::string pref_key;
  bool IsGame = true;
};
