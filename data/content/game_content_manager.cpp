/*
 * Answers catalogue queries from one filtered list and turns a section id into decoded level text.
 * Init stores the catalogues and the codec; the first GetGames call then picks a catalogue, and
 * the other game and section lookups go through that list. GetSectionStr is the exception: it
 * takes the cached file's name from the shown catalogue but the built-in resource's name from the
 * base one. Pointers handed out point into the shown catalogue and last only as long as something
 * holds it, which Init and Reset stop doing.
 */
#include "data/content/game_content_manager.h"

#include <fmt/format.h>

#include "data/content/config_files.h"
#include "engine/base/log.h"
#include "engine/io/data_folder.h"
#include "engine/io/resources.h"

void GameContentManager::Init(std::shared_ptr<ResponseGames> resGames,
                              std::shared_ptr<ResponseGames> cacheGames, const std::string& iv,
                              const std::string& key, bool useLog) {
  _resGames = std::move(resGames);
  _cacheGames = std::move(cacheGames);
  UseLog = useLog;
  isInitialized = true;
  // Dropping the list makes the next GetGames choose again between the new catalogues. Decoded
  // texts and parsed objects are kept here; only Reset clears them.
  _contextGames.reset();
  _shownGames.reset();
  // The codec takes the key first, while Init receives the IV first. Both are strings, so a swap
  // would still compile.
  blowFish = std::make_unique<LevelPackCodec>(key, iv);
  if (!blowFish->IsValid()) {
    engine::Log::Error("GameContentManager: the level-pack cipher is unusable: " + blowFish->ConfigError());
  }
  if (!_resGames) engine::Log::Error("GameContentManager: 游戏关卡数据为空!!! (no game catalogue)");
}

std::shared_ptr<ResponseGames> GameContentManager::GetResGames() const {
  return isInitialized ? _resGames : nullptr;
}

bool GameContentManager::IsReady() const {
  return isInitialized && (_cacheGames != nullptr || _resGames != nullptr);
}

const std::vector<const ResponseGameInfo*>& GameContentManager::GetGames() {
  if (_contextGames) return *_contextGames;
  std::vector<const ResponseGameInfo*> games;
  std::shared_ptr<ResponseGames> source;
  if (isInitialized) {
    source = _resGames;
    // With base version 5, a second catalogue of version 5 loses and one of version 6 wins.
    // Without a base catalogue the second is taken whatever its version.
    if (_cacheGames && (!_resGames || _cacheGames->Version > _resGames->Version)) source = _cacheGames;
  }
  if (source == nullptr) {
    // No catalogue is a state, not a failure of every query: answer with an empty list, and
    // compute again once a catalogue arrives.
    DebugLog::LogError("获取gameInfo失败！！！ (no game catalogue)");
    static const std::vector<const ResponseGameInfo*> kNone;
    return kNone;
  }
  for (const auto& game : source->games) {
    if (game.IsClientGame()) games.push_back(&game);
  }
  // Even an empty filtered list is kept, so the filter and its log lines do not run again until
  // Init or Reset.
  _contextGames = std::move(games);
  // Must be held together with the list, whose pointers lead into this catalogue's games.
  _shownGames = std::move(source);
  return *_contextGames;
}

const ResponseGameInfo* GameContentManager::GetGameInfo(GameType gameType) {
  for (const ResponseGameInfo* game : GetGames()) {
    if (game->GameTypeEnum() == gameType) return game;
  }
  return nullptr;
}

const std::vector<ResponseSection>* GameContentManager::GetSections(GameType gameType) {
  const ResponseGameInfo* game = GetGameInfo(gameType);
  return game ? &game->Sections : nullptr;
}

std::shared_ptr<const std::vector<ResponseSection>> GameContentManager::ShareSections(GameType gameType) {
  const std::vector<ResponseSection>* sections = GetSections(gameType);
  if (sections == nullptr) return nullptr;
  // Shares ownership with the whole catalogue but points at one section list inside it.
  // GetSections has to run first, because it is what makes GetGames fill _shownGames.
  return {_shownGames, sections};
}

std::vector<const ResponseSection*> GameContentManager::GetMainSections(GameType gameType) {
  const ResponseGameInfo* game = GetGameInfo(gameType);
  return game ? game->GetSectionsByExtend(false) : std::vector<const ResponseSection*>{};
}

std::vector<const ResponseSection*> GameContentManager::GetExtendSections(GameType gameType) {
  const ResponseGameInfo* game = GetGameInfo(gameType);
  return game ? game->GetSectionsByExtend(true) : std::vector<const ResponseSection*>{};
}

bool GameContentManager::HasExtendSections(GameType gameType) { return !GetExtendSections(gameType).empty(); }

const ResponseSection* GameContentManager::GetSection(GameType gameType, int sectionId) {
  const ResponseGameInfo* game = GetGameInfo(gameType);
  return game ? game->GetSection(sectionId) : nullptr;
}

const ResponseSection* GameContentManager::GetFirstSection(GameType gameType) {
  const auto* sections = GetSections(gameType);
  return sections && !sections->empty() ? &sections->front() : nullptr;
}

// Goes by position, not by number: with ids 10, 30, 20 in the list, 10 gives 30, 20 gives -1 and
// an unknown 99 gives 10.
int GameContentManager::GetNextSectionId(GameType gameType, int sectionId) {
  const auto* sections = GetSections(gameType);
  if (!sections || sections->empty()) return -1;
  for (std::size_t i = 0; i < sections->size(); ++i) {
    if ((*sections)[i].Id == sectionId) return i + 1 < sections->size() ? (*sections)[i + 1].Id : -1;
  }
  return sections->front().Id;
}

bool GameContentManager::IsLastSection(GameType gameType, int sectionId) {
  const auto* sections = GetSections(gameType);
  return sections && !sections->empty() && sections->back().Id == sectionId;
}

// Level ids count from 0, so in a section with Count 20 the last level is 19.
bool GameContentManager::IsLastLevelOfSection(GameType gameType, int sectionId, int levelId) {
  const auto* sections = GetSections(gameType);
  if (!sections || sections->empty()) return false;
  const ResponseSection* section = GetSection(gameType, sectionId);
  return section != nullptr && section->Count == levelId + 1;
}

int GameContentManager::GetSectionLevelCount(GameType gameType, int sectionId) {
  const ResponseSection* section = GetSection(gameType, sectionId);
  return section ? section->Count : 0;
}

// Adds up main and extend sections alike.
int GameContentManager::GetGameLevelCount(GameType gameType) {
  const auto* sections = GetSections(gameType);
  int total = 0;
  if (sections) {
    for (const auto& section : *sections) total += section.Count;
  }
  return total;
}

std::string GameContentManager::GetGameName(GameType gameType) {
  const ResponseGameInfo* game = GetGameInfo(gameType);
  return game ? game->GetName() : "UNKNOWN";
}

// Only a missing section is logged here; a game that is not shown gives false without a message
// from this method.
bool GameContentManager::VerifySection(GameType gameType, int sectionId) {
  const ResponseGameInfo* game = GetGameInfo(gameType);
  if (game == nullptr) return false;
  if (game->GetSection(sectionId) != nullptr) return true;
  DebugLog::LogError(fmt::format("failed to verify section information:{}-{}", EnumName(gameType), sectionId));
  return false;
}

// Searches the base catalogue directly, so neither the choice of catalogue nor the client-game
// filter in GetGames applies. The first game of the type decides, even when it lacks the section.
const ResponseSection* GameContentManager::FindBuiltInSection(GameType gameType, int sectionId) const {
  if (!_resGames) return nullptr;
  for (const auto& game : _resGames->games) {
    if (game.GameTypeEnum() == gameType) return game.GetSection(sectionId);
  }
  return nullptr;
}

// For a Url ending in "/pack1" the cached file is "Data/leveldata/pack1.data" and the resource is
// "leveldata/pack1". A base catalogue is required even when the second one is shown. A section
// found only in the second catalogue has no built-in fallback, so its text can come only from the
// cached file.
std::string GameContentManager::GetSectionStr(GameType gameType, int sectionId) {
  std::string_view name = EnumName(gameType);
  DebugLog::Log(fmt::format("GetSectionStr：{}-{}", name, sectionId));
  if (!GetResGames()) {
    DebugLog::LogError(fmt::format("GetSectionStr：{}-{}-resGame sections config!!", name, sectionId));
    return {};
  }
  std::string text;
  try {
    if (const ResponseSection* section = GetSection(gameType, sectionId)) {
      text = ReadFromCache(GamePaths::GetCacheSectionPath(section->Url));
    }
    // Reached for a missing or unusable cached file, and also for one that decodes to empty text.
    if (text.empty()) {
      if (const ResponseSection* builtIn = FindBuiltInSection(gameType, sectionId)) {
        text = ReadFromResource(GamePaths::GetResourceSectionPath(builtIn->Url));
      }
    }
  } catch (const std::exception& e) {
    // An empty Url ends up here, because the path helpers throw for it. The lookup then stops with
    // empty text.
    DebugLog::LogError(fmt::format("GetSectionStr：{}-{}-{}", name, sectionId, e.what()));
    return {};
  }
  if (text.empty()) DebugLog::LogError(fmt::format("get sectionstr failured {}-{}", name, sectionId));
  return text;
}

// Memory is asked before the disk, so once a pack is decoded, a newer file at the same path is not
// read until Reset. Failures are not remembered and are tried again on the next call.
std::string GameContentManager::ReadFromCache(const std::string& path) {
  if (auto it = cacheSections.find(path); it != cacheSections.end()) {
    if (UseLog) DebugLog::Log(fmt::format("_GetSectionFromCache:{} {}", path, it->second));
    return it->second;
  }
  auto& folder = engine::DataFolder::Default();
  if (!folder.Exists(path)) return {};
  if (!blowFish->IsValid()) {
    // Without a usable cipher nothing can be told about the file; it is left alone.
    engine::Log::Error("ex:the cached pack " + path + " cannot be read: " + blowFish->ConfigError());
    return {};
  }
  auto raw = folder.ReadText(path);
  // A file that exists but gives no text is treated like one that fails to decode, and is deleted
  // below.
  LevelPackDecodeResult decoded =
      raw ? blowFish->Decode(*raw) : LevelPackDecodeResult{false, {}, "the file cannot be read"};
  if (!decoded.ok) {
    // A damaged download must not hide the built-in pack for good: drop it, so that this
    // call and every later run fall back to the resource (and a later download can replace it).
    engine::Log::Error(fmt::format("ex:the cached pack {} is unusable ({}); deleting it", path, decoded.error));
    folder.DeleteFile(path);
    return {};
  }
  if (UseLog) DebugLog::Log(fmt::format("_GetSectionFromCache:{} {}", path, decoded.text));
  return cacheSections.emplace(path, std::move(decoded.text)).first->second;
}

// Shares cacheSections with ReadFromCache. The two kinds of path differ in prefix and extension,
// so a built-in text cannot be mistaken for a cached one.
std::string GameContentManager::ReadFromResource(const std::string& path) {
  if (auto it = cacheSections.find(path); it != cacheSections.end()) return it->second;
  if (UseLog) DebugLog::Log("_GetSectionFromResource:" + path);
  auto raw = engine::Resources::Default().LoadText(path);
  if (!raw) {
    DebugLog::LogError("[_GetSectionFromResource]获取section数据失败:" + path);
    return {};
  }
  LevelPackDecodeResult decoded = blowFish->Decode(*raw);
  if (!decoded.ok) {
    // The raw text is not level data; handing it out would make a game parse cipher text.
    engine::Log::Error(fmt::format("ex:the built-in pack {} does not decode: {}", path, decoded.error));
    return {};
  }
  return cacheSections.emplace(path, std::move(decoded.text)).first->second;
}

// Leaves blowFish null. The two Read methods use it unchecked, but GetSectionStr, their only
// caller, returns early while there is no base catalogue.
void GameContentManager::Reset() {
  isInitialized = false;
  UseLog = false;
  cacheSections.clear();
  _resGames.reset();
  _cacheGames.reset();
  _contextGames.reset();
  _shownGames.reset();
  cacheObject.clear();
  blowFish.reset();
}
