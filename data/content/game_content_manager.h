// The content store: the game catalogue for the run and the decoded level packs.
//
// Start-up hands it two catalogues (a base one and a possibly newer second one; in this
// system the same record twice), the level-pack key and IV. It decides once which catalogue's
// games are shown, answers every game and section query from that list, and produces a
// section's decoded level pack: the cached file "Data/leveldata/<file>.data" first, the
// built-in resource "leveldata/<file>" second. Decoded texts and the objects that games parse
// from them stay in memory for the run.
//
// Without a catalogue the store stays usable: IsReady() is false, lists are empty and lookups
// give none, so start-up can report the state instead of failing on the first query.
// Main thread only.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/base/debug_log.h"
#include "app/core/game_type.h"
#include "app/base/singleton.h"
#include "data/content/game_records.h"
#include "data/proto/level_pack_codec.h"

// A game's parser of a decoded section text; it returns its object as a std::shared_ptr<T>
// inside the std::any, or an empty any (or an empty pointer) when the text does not parse.
using SectionStrToObject = std::function<std::any(const std::string&)>;

class GameContentManager : public Singleton<GameContentManager> {
 public:
  bool isInitialized = false;
  bool UseLog = false;

  // Keeps both catalogues and builds the cipher. The key and IV are configuration; they are
  // never logged. A key or IV the cipher cannot take is logged, and every pack then reads as
  // empty text.
  void Init(std::shared_ptr<ResponseGames> resGames, std::shared_ptr<ResponseGames> cacheGames,
            const std::string& iv, const std::string& key, bool useLog);

  // The base catalogue; none before Init or when Init received none (logged once).
  std::shared_ptr<ResponseGames> GetResGames() const;
  // Initialised and a catalogue present.
  bool IsReady() const;

  // The games shown: the second catalogue's when its Version is strictly greater than the
  // base one's, else the base catalogue's, filtered to the client's switched-on games. Fixed
  // at its first computation.
  const std::vector<const ResponseGameInfo*>& GetGames();
  const ResponseGameInfo* GetGameInfo(GameType gameType);
  // The game's own section list (identity is kept); none when the game is not shown.
  const std::vector<ResponseSection>* GetSections(GameType gameType);
  // The same list, holding its catalogue alive, for callers that keep it past a later Init.
  std::shared_ptr<const std::vector<ResponseSection>> ShareSections(GameType gameType);
  std::vector<const ResponseSection*> GetMainSections(GameType gameType);
  std::vector<const ResponseSection*> GetExtendSections(GameType gameType);
  bool HasExtendSections(GameType gameType);
  const ResponseSection* GetSection(GameType gameType, int sectionId);
  const ResponseSection* GetFirstSection(GameType gameType);
  // The id after `sectionId` in catalogue order; -1 after the last; the first id when no
  // section has `sectionId` (-1 for a game without sections).
  int GetNextSectionId(GameType gameType, int sectionId);
  bool IsLastSection(GameType gameType, int sectionId);
  bool IsLastLevelOfSection(GameType gameType, int sectionId, int levelId);
  int GetSectionLevelCount(GameType gameType, int sectionId);
  int GetGameLevelCount(GameType gameType);
  std::string GetGameName(GameType gameType);
  bool VerifySection(GameType gameType, int sectionId);

  // The decoded level pack of a section; the empty text (logged) when there is none.
  std::string GetSectionStr(GameType gameType, int sectionId);

  // The object the game's parser makes of a section, parsed once per run. None when the
  // section has no text or the parser gives none; an object of another type than T raises
  // std::bad_any_cast.
  template <class T>
  std::shared_ptr<T> GetSectionObject(GameType gameType, int sectionId, const SectionStrToObject& strToObject) {
    std::string key = std::string(EnumName(gameType)) + std::to_string(sectionId);
    auto it = cacheObject.find(key);
    if (it == cacheObject.end() || !it->second.has_value()) {
      std::string text = GetSectionStr(gameType, sectionId);
      if (text.empty()) {
        DebugLog::LogError("GetSectionObject failure:" + std::string(EnumName(gameType)) + "-" +
                           std::to_string(sectionId));
        return nullptr;
      }
      std::any object = strToObject ? strToObject(text) : std::any();
      // An empty pointer is the parser's "none": kept as none, and parsed again next time.
      if (auto* typed = std::any_cast<std::shared_ptr<T>>(&object); typed && !*typed) object.reset();
      it = cacheObject.insert_or_assign(key, std::move(object)).first;
    }
    if (!it->second.has_value()) return nullptr;
    return std::any_cast<std::shared_ptr<T>>(it->second);
  }

  bool IsSectionCached(const std::string& path) const { return cacheSections.count(path) > 0; }

  // Back to the state before Init (tests).
  void Reset();

 private:
  const ResponseSection* FindBuiltInSection(GameType gameType, int sectionId) const;
  std::string ReadFromCache(const std::string& path);
  std::string ReadFromResource(const std::string& path);

  std::map<std::string, std::string> cacheSections;
  std::shared_ptr<ResponseGames> _resGames;
  std::shared_ptr<ResponseGames> _cacheGames;
  std::optional<std::vector<const ResponseGameInfo*>> _contextGames;
  std::shared_ptr<ResponseGames> _shownGames;  // the catalogue _contextGames points into
  std::map<std::string, std::any> cacheObject;
  std::unique_ptr<LevelPackCodec> blowFish;
};
