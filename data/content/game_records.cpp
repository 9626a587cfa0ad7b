/*
 * Holds the lookups on game and section records and their conversion to and from protocol buffers.
 * Display names depend on ContentLanguage, which asks an installed provider on each call, so a
 * language change shows at the next lookup. Lookups return pointers into the Sections vector, and
 * some later checks compare those addresses, so callers must pass back the pointers they were
 * given and not copies.
 */
#include "data/content/game_records.h"

#include <fmt/format.h>

#include "app/base/debug_log.h"
#include "data/content/game_type_config.h"
#include "data/proto/content.pb.h"

namespace {

// The static is built on the first call, so a provider can be installed during static
// initialisation of another source file.
std::function<std::string()>& LanguageProvider() {
  static std::function<std::string()> provider;
  return provider;
}

}  // namespace

std::string ContentLanguage::Current() {
  const auto& provider = LanguageProvider();
  return provider ? provider() : std::string("en");
}

// An empty function brings back the "en" default.
void ContentLanguage::SetProvider(std::function<std::string()> provider) {
  LanguageProvider() = std::move(provider);
}

// Tries the current language, then "en", then gives empty text. With names for "en" and "fr" and
// the language "de", the result is the "en" name.
std::string ResponseSection::Name() const {
  if (auto it = Names.find(ContentLanguage::Current()); it != Names.end()) return it->second;
  if (auto it = Names.find("en"); it != Names.end()) return it->second;
  return {};
}

std::string ResponseSection::GetEnglishName() const {
  if (auto it = Names.find("en"); it != Names.end()) return it->second;
  return "UNKNOWN";
}

::GameType ResponseGameInfo::GameTypeEnum() const {
  // The member GameType is text and hides the enum of the same name, hence the leading "::". Text
  // that matches no enum name becomes UNKNOW instead of failing.
  auto value = EnumFromName<::GameType>(GameType);
  return value ? *value : ::GameType::UNKNOW;
}

// Falls back to the plain Name, not to the "en" entry as a section does.
std::string ResponseGameInfo::GetName() const {
  if (auto it = Names.find(ContentLanguage::Current()); it != Names.end()) return it->second;
  return Name;
}

// An unknown type is dropped silently, while a known type that is switched off is logged.
bool ResponseGameInfo::IsClientGame() const {
  ::GameType type = GameTypeEnum();
  if (type == ::GameType::UNKNOW) return false;
  if (!GameTypeConfigManager::IsGameOn(type)) {
    DebugLog::LogError(fmt::format("the gameType [{}] is not client config", GameType));
    return false;
  }
  return true;
}

// The first match wins if an id occurs twice. The pointer is good until Sections changes or the
// record goes away.
const ResponseSection* ResponseGameInfo::GetSection(int sectionId) const {
  for (const auto& section : Sections) {
    if (section.Id == sectionId) return &section;
  }
  return nullptr;
}

std::vector<const ResponseSection*> ResponseGameInfo::GetSectionsByExtend(bool isExtend) const {
  std::vector<const ResponseSection*> result;
  for (const auto& section : Sections) {
    if (section.IsExtend() == isExtend) result.push_back(&section);
  }
  return result;
}

// Compares addresses: a copy of the first section, even with the same Id, gives false.
bool ResponseGameInfo::IsFirstSection(const ResponseSection* section) const {
  return section != nullptr && !Sections.empty() && section == &Sections.front();
}

bool ResponseGameInfo::IsFirstLevel(const ResponseSection* section, int levelId) const {
  return levelId == 0 && IsFirstSection(section);
}

// Also goes by address, so null or a section of another record gives -1.
int ResponseGameInfo::IndexOfSection(const ResponseSection* section) const {
  for (std::size_t i = 0; i < Sections.size(); ++i) {
    if (&Sections[i] == section) return static_cast<int>(i);
  }
  return -1;
}

std::string ResponseGameInfo::ToString() const {
  return fmt::format("Type={},Name={}", GameType, Name);
}

// Copies field by field, as ToProto does in the other direction. A field added to only one of them
// is lost when a record is written and read back.
ResponseGames ResponseGames::FromProto(const pb::ResponseGames& message) {
  ResponseGames games;
  games.Version = message.version();
  games.games.reserve(static_cast<std::size_t>(message.games_size()));
  for (const auto& g : message.games()) {
    // This reference stays valid because nothing is added to games.games until the next round of
    // the loop.
    ResponseGameInfo& game = games.games.emplace_back();
    game.GameType = g.gametype();
    game.Name = g.name();
    game.Names.insert(g.names().begin(), g.names().end());
    game.Sections.reserve(static_cast<std::size_t>(g.sections_size()));
    for (const auto& s : g.sections()) {
      ResponseSection& section = game.Sections.emplace_back();
      section.Id = s.id();
      section.Names.insert(s.names().begin(), s.names().end());
      section.Count = s.count();
      section.Version = s.version();
      section.Url = s.url();
      section.needUnlock = s.needunlock();
      section.UnlockCoins = s.unlockcoins();
      section.difficulty = s.difficulty();
      section.extend = s.extend();
    }
  }
  return games;
}

void ResponseGames::ToProto(pb::ResponseGames& message) const {
  // add_games appends, so without clearing, a reused message would keep its old games in front of
  // the new ones.
  message.Clear();
  message.set_version(Version);
  for (const auto& game : games) {
    pb::ResponseGameInfo* g = message.add_games();
    g->set_gametype(game.GameType);
    g->set_name(game.Name);
    g->mutable_names()->insert(game.Names.begin(), game.Names.end());
    for (const auto& section : game.Sections) {
      pb::ResponseSection* s = g->add_sections();
      s->set_id(section.Id);
      s->mutable_names()->insert(section.Names.begin(), section.Names.end());
      s->set_count(section.Count);
      s->set_version(section.Version);
      s->set_url(section.Url);
      s->set_needunlock(section.needUnlock);
      s->set_unlockcoins(section.UnlockCoins);
      s->set_difficulty(section.difficulty);
      s->set_extend(section.extend);
    }
  }
}
