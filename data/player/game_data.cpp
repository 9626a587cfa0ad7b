/*
 * Keeps the player's record as one JSON text in PrefsStore and applies the rules that change it:
 * level progress, unlocks, rewards, hint prices and the daily video quota. Instance() loads the
 * record on first use; Initialize must follow, since it brings in the remote settings for starting
 * coins, the level cap and level unlocks. Progress changes raise the record's own change handlers
 * and player changes raise theirs, and both end in Save, which writes the whole record again. Play
 * positions, guide flags and video counts have PrefsStore keys of their own and are stored at
 * once, outside the record.
 */
#include "data/player/game_data.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

#include "app/base/analytics_manager.h"
#include "app/base/common_utils.h"
#include "app/base/debug_log.h"
#include "app/core/json_helper.h"
#include "app/base/ui_event_center.h"
#include "app/views/context_manager.h"
#include "app/views/scene_manager.h"
#include "data/content/game_content_manager.h"
#include "data/content/level_loader.h"
#include "data/content/level_manager.h"
#include "data/player/player_hooks.h"
#include "data/player/prefs_store.h"
#include "data/player/unreadable_text.h"
#include "engine/base/checked_math.h"
#include "engine/time/wall_clock.h"

namespace {

// Reads one listed member of `in` into `record`. A member the text lacks is left as it is; one
// that does not fit its type keeps the value it had, its error (with the path from `within`)
// is noted in `unreadable`, and the answer is false.
template <class R, class M>
bool ReadMemberOrKeep(const JsonIn& in, const JsonFieldSpec<R, M>& field, R& record, std::string_view within,
                      std::vector<std::string>& unreadable) {
  if (!field.stored) return true;
  const JsonIn* member = json_detail::FindMember(in, field.name);
  if (!member) return true;
  // The value is read into a copy and moved in only after success, so an exception midway cannot
  // leave the member partly assigned.
  M read = record.*(field.member);
  try {
    json_detail::ReadWithin(field.name, *member, read);
  } catch (const JsonError& error) {
    unreadable.push_back(within.empty() ? error.what() : error.Within(within).what());
    return false;
  }
  record.*(field.member) = std::move(read);
  return true;
}

// The record whose stored coins could not be read, until Initialize gives it the starting
// coins of the settings. Every read of a record starts by clearing its own mark.
const GameData* recordWithUnreadableCoins = nullptr;

}  // namespace

template <class M>
void JsonCodec<GameData>::WriteField(const GameData& value, const JsonFieldSpec<GameData, M>& field, JsonOut& out) {
  JsonCodec<M>::Write(value.*(field.member), out[std::string(field.name)]);
}

template <class M>
void JsonCodec<GameData>::ReadField(const JsonIn& in, const JsonFieldSpec<GameData, M>& field, GameData& value) {
  if constexpr (!std::is_same_v<M, PlayerInfo>) {
    ReadMemberOrKeep(in, field, value, {}, value.unreadableMembers);
  } else {
    // The player record field by field in the same way: a field that cannot be read takes its
    // default (level 0, experience 0, the starting coins), the others keep what was stored.
    const JsonIn* member = json_detail::FindMember(in, field.name);
    // A missing player object is not an error: nothing is noted as unreadable and the coins are
    // not marked for replacement.
    if (!member) return;
    PlayerInfo& player = value.*(field.member);
    if (!member->is_object()) {
      value.unreadableMembers.push_back(
          JsonError(std::string("expected an object, found ") + member->type_name(), std::string(field.name)).what());
      player.SetValues(0, 0, 0);
      // The 0 coins set above are only a placeholder. The starting coins are not known while the
      // text is being read, so the mark tells Initialize to put them in later.
      recordWithUnreadableCoins = &value;
      return;
    }
    auto readField = [&](const auto& playerField) {
      if (!ReadMemberOrKeep(*member, playerField, player, field.name, value.unreadableMembers) &&
          playerField.name == "Coin") {
        recordWithUnreadableCoins = &value;
      }
    };
    std::apply([&](const auto&... playerField) { (readField(playerField), ...); }, PlayerInfo::JsonFields());
    // The fields were read one by one here, so the player's after-read hook is called here too,
    // once all of them are in place.
    player.OnDeserialized();
  }
}

void JsonCodec<GameData>::Write(const GameData& value, JsonOut& out) {
  out = JsonOut::object();
  std::apply([&](const auto&... field) { (WriteField(value, field, out), ...); }, GameData::JsonFields());
}

// Null leaves the record as it is and skips the after-read hook; any other value that is not an
// object throws, which sends Load to a fresh record.
void JsonCodec<GameData>::Read(const JsonIn& in, GameData& value) {
  value.unreadableMembers.clear();
  // The mark is a bare address that is compared but not followed, so it may outlive its record.
  // Clearing it first keeps a new record that lands on the same address from inheriting it.
  if (recordWithUnreadableCoins == &value) recordWithUnreadableCoins = nullptr;
  if (in.is_null()) return;
  if (!in.is_object()) throw JsonError(std::string("expected an object, found ") + in.type_name());
  std::apply([&](const auto&... field) { (ReadField(in, field, value), ...); }, GameData::JsonFields());
  value.OnDeserialized();
}

namespace {

// The game's enum text is part of the key, so changing that text would leave the values stored
// under the old key unread.
std::string GameKey(std::string_view prefix, GameType gameType) {
  return std::string(prefix) + EnumText(gameType);
}

std::string NumberKey(std::string_view prefix, int number) { return std::string(prefix) + std::to_string(number); }

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

void ReportAndLog(const std::string& message) {
  DebugLog::LogError(message);
  player_hooks::ReportError(message);
}

// A stored date, or the zero date when nothing readable is stored.
engine::DateTime ReadDate(std::string_view key) {
  try {
    return PrefsStore::Get<engine::DateTime>(key);
  } catch (const JsonError& error) {
    DebugLog::LogError(fmt::format("{}: {}", key, error.what()));
    return engine::DateTime();
  }
}

// A count stored under a key of its own (seconds played, videos watched), held to 0 and up: a
// negative one is logged and read as 0 (the stored value stays until the next write).
int ReadCount(std::string_view key) {
  const int stored = PrefsStore::Get<int>(key);
  if (stored >= 0) return stored;
  DebugLog::LogError(fmt::format("stored {} {} out of range, 0 used", key, stored));
  return 0;
}

// Whole local days since 1970-01-01.
int LocalDayNumber() {
  // Integer division drops the time of day, so the number steps up at midnight: 36 hours after the
  // epoch gives 1, 48 hours give 2.
  return static_cast<int>((engine::WallClock::Ticks() - engine::DateTime::UnixEpochTicks) / engine::TimeSpan::TicksPerDay);
}

}  // namespace

// ---- The record -------------------------------------------------------------------------

GameData::GameData() {
  // Assigned here so that it stays attached when the stored text fills the record.
  mPlayerData.OnLevelUp = [](int preLevel, int level) { GameData::HandlePlayerLevelUp(preLevel, level); };
  // Only the record of the run stores itself; a record still being read is not it yet.
  mGameUnlockData.SetOwnerSave([this] {
    // Without this check a change during reading would call Save while Slot is still empty, and
    // Instance would start a second Load inside the running one.
    if (Slot().get() == this) Save();
  });
}

void GameData::OnDeserialized() {
  mPlayerData.OnLevelUp = [](int preLevel, int level) { GameData::HandlePlayerLevelUp(preLevel, level); };
  // RecordNewPlayerReward goes back as many days as this count to find the first day; a count of
  // -3 would put that day three days ahead.
  if (mNewPlayerRewardsTimes < 0) {
    DebugLog::LogError(fmt::format("stored newPlayerRewardsTimes {} out of range, 0 used", mNewPlayerRewardsTimes));
    mNewPlayerRewardsTimes = 0;
  }
}

std::shared_ptr<GameData>& GameData::Slot() {
  static std::shared_ptr<GameData> instance;
  return instance;
}

// Load may already have filled Slot through Fresh; the assignment then stores the same record
// again.
GameData& GameData::Instance() {
  if (!Slot()) Slot() = Load();
  return *Slot();
}

// Drops the record without saving it, and the next Instance() reads the stored text anew.
// References taken from Instance() earlier must not be used after this.
void GameData::Unload() { Slot().reset(); }

std::shared_ptr<GameData> GameData::Fresh() {
  auto record = std::make_shared<GameData>();
  record->NewPlayer = true;
  // Slot has to be filled before Save, because Save writes Instance(). With an empty Slot,
  // Instance would call Load, which would find the same missing or bad text and return to Fresh
  // without end.
  Slot() = record;
  Save();
  return record;
}

// Text that cannot be parsed or that holds null is set aside through UnreadableText before Fresh
// writes over its key. When only some members are bad, the record stays in use, but its text is
// set aside as well, since the next Save would lose the bad values for good.
std::shared_ptr<GameData> GameData::Load() {
  std::string text = PrefsStore::Get<std::string>(PrefsStore::KEY_GAMEDATA);
  if (text.empty()) return Fresh();
  std::shared_ptr<GameData> record;
  try {
    // Parsed apart from the shared cache: the record is changed in place for the whole run.
    record = JsonHelper::Deserialize<GameData>(text);
  } catch (const std::exception& error) {
    DebugLog::LogError(std::string("解析进度缓存数据失败！！！！") + error.what());
    UnreadableText::Keep(PrefsStore::KEY_GAMEDATA, text, error.what());
    return Fresh();
  }
  if (!record) {
    ReportAndLog("///GameData reload过程，有可能数据格式不对,升级？" + text);
    UnreadableText::Keep(PrefsStore::KEY_GAMEDATA, text, "the stored record is null");
    return Fresh();
  }
  if (!record->unreadableMembers.empty()) {
    std::string reasons = CommonUtils::Join(record->unreadableMembers, "; ");
    DebugLog::LogError("GameData reload kept the defaults of unreadable members: " + reasons);
    UnreadableText::Keep(PrefsStore::KEY_GAMEDATA, text, reasons);
  }
  std::string problem;
  if (!record->mGameLevelData) {
    problem = "///GameData reload gameLevelData failured 1 " + text;
    // Every progress operation needs the store; an empty one keeps the rest of the record.
    record->mGameLevelData = std::make_shared<LevelProgressStore>();
  } else if ((record->mPlayerData.GetExp() > 0 || record->mPlayerData.GetLevel() > 0) &&
             record->mGameLevelData->GetTotalCompletedLevels() <= 0) {
    // Experience or a level without one completed level is reported but not repaired: a player at
    // level 3 with 0 completed levels keeps level 3. A record with level 0 and experience 0 passes
    // without a report.
    problem = "///GameData reload gameLevelData failured 2 " + text;
  }
  // Initialize gives the starting coins to a record whose flag is true, so clearing it here
  // protects the stored coins of a returning player.
  record->NewPlayer = false;
  if (!problem.empty()) ReportAndLog(problem);
  return record;
}

// Writes the record held by Slot as a whole, whichever member changed, and loads it first when
// Slot is empty. The answer is that of the PrefsStore write.
bool GameData::Save() { return PrefsStore::Set(PrefsStore::KEY_GAMEDATA, JsonHelper::ToJson(Instance())); }

// An exception ends the setup inside the try block early, but the record is still saved and the
// change handler still attached, so the game goes on with what was set up so far.
void GameData::Initialize(std::shared_ptr<ServerData> serverData) {
  GameData& data = Instance();
  try {
    data.mServerData = serverData;
    PlayerSettings::Use(serverData);
    // An id of 0 means that no handler was added yet. Without the test, a second Initialize would
    // add another one and each player change would save twice.
    if (data.playerHandlerId == 0) {
      data.playerHandlerId =
          data.mPlayerData.AddValueChangedHandler([](PlayerInfo& player) { HandlePlayerDataChanged(player); });
    }
    data.mGameUnlockData.OnUnLockGames = [](UnlockGameType reason, const std::string& name) {
      HandleGameUnlocked(reason, name);
    };
    // Thrown only after the handlers are attached, so a run without settings still saves player
    // changes and handles unlocks. What it skips is the coins, the level cap, the unlocks by level
    // and the loading of the temporary unlocks.
    if (!serverData) throw std::invalid_argument("no remote settings");
    const int startingCoins = serverData->global ? serverData->global->initialCoin : 0;
    if (data.NewPlayer) {
      data.mPlayerData.SetValues(0, 0, startingCoins);
    } else if (recordWithUnreadableCoins == &data) {
      DebugLog::LogError(fmt::format("stored Coin unreadable, the starting {} coins used", startingCoins));
      data.mPlayerData.SetValues(data.mPlayerData.GetLevel(), data.mPlayerData.GetExp(), startingCoins);
    }
    if (recordWithUnreadableCoins == &data) recordWithUnreadableCoins = nullptr;
    // Without a player-level section there is no table to take the cap from, so the built-in
    // default is used.
    data.mPlayerData.SetMaxLevel(serverData->userLevel ? serverData->userLevel->GetMaxLevel()
                                                       : PlayerInfo::kDefaultMaxLevel);
    // Level-up events cover only levels reached from now on. This loop catches up on the rest: if
    // new settings lower a game from level 10 to 8, a player already at 9 will not pass 8 again
    // and gets the game here.
    for (const auto& name : GamesUnlockedAt(serverData.get(), data.mPlayerData.GetLevel())) {
      data.mGameUnlockData.Unlock(name, UnlockGameType::levelup, false);
    }
    data.mTempUnlockData.Load();
    data.mTempUnlockSectionData.Load();
  } catch (const std::exception& error) {
    DebugLog::LogError(std::string("GameData Initialize:") + error.what());
  }
  Save();
  if (!data.changeHandlerAttached) {
    data.changeHandlerAttached = true;
    data.AddGameDataChangedHandler([](GameData& changed) { HandleGameDataChanged(changed); });
  }
}

int GameData::AddGameDataChangedHandler(ChangedHandler handler) {
  int id = nextHandlerId++;
  onGameDataChanged.emplace_back(id, std::move(handler));
  return id;
}

void GameData::RemoveGameDataChangedHandler(int id) {
  std::erase_if(onGameDataChanged, [id](const auto& entry) { return entry.first == id; });
}

void GameData::RaiseGameDataChanged() {
  // Runs over a copy, so a handler may add or remove handlers without breaking the loop. One that
  // is removed midway is still called in this round, and one that is added waits for the next.
  auto handlers = onGameDataChanged;
  for (auto& [id, handler] : handlers) {
    if (handler) handler(*this);
  }
}

void GameData::HandlePlayerDataChanged(PlayerInfo&) { Save(); }

void GameData::HandleGameDataChanged(GameData&) { Save(); }

// Loaded on first use and held by the record, so Unload lets go of it too and the next call loads
// it again.
PlayerActiveData& GameData::GetActiveData() {
  GameData& data = Instance();
  if (!data._playerActiveData) data._playerActiveData = PlayerActiveData::Load();
  return *data._playerActiveData;
}

// ---- Level progress and play position ---------------------------------------------------

bool GameData::SetLevelCompleted(GameType gameType, int sectionId, int levelId) {
  GameData& data = Instance();
  std::string game = EnumText(gameType);
  DebugLog::Log(fmt::format("SetLevelCompleted :{}-{}-{}", game, sectionId, levelId));
  bool result = false;
  try {
    result = data.mGameLevelData->SetLevelCompleted(gameType, sectionId, levelId);
    // Only a true answer from the store counts toward today's levels and pays experience.
    if (result) {
      GetActiveData().AddLevelCompletedToday();
      int exp = 0;
      const ServerData* settings = PlayerSettings::Current();
      // The difficulty comes from the section that is current in LevelManager, not from sectionId,
      // so the completed level's section must still be current at this call. Without settings or a
      // current section the experience is 0.
      const ResponseSection* section = LevelManager::GetCurrentSection();
      if (settings && settings->gameExperience && section) exp = settings->gameExperience->GetExp(section->difficulty);
      data.mPlayerData.AddExp(exp, XpChangeType::level_complete);
    }
  } catch (const std::exception& error) {
    ReportAndLog(fmt::format("SetLevelCompleted failured:{}-{}-{}-{}", game, sectionId, levelId, error.what()));
  }
  DebugLog::Log(fmt::format("SetLevelCompleted :{}-{}-{}-{}", game, sectionId, levelId, TrueFalse(result)));
  // Stands outside the try block: if the daily count or the experience throws after the store took
  // the level, result is still true and the progress is still saved through the change handler.
  if (result) data.RaiseGameDataChanged();
  return result;
}

bool GameData::SetLastLevel(GameType gameType, int sectionId, int levelId) {
  GameData& data = Instance();
  std::string game = EnumText(gameType);
  DebugLog::Log(fmt::format("SetLastLevel :{}-{}-{}", game, sectionId, levelId));
  bool result = false;
  try {
    result = data.mGameLevelData->SetLastLevel(gameType, sectionId, levelId);
  } catch (const std::exception& error) {
    ReportAndLog(fmt::format("SetLastLevel failured:{}-{}-{}-{}", game, sectionId, levelId, error.what()));
  }
  DebugLog::Log(fmt::format("SetLastLevel :{}-{}-{}-{}", game, sectionId, levelId, TrueFalse(result)));
  if (result) data.RaiseGameDataChanged();
  return result;
}

int GameData::GetCompletedLevelCount(GameType gameType, int sectionId) {
  return Instance().mGameLevelData->GetCompletedCount(gameType, sectionId);
}

int GameData::GetLastLevel(GameType gameType, int sectionId) {
  return Instance().mGameLevelData->GetLastLevel(gameType, sectionId);
}

int GameData::GetTotalCompletedLevels() { return Instance().mGameLevelData->GetTotalCompletedLevels(); }

namespace {

// Calls `visit` with every stored section of the game that the catalogue still knows.
template <class Visit>
void ForKnownSections(const LevelProgressStore& store, GameType gameType, Visit visit) {
  for (const auto& game : store.mLevelProgress) {
    if (game.eGameType != gameType) continue;
    for (const auto& progress : game.gameSections) {
      if (const ResponseSection* section = GameContentManager::Instance().GetSection(gameType, progress.Id)) {
        visit(progress, *section);
      }
    }
  }
}

}  // namespace

// Sections that the catalogue no longer knows are left out, so the sum over all games can be
// smaller than GetTotalCompletedLevels, which asks the store directly.
int GameData::GetGameCompletedLevels(GameType gameType) {
  int total = 0;
  ForKnownSections(*Instance().mGameLevelData, gameType,
                   [&](const SectionProgressData& progress, const ResponseSection&) {
                     total = engine::SaturatingAdd(total, progress.GetCompletedCount());
                   });
  return total;
}

int GameData::CountCompletedSections(GameType gameType) {
  int count = 0;
  ForKnownSections(*Instance().mGameLevelData, gameType, [&](const SectionProgressData& progress, const ResponseSection& section) {
    // The count must match exactly: with a Count of 30, a section with 29 completed levels is not
    // counted. Extend sections are left to CountCompletedExtendSections, so no section is counted
    // by both.
    if (!section.IsExtend() && progress.GetCompletedCount() == section.Count) ++count;
  });
  return count;
}

int GameData::CountCompletedExtendSections(GameType gameType) {
  int count = 0;
  ForKnownSections(*Instance().mGameLevelData, gameType, [&](const SectionProgressData& progress, const ResponseSection& section) {
    if (section.IsExtend() && progress.GetCompletedCount() == section.Count) ++count;
  });
  return count;
}

// A game without a completed level needs the guide whatever its loader says. After that only the
// loader can ask for it, and a game without a loader does not.
bool GameData::NeedsGuide(GameType gameType) {
  if (GetGameCompletedLevels(gameType) <= 0) return true;
  ILevelLoader* loader = LevelManager::FindLoader(gameType);
  return loader != nullptr && loader->NeedsGuide();
}

void GameData::SetLastPlayGame(GameType gameType) {
  GameData& data = Instance();
  // An unchanged value returns before the event, which would otherwise write the whole record
  // again for nothing.
  if (data.mLastPaly == gameType) return;
  data.mLastPaly = gameType;
  data.RaiseGameDataChanged();
}

GameType GameData::GetLastPlayGame() { return Instance().mLastPaly; }

void GameData::SetLastRealPlayGame(GameType gameType) {
  GameData& data = Instance();
  if (data.mLastRealPlay == gameType) return;
  data.mLastRealPlay = gameType;
  data.RaiseGameDataChanged();
}

GameType GameData::GetLastRealPlayGame() { return Instance().mLastRealPlay; }

// Stored under one key per game instead of in the record, so it needs neither Save nor a change
// event and stays when Fresh replaces the record.
void GameData::SetLastPlaySection(GameType gameType, int sectionId) {
  PrefsStore::Set(GameKey(PrefsStore::KEY_LAST_PLAY_SECTION, gameType), sectionId);
}

// The default of -1 tells "nothing stored" apart from a stored section 0.
int GameData::GetLastPlaySection(GameType gameType) {
  return PrefsStore::GetOrDefault<int>(GameKey(PrefsStore::KEY_LAST_PLAY_SECTION, gameType), -1);
}

void GameData::SetLastPlayLevel(GameType gameType, int level) {
  PrefsStore::Set(GameKey(PrefsStore::KEY_LAST_PLAY_LEVEL, gameType), level);
}

int GameData::GetLastPlayLevel(GameType gameType) {
  return PrefsStore::GetOrDefault<int>(GameKey(PrefsStore::KEY_LAST_PLAY_LEVEL, gameType), -1);
}

bool GameData::IsNewGameShown(GameType gameType) {
  return PrefsStore::Get<int>(GameKey(PrefsStore::KEY_NEW_GAME_SHOWN, gameType)) != 0;
}

void GameData::SetNewGameShown(GameType gameType) {
  PrefsStore::Set(GameKey(PrefsStore::KEY_NEW_GAME_SHOWN, gameType), 1);
}

int GameData::GetDotLineGuideLevel(int mode) {
  return PrefsStore::GetOrDefault<int>(NumberKey(PrefsStore::KEY_DOTLINE_GUIDE_LEVEL_MODE, mode), -1);
}

void GameData::SetDotLineGuideLevel(int mode, int level) {
  PrefsStore::Set(NumberKey(PrefsStore::KEY_DOTLINE_GUIDE_LEVEL_MODE, mode), level);
}

bool GameData::IsDotLineGuideDone(int levelIndex) {
  return PrefsStore::Get<int>(NumberKey(PrefsStore::KEY_DOTLINE_GUIDE_LEVEL_DONE, levelIndex)) != 0;
}

void GameData::SetDotLineGuideDone(int levelIndex) {
  PrefsStore::Set(NumberKey(PrefsStore::KEY_DOTLINE_GUIDE_LEVEL_DONE, levelIndex), 1);
}

bool GameData::IsNumberGuideLevelDone(int level) {
  return PrefsStore::Get<int>(NumberKey(PrefsStore::KEY_NUMBER_GUIDE_LEVEL, level)) != 0;
}

void GameData::SetNumberGuideLevelDone(int level) {
  PrefsStore::Set(NumberKey(PrefsStore::KEY_NUMBER_GUIDE_LEVEL, level), 1);
}

void GameData::SwapGameProgress(GameType g1, GameType g2) {
  GameData& data = Instance();
  data.mGameLevelData->SwapGameTypes(g1, g2);
  data.mGameEnterLevelData.SwapGameTypes(g1, g2);
  if (data.mLastPaly == g2) SetLastPlayGame(g1);
  // Only SetLastPlayGame raises the change event here, and it runs only when g2 was played last.
  // This call stores the swap in the other cases.
  Save();
}

// ---- Unlocks ----------------------------------------------------------------------------

std::vector<std::string> GameData::GamesUnlockedAt(const ServerData* settings, int level) {
  // The settings section has already left out entries that are no game of the catalogue or
  // whose level or price is not a number.
  if (!settings || !settings->gameUnlock) return {};
  return settings->gameUnlock->GetGamesUnlockedAt(level);
}

void GameData::HandlePlayerLevelUp(int, int level) {
  GameData& data = Instance();
  // The previous level is not needed, because the list holds the games of all levels up to the new
  // one: a rise from 3 to 6 also brings those set at 4 and 5.
  data.mGameUnlockData.UnlockAll(GamesUnlockedAt(PlayerSettings::Current(), level), UnlockGameType::levelup);
}

void GameData::QueueUnlockedGame(const std::string& name) {
  // A queue hook, when set, takes over completely and the stored list is not touched.
  if (const auto& queue = PlayerHooks::Get().queueUnlockedGame) {
    queue(name);
    return;
  }
  std::vector<std::string> names;
  std::string text = PrefsStore::Get<std::string>(KEY_UNLOCK_GAME_QUEUE);
  if (!text.empty()) {
    try {
      if (auto stored = JsonHelper::Deserialize<std::vector<std::string>>(text)) names = *stored;
    } catch (const JsonError& error) {
      // The bad text is set aside and names stays empty, so the write below starts a new list with
      // this game alone.
      UnreadableText::Keep(KEY_UNLOCK_GAME_QUEUE, text, error.what());
    }
  }
  // A game that is already waiting keeps its place and is not announced twice.
  if (std::find(names.begin(), names.end(), name) != names.end()) return;
  names.push_back(name);
  PrefsStore::Set(KEY_UNLOCK_GAME_QUEUE, names);
}

void GameData::HandleGameUnlocked(UnlockGameType reason, const std::string& name) {
  GameData& data = Instance();
  DebugLog::LogError("解锁新游戏:" + EnumText(reason) + "  " + name);
  // Saved before the temporary unlock is removed, so a stop between the two steps cannot leave the
  // player with neither unlock.
  Save();
  if (data.mTempUnlockData.IsUnlocked(name)) {
    data.mTempUnlockData.Remove(name);
    DebugLog::LogError("删除临时解锁游戏:" + name);
  }
  // The home view turns the event into the new-game view at once; anywhere else the game
  // waits for the home view to come back.
  const BaseContext* top = ContextManager::Instance().PeekContext();
  // Views are told apart by the address of their UIType, not by its content. With no view on top
  // the pointer is null, matches neither view, and the game goes to the queue.
  const UIType* topType = top ? &top->ViewType() : nullptr;
  const bool announceHere = topType == &UIType::HomeView || topType == &UIType::UnLockGameView;
  if (SceneManager::IsGame() || !announceHere) {
    QueueUnlockedGame(name);
  } else {
    UIEventParams params;
    params.str_gameType = name;
    params.gameType = CommonUtils::ParseGameType(name);
    UIEventCenter::Instance().SendEventWithParams(UIEventType::Data_UnLockNewGame, params);
  }
  AnalyticsManager::SendEvent(AnalyticsEvent::unlock_game, AnalyticsParams{{"from", name}, {"method", reason}});
}

// ---- Rewards, hint prices, periods and counters -----------------------------------------

bool GameData::GiveReward(const std::string& text, CoinChangeType coinChangeType, XpChangeType xpChangeType,
                          bool needEvent, float eventDelay, const RewardCallback& successCallback, bool isDouble) {
  std::string kind;
  int amount = -1;
  if (!CommonUtils::ParseReward(text, kind, amount)) return false;
  // Coins, experience and one more spin are paid by their amount: a text without one grants
  // nothing (it would read as -1 and take a coin away).
  if (amount < 0 && (kind == "coin" || kind == "xp" || kind == "oneMore")) {
    DebugLog::LogError("Reward without an amount:" + text);
    return false;
  }
  PlayerInfo& player = GetPlayerData();
  if (kind == "coin") {
    // For "coin10" this pays 10 coins, or 20 with isDouble.
    player.AddCoin(isDouble ? amount * 2 : amount, coinChangeType, needEvent, eventDelay);
  } else if (kind == "xp") {
    player.AddExp(isDouble ? amount * 2 : amount, xpChangeType);
  } else if (kind == "halfOff") {
    // The amount in the text plays no part: the half price runs 600 seconds (10 minutes), or 1200
    // when doubled.
    ExtendHalfOff(isDouble ? 1200 : 600);
  } else if (kind == "oneMore") {
    // Paid as coins like the "coin" kind, but isDouble has no effect here.
    player.AddCoin(amount, coinChangeType, needEvent, eventDelay);
  } else {
    DebugLog::LogError("UnKnown reward type:" + kind);
    return false;
  }
  // The callback gets the amount as written in the text, not as paid: "coin10" with isDouble pays
  // 20 and reports 10. It is not called for a refused reward.
  if (successCallback) successCallback(text, kind, amount);
  return true;
}

namespace {

bool IsFuture(const engine::DateTime& end) {
  // Both sides are compared in UTC, so an end stored in local time is not shifted by its offset.
  // An end equal to now already counts as past.
  return (end.ToUniversalTime() - engine::WallClock::UtcNow()).Ticks() > 0;
}

// `from` + seconds, or none past the calendar's first or last day.
std::optional<engine::DateTime> AddSecondsWithin(const engine::DateTime& from, double seconds) {
  try {
    return from.AddSeconds(seconds);
  } catch (const std::out_of_range&) {
    return std::nullopt;
  }
}

// Moves a period's end to (the current end when the period runs, else now) + seconds. A
// stored end too late to move is treated as no running period.
void ExtendPeriod(engine::DateTime& end, double seconds, UIEventType changed) {
  // At 12:00, adding 600 seconds to a period that ends at 12:05 gives 12:15, while one that ended
  // at 11:00 restarts from now and gives 12:10. The old end is kept because the event carries
  // both.
  engine::DateTime previous = end;
  std::optional<engine::DateTime> moved;
  if (IsFuture(end)) {
    moved = AddSecondsWithin(end.ToLocalTime(), seconds);
    if (!moved) DebugLog::LogError(fmt::format("period end {} cannot be moved on; counted from now", end.ToIsoString()));
  }
  if (!moved) moved = AddSecondsWithin(engine::WallClock::Now(), seconds);
  if (!moved) {
    DebugLog::LogError(fmt::format("period cannot be extended by {} seconds", seconds));
    // Leaves the end as it was, with no save and no event.
    return;
  }
  end = *moved;
  // Save writes the record of the run, so `end` must be one of its members. It comes before the
  // event so that listeners react to an end that is already stored.
  GameData::Save();
  UIEventParams params;
  params.dateTime_param1 = previous;
  params.dateTime_param2 = end;
  UIEventCenter::Instance().SendEventWithParams(changed, params);
}

}  // namespace

bool GameData::IsHalfOffActive() { return IsFuture(Instance().mHalfOffOverTime); }

void GameData::ExtendHalfOff(double seconds) {
  ExtendPeriod(Instance().mHalfOffOverTime, seconds, UIEventType::Data_HalfOverTime_Changed);
}

void GameData::EndHalfOff() {
  // IsFuture needs a positive difference, so an end set to now is over at once. Unlike an
  // extension, this sends no event.
  Instance().mHalfOffOverTime = engine::WallClock::Now();
  Save();
}

bool GameData::IsFreeTipActive() { return IsFuture(Instance().mFreeTipOverTime); }

void GameData::ExtendFreeTip(double seconds) {
  ExtendPeriod(Instance().mFreeTipOverTime, seconds, UIEventType::Data_FreeTipTime_Changed);
}

int GameData::GetTipPrice() { return IsHalfOffActive() ? kHalfTipPrice : kTipPrice; }

bool GameData::BuyTipWithCoins() {
  int price = GetTipPrice();
  PlayerInfo& player = GetPlayerData();
  // Coins equal to the price are enough; with fewer, nothing is taken and nothing changes.
  if (player.GetCoin() < price) return false;
  player.AddCoin(-price, IsHalfOffActive() ? CoinChangeType::hint_half : CoinChangeType::hint, true, 0);
  return true;
}

void GameData::RecordNewPlayerReward(const engine::DateTime& time) {
  GameData& data = Instance();
  // The same moment passed twice counts as one reward.
  if (time == data.mLastGetNewPlayerRewardTime) return;
  data.mLastGetNewPlayerRewardTime = time;
  if (data.mNewPlayerRewardsTimes == 0) {
    data.mFirstGetNewPlayerRewardTime = time;
  } else if (data.mFirstGetNewPlayerRewardTime == engine::DateTime()) {
    // The first day lies as many days back as rewards were taken; a count reaching past the
    // calendar leaves the first day unknown, as it was.
    try {
      // With 3 rewards counted, an unknown first day and a reward on 10 May, the first day becomes
      // 7 May.
      data.mFirstGetNewPlayerRewardTime = time.AddDays(-static_cast<double>(data.mNewPlayerRewardsTimes));
    } catch (const std::out_of_range&) {
      DebugLog::LogError(fmt::format("newPlayerRewardsTimes {} reaches before the calendar; first day left unknown",
                                     data.mNewPlayerRewardsTimes));
    }
  }
  // Raised only after the first day is worked out, since that step needs the number of rewards
  // taken before this one.
  data.mNewPlayerRewardsTimes = engine::SaturatingAdd(data.mNewPlayerRewardsTimes, 1);
  Save();
}

void GameData::ResetNewPlayerRewards() {
  GameData& data = Instance();
  // With the count at 0, the next RecordNewPlayerReward sets the first day anew. The reset changes
  // the record in memory and is stored by the next Save.
  data.mNewPlayerRewardsTimes = 0;
  engine::DateTime dayAgo = engine::WallClock::Now().AddDays(-1);
  data.mFirstGetNewPlayerRewardTime = dayAgo;
  data.mLastGetNewPlayerRewardTime = dayAgo;
}

// More than a read: on a new day it moves the stored day on and clears both counts, and on the
// same day it may convert the older count. Without an advertisement section the total is 0.
int GameData::GetRemainingVideoCount() {
  int today = LocalDayNumber();
  int stored = GetVideoAdDay();
  const ServerData* settings = PlayerSettings::Current();
  int total = settings && settings->adsettings ? settings->adsettings->videoTimes : 0;
  if (stored < today) {
    SetVideoAdDay(today);
    SetVideoWatchCount(0);
    SetLegacyVideoCount(0);
    return total;
  }
  // The stored day lies ahead when the clock was set back. No videos are offered until the clock
  // reaches that day again, so turning it back and forth does not renew the quota.
  if (stored > today) return 0;
  int legacy = GetLegacyVideoCount();
  // The older key holds videos left, the newer one videos watched. With a total of 5 and 2 left, 3
  // is stored as watched and 2 returned; the older key is cleared, so the next call gets the same
  // 2 from 5 - 3.
  if (legacy > 0) {
    SetLegacyVideoCount(0);
    SetVideoWatchCount(engine::SaturatingAdd(total, -legacy));
    return legacy;
  }
  // Falls below 0 when more videos were watched today than the settings now allow, for example 6
  // watched with a total of 5.
  return engine::SaturatingAdd(total, -GetVideoWatchCount());
}

int GameData::OnRewardedVideoWatched() {
  // Bring the stored day up to today first, so a new day's reset cannot wipe this video.
  GetRemainingVideoCount();
  // The sum is held at the int limit instead of wrapping to a negative count.
  SetVideoWatchCount(engine::SaturatingAdd(GetVideoWatchCount(), 1));
  return GetRemainingVideoCount();
}

int GameData::GetVideoAdDay() { return PrefsStore::Get<int>(PrefsStore::KEY_VIDEO_AD_DAY); }
void GameData::SetVideoAdDay(int day) { PrefsStore::Set(PrefsStore::KEY_VIDEO_AD_DAY, day); }
int GameData::GetVideoWatchCount() { return ReadCount(PrefsStore::KEY_VIDEO_AD_WATCH_COUNT); }
void GameData::SetVideoWatchCount(int count) { PrefsStore::Set(PrefsStore::KEY_VIDEO_AD_WATCH_COUNT, count); }
int GameData::GetLegacyVideoCount() { return ReadCount(PrefsStore::KEY_VIDEO_AD_COUNT); }
void GameData::SetLegacyVideoCount(int count) { PrefsStore::Set(PrefsStore::KEY_VIDEO_AD_COUNT, count); }

bool GameData::IsRateus() { return PrefsStore::Get<int>(PrefsStore::KEY_RATE_US) == 1; }
void GameData::SetIsRateus(bool value) { PrefsStore::Set(PrefsStore::KEY_RATE_US, value ? 1 : 0); }
// Held to 0 and up, like every stored count.
int GameData::GamePlayTime() { return ReadCount(PrefsStore::KEY_GAME_PLAYTIME); }
int GameData::TodayOnlineTime() { return ReadCount(PrefsStore::KEY_TODAY_ONLINETIME); }
void GameData::SetTodayOnlineTime(int seconds) { PrefsStore::Set(PrefsStore::KEY_TODAY_ONLINETIME, seconds); }
engine::DateTime GameData::TodayOnlineMoment() { return ReadDate(PrefsStore::KEY_TODAY_ONLINEMOMENT); }
void GameData::SetTodayOnlineMoment(const engine::DateTime& moment) {
  PrefsStore::Set(PrefsStore::KEY_TODAY_ONLINEMOMENT, moment);
}
engine::DateTime GameData::LastGotReward() { return ReadDate(PrefsStore::KEY_LAST_GOT_TIMEREWARD); }
void GameData::SetLastGotReward(const engine::DateTime& time) { PrefsStore::Set(PrefsStore::KEY_LAST_GOT_TIMEREWARD, time); }
bool GameData::IsDialogDelayed() { return PrefsStore::Get<int>(PrefsStore::KEY_DELAY_DIALOG_DISPLAY) != 0; }
void GameData::SetDialogDelayed(bool delayed) { PrefsStore::Set(PrefsStore::KEY_DELAY_DIALOG_DISPLAY, delayed ? 1 : 0); }
bool GameData::NeedRedDot(std::string_view name) {
  // Stored the other way round: SetNeedRedDot writes 0 when the dot is needed and 1 when it is
  // not, so both methods must change together.
  return PrefsStore::Get<int>(std::string(PrefsStore::KEY_NEED_RED_DOT) + std::string(name)) == 0;
}
void GameData::SetNeedRedDot(std::string_view name, bool isNeed) {
  PrefsStore::Set(std::string(PrefsStore::KEY_NEED_RED_DOT) + std::string(name), isNeed ? 0 : 1);
}
