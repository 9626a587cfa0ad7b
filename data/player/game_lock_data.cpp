/*
 * Holds, per game, the ids of the sections still locked, and opens them as the player progresses.
 * updateLockState loads the stored list, adds a record for each content game that has none and
 * stores the result; IsLock and UnlockSection then work on that list in memory, so it has to run
 * before them. IsLock can itself open a section when asked to apply the progress rule, and
 * UnlockSection stores the list again.
 */
#include "data/player/game_lock_data.h"

#include <algorithm>

#include "app/audio/audio_manager.h"
#include "app/base/analytics_manager.h"
#include "app/base/common_utils.h"
#include "app/base/debug_log.h"
#include "app/core/json_helper.h"
#include "data/content/game_content_manager.h"
#include "data/player/game_data.h"
#include "data/player/player_hooks.h"
#include "data/player/prefs_store.h"
#include "data/player/unreadable_text.h"

GameType GameLockRecord::GameType() const { return CommonUtils::ParseGameType(_gameType); }

void JsonCodec<GameLockRecord>::Write(const GameLockRecord& value, JsonOut& out) {
  out = JsonOut::object();
  JsonCodec<std::string>::Write(value._gameType, out["_gameType"]);
  JsonCodec<std::vector<int>>::Write(value.lockSections, out["lockSections"]);
  // Derived from _gameType on writing; Read does not look at it, so the name text alone decides
  // the game.
  JsonCodec<::GameType>::Write(value.GameType(), out["GameType"]);
}

void JsonCodec<GameLockRecord>::Read(const JsonIn& in, GameLockRecord& value) {
  // Starting from an empty record means that a null or a missing member leaves defaults, not
  // values from an earlier read.
  value = GameLockRecord{};
  if (in.is_null()) return;
  if (!in.is_object()) throw JsonError(std::string("expected an object, found ") + in.type_name());
  if (const JsonIn* name = json_detail::FindMember(in, "_gameType")) {
    json_detail::ReadWithin("_gameType", *name, value._gameType);
  }
  if (const JsonIn* sections = json_detail::FindMember(in, "lockSections")) {
    json_detail::ReadWithin("lockSections", *sections, value.lockSections);
  }
}

std::vector<GameLockRecord> GameLockData::GetLockData() {
  std::string text = PrefsStore::Get<std::string>(PrefsStore::KEY_GAME_LOCK_DATA);
  if (text.empty()) return {};
  try {
    if (auto stored = JsonHelper::Deserialize<std::vector<GameLockRecord>>(text)) return *stored;
  } catch (const JsonError& error) {
    // One record that throws costs the whole list: the text is kept and the caller gets an empty
    // list.
    UnreadableText::Keep(PrefsStore::KEY_GAME_LOCK_DATA, text, error.what());
  }
  return {};
}

void GameLockData::SetLockData() const { PrefsStore::Set(PrefsStore::KEY_GAME_LOCK_DATA, _gameLockList); }

// The pointer leads into _gameLockList, so it must not be held across a call that adds to or
// replaces the list.
GameLockRecord* GameLockData::Find(::GameType gameType) {
  for (auto& record : _gameLockList) {
    if (record.GameType() == gameType) return &record;
  }
  return nullptr;
}

void GameLockData::updateLockState() {
  _gameLockList = GetLockData();
  for (const ResponseGameInfo* game : GameContentManager::Instance().GetGames()) {
    bool entered = GameData::GetEnterLevelData().HasGame(CommonUtils::ParseGameType(game->GameType));
    GameLockRecord record{game->GameType, {}};
    // A game already entered gets a record with no locked sections, so its sections stay open.
    if (!entered) {
      for (const auto& section : game->Sections) {
        // Each id goes in once, which lets UnlockSection open a section by erasing a single
        // element.
        if (section.NeedUnlock() && std::find(record.lockSections.begin(), record.lockSections.end(), section.Id) ==
                                        record.lockSections.end()) {
          record.lockSections.push_back(section.Id);
        }
      }
    }
    bool known = std::any_of(_gameLockList.begin(), _gameLockList.end(),
                             [&](const GameLockRecord& kept) { return kept._gameType == game->GameType; });
    // A game already listed keeps its stored record, so a section unlocked earlier is not locked
    // again from the content.
    if (!known) _gameLockList.push_back(std::move(record));
  }
  SetLockData();
}

// With unlockByLogic false this is a plain query. With true it may unlock the section, with sound,
// storage and an analytics event, before returning false; later calls find the id gone and stop
// early.
bool GameLockData::IsLock(::GameType gameType, int sectionId, bool unlockByLogic) {
  GameLockRecord* record = Find(gameType);
  if (!record || sectionId <= 0) return false;
  const auto& locked = record->lockSections;
  if (std::find(locked.begin(), locked.end(), sectionId) == locked.end()) return false;
  if (!unlockByLogic) return true;

  // The walk goes over the sections of the game asked about, whatever game is being played.
  const auto* sections = GameContentManager::Instance().GetSections(gameType);
  if (!sections) return true;
  const ResponseSection* stop = nullptr;
  for (const auto& section : *sections) {
    // Finds the first section that is not finished. If section 1 has 10 of 10 levels done and
    // section 2 has 4 of 10, the walk stops at 2: a locked 2 opens now, a locked 3 stays locked.
    // An extend section always stops the walk and is never opened here.
    if (!section.IsExtend() && GameData::GetCompletedLevelCount(gameType, section.Id) >= section.Count) continue;
    stop = &section;
    break;
  }
  if (!stop || stop->Id != sectionId || stop->IsExtend()) return true;

  UnlockSection(gameType, sectionId);
  // The section is now open for good, so its temporary unlock is dropped.
  GameData::GetTempUnlockSections().Remove(std::to_string(sectionId));
  AnalyticsManager::SendEvent(AnalyticsEvent::unlock_section,
                              AnalyticsParams{{"from", gameType},
                                              {"section", stop->GetEnglishName()},
                                              {"method", "sectionclear"}});
  return false;
}

// The sound plays and the list is stored even when the game has no record or the id was not
// locked.
void GameLockData::UnlockSection(::GameType gameType, int sectionId) {
  AudioManager::PlayOneShot(AudioId::unlock_section);
  if (GameLockRecord* record = Find(gameType)) {
    auto found = std::find(record->lockSections.begin(), record->lockSections.end(), sectionId);
    if (found != record->lockSections.end()) record->lockSections.erase(found);
  }
  SetLockData();
}
