// The game catalogue records: which games exist, their names in every language, and each
// game's ordered sections with level count, level-pack file, difficulty and unlock terms.
//
// The catalogue is stored packed as protocol buffers (the resource and cached file "pb_game",
// see data/proto/content.proto) and travels as JSON in the reply of the catalogue request;
// both forms are read into these plain records. Sections are identified by their address
// inside the catalogue where the lookups compare identity (`IsFirstSection`), so callers keep
// the catalogue alive (it is held by a shared pointer) while they hold a section pointer.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "app/core/game_type.h"
#include "app/core/json_fields.h"

namespace pb {
class ResponseGames;
class ResponseGameInfo;
class ResponseSection;
}  // namespace pb

// The language code ("en", "zh", ...) that localized catalogue names are looked up in. The
// language manager installs its current language here at start-up; until then it is "en".
class ContentLanguage {
 public:
  static std::string Current();
  static void SetProvider(std::function<std::string()> provider);
};

struct ResponseSection {
  std::int32_t Id = 0;
  std::map<std::string, std::string> Names;
  std::int32_t Count = 0;
  std::int32_t Version = 0;
  std::string Url;
  std::int32_t needUnlock = 0;
  std::int32_t UnlockCoins = 0;
  std::string difficulty;
  std::int32_t extend = 0;

  // The name in the current language, else the English one, else the empty text.
  std::string Name() const;
  // The "en" name, else "UNKNOWN"; every analytics parameter "section" uses it.
  std::string GetEnglishName() const;
  bool IsExtend() const { return extend == 1; }
  bool NeedUnlock() const { return needUnlock != 0; }
  bool IsNotCoinLocked() const { return needUnlock != 1; }

  static constexpr auto JsonFields() {
    return std::tuple{JsonField("id", &ResponseSection::Id),
                      JsonField("name", &ResponseSection::Names),
                      JsonField("count", &ResponseSection::Count),
                      JsonField("version", &ResponseSection::Version),
                      JsonField("url", &ResponseSection::Url),
                      JsonField("needUnlock", &ResponseSection::needUnlock),
                      JsonField("unlockCoins", &ResponseSection::UnlockCoins),
                      JsonField("difficulty", &ResponseSection::difficulty),
                      JsonField("extend", &ResponseSection::extend)};
  }
};

struct ResponseGameInfo {
  std::string GameType;  // the value name of a ::GameType, such as "FLOW"
  std::string Name;
  std::map<std::string, std::string> Names;
  std::vector<ResponseSection> Sections;

  // `GameType` parsed case-sensitively; UNKNOW for a text that names no game.
  ::GameType GameTypeEnum() const;
  // The name in the current language, else `Name`.
  std::string GetName() const;
  // The game type parses and the game is switched on in the client's game list; a switched-off
  // game is logged, an unparsable name is not.
  bool IsClientGame() const;
  const ResponseSection* GetSection(int sectionId) const;
  std::vector<const ResponseSection*> GetSectionsByExtend(bool isExtend) const;
  bool IsFirstSection(const ResponseSection* section) const;
  bool IsFirstLevel(const ResponseSection* section, int levelId) const;
  int IndexOfSection(const ResponseSection* section) const;
  std::string ToString() const;

  static constexpr auto JsonFields() {
    return std::tuple{JsonField("type", &ResponseGameInfo::GameType),
                      JsonField("name", &ResponseGameInfo::Name),
                      JsonField("names", &ResponseGameInfo::Names),
                      JsonField("sections", &ResponseGameInfo::Sections)};
  }
};

struct ResponseGames {
  std::vector<ResponseGameInfo> games;
  std::int32_t Version = 0;

  static ResponseGames FromProto(const pb::ResponseGames& message);
  void ToProto(pb::ResponseGames& message) const;

  static constexpr auto JsonFields() {
    return std::tuple{JsonField("games", &ResponseGames::games),
                      JsonField("version", &ResponseGames::Version)};
  }
};

// The envelope of the catalogue request's JSON reply.
struct ResponseData {
  std::int32_t Code = -1;
  std::string Msg;
  std::shared_ptr<ResponseGames> Games = std::make_shared<ResponseGames>();

  static constexpr auto JsonFields() {
    return std::tuple{JsonField("code", &ResponseData::Code), JsonField("msg", &ResponseData::Msg),
                      JsonField("data", &ResponseData::Games)};
  }
};
