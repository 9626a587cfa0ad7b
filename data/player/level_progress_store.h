// How far the player got in every section of every game: the highest completed level index
// and the level to resume, per section, per game. The save record holds one store as its
// member "level".
//
// An older save format kept the list of completed level indexes ("Levels") instead of the
// highest index; a section record converts that list when it is built or read.
#pragma once

#include <optional>
#include <tuple>
#include <vector>

#include "app/core/game_type.h"
#include "app/core/json_fields.h"
#include "data/content/server_data.h"

class SectionProgressData : public ServerConfigSection {
 public:
  int Id = 0;
  // -1 when nothing is completed; the completed count is this + 1.
  int LastCompletedLevelId = -1;
  // The older format's completed indexes; a new record carries the level it was made with.
  std::optional<std::vector<int>> Levels;
  // -1 until a level to resume is recorded.
  int LastLevelId = -1;

  SectionProgressData() = default;
  SectionProgressData(int sectionId, std::vector<int> levels);

  bool SetLastCompletedLevelId(int id);
  int GetCompletedCount() const { return LastCompletedLevelId + 1; }
  int GetLastLevelId() const { return LastLevelId; }
  bool SetLastLevelId(int id);
  // The highest value of Levels; -1 when there is none.
  int GetMaxLegacyLevel() const;
  // Raises LastCompletedLevelId to the highest legacy level when nothing else was recorded.
  void MigrateLegacyLevels();
  void Init() override { MigrateLegacyLevels(); }

  static constexpr auto JsonFields() {
    return std::tuple_cat(ServerConfigSection::JsonFields(),
                          std::tuple{JsonField("Id", &SectionProgressData::Id),
                                     JsonField("l", &SectionProgressData::LastCompletedLevelId),
                                     JsonField("Levels", &SectionProgressData::Levels),
                                     JsonField("LastLevel", &SectionProgressData::LastLevelId)});
  }
};

class GameProgress {
 public:
  GameType eGameType = GameType::UNKNOW;
  std::vector<SectionProgressData> gameSections;

  GameProgress() = default;
  explicit GameProgress(GameType gameType) : eGameType(gameType) {}

  // The first section record with the id, or none.
  SectionProgressData* GetSection(int sectionId);
  const SectionProgressData* GetSection(int sectionId) const;

  static constexpr auto JsonFields() {
    return std::tuple{JsonField("eGameType", &GameProgress::eGameType),
                      JsonField("gameSections", &GameProgress::gameSections)};
  }
};

class LevelProgressStore {
 public:
  // One entry per game as a rule; lookups take the first entry of a type.
  std::vector<GameProgress> mLevelProgress;

  GameProgress* GetGame(GameType gameType);
  const GameProgress* GetGame(GameType gameType) const;
  // 0 when the game or the section has no record.
  int GetCompletedCount(GameType gameType, int sectionId) const;
  int GetLastLevel(GameType gameType, int sectionId) const;
  // Over every entry and section the catalogue knows.
  int GetTotalCompletedLevels() const;
  // True when the level raised the section's completed count.
  bool SetLevelCompleted(GameType gameType, int sectionId, int levelId);
  // Records the level to resume; the level count of the section wraps to its first level.
  bool SetLastLevel(GameType gameType, int sectionId, int levelId);
  void SwapGameTypes(GameType g1, GameType g2);

  static constexpr auto JsonFields() {
    return std::tuple{JsonField("sections", &LevelProgressStore::mLevelProgress)};
  }

 private:
  GameProgress& FindOrAddGame(GameType gameType);
};
