// The level manager: which game, section and level the player is in, and the three steps of a
// level's life: entering it (StartLevel), winning it (LevelComplete) and moving on (NextLevel).
//
// Views call it to start levels, game controllers call LevelComplete when their win test
// succeeds, and both read the current position from its fields. It owns one level loader per
// game, made on first use by the factory each game registers (RegisterLoader), and a copy of
// each game's section list as the content store gave it.
//
// It calls the engine's real clock, the context stack, the scene flow and analytics itself.
// What it needs of the layers above it reaches it through two seams that the app fills at
// start-up: the player's save data (LevelProgress) and the game view, mission, error-report and
// guide-level calls (LevelManagerHooks). A seam left empty is skipped, so the manager runs
// headless in tests. Everything is static and main-thread only.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/core/game_type.h"
#include "data/content/game_records.h"

class ILevelLoader;

// The save-data operations of the level flow, implemented over the player's save data.
class LevelProgress {
 public:
  virtual ~LevelProgress() = default;
  virtual void SetLastPlayGame(GameType gameType) = 0;
  virtual void SetLastRealPlayGame(GameType gameType) = 0;
  virtual void SetLastPlaySection(GameType gameType, int sectionId) = 0;
  virtual void SetLastPlayLevel(GameType gameType, int levelIndex) = 0;
  // True only when this raises the furthest level entered in that section (1-based number).
  virtual bool SetEnteredLevel(GameType gameType, int sectionId, int levelNumber) = 0;
  virtual int GetCompletedLevelCount(GameType gameType, int sectionId) = 0;
  // True when this is new progress.
  virtual bool SetLevelCompleted(GameType gameType, int sectionId, int levelIndex) = 0;
  virtual int GetLastLevel(GameType gameType, int sectionId) = 0;
  virtual void SetLastLevel(GameType gameType, int sectionId, int levelIndex) = 0;
  virtual bool NeedsGuide(GameType gameType) = 0;
  // The game's name is in the temporary (trial) game-unlock record.
  virtual bool IsTrialGame(GameType gameType) = 0;
  virtual void SetNewGameShown(GameType gameType) = 0;
};

// The calls into the layers above the data: the game view, missions, the error report and the
// guide-level tests of two games.
struct LevelManagerHooks {
  // Opens the game view over the level just entered, once every view but the scene-loading
  // view has been closed.
  std::function<void(const std::string& sectionName, int levelId)> pushGameView;
  // The level-completion mission, then the daily level-completion counter.
  std::function<void()> onNewLevelCompleted;
  // The error-report hook of the application info.
  std::function<void(const std::string& message)> reportError;
  // Takes the player back to the section list of the current game, when a game cannot play
  // the level it was asked for (its pack is missing or refused).
  std::function<void()> backToSectionList;
};

class LevelManager {
 public:
  using LoaderFactory = std::function<std::unique_ptr<ILevelLoader>()>;

  static inline GameType gameType = GameType::UNKNOW;
  static inline std::string gameName;
  static inline int currentSection = 0;  // a section Id, not an index
  static inline int currentLevel = 0;    // 0-based index inside the section
  static inline float gameStartTime = 0;
  static inline int currentlevelCompleteCount = 0;

  static void StartLevel(GameType _gameType, int _sectionId, int _levelIndex);
  static void LevelComplete();
  static void NextLevel(const std::function<void()>& callback);
  static void PlayNewGame(GameType type);

  static ILevelLoader& GetLoader();
  // The game's loader, made on first use; nullptr for a game without a registered loader.
  static ILevelLoader* FindLoader(GameType type);
  // Throws std::invalid_argument("该游戏不存在!") for a game type without a registered loader.
  static std::unique_ptr<ILevelLoader> CreateLoader(GameType type);
  // The game's section list as the content store returned it on first request (empty when the
  // catalogue has no such game).
  static const std::vector<ResponseSection>& GetSections();
  static const ResponseSection* GetCurrentSection();
  static bool IsFirstSection();
  static int GetCurrentSectionIndex();
  // True for every index at or beyond Count - 1 (and without a current section).
  static bool IsLastLevelInSection();
  static bool IsLastLevelInGame();
  // The first level of the first section, or a level the current game's loader calls its guide.
  static bool IsGuideLevel();
  static int GetCompletedLevelCount(int sectionID);
  static int GetLastLevelId(int sectionID);
  static bool MarkLevelCompleted(int sectionID, int levelIndex);

  // The one place where each game's loader is made: every game registers its factory at
  // start-up (the factories of the level-list games pass their own game type).
  static void RegisterLoader(GameType type, LoaderFactory factory);
  static void SetProgress(LevelProgress* progress);
  static LevelManagerHooks& Hooks();

  // Back to the state of a fresh run: position, caches, factories, seams (tests).
  static void Reset();

 private:
  static std::map<GameType, std::unique_ptr<ILevelLoader>>& managerCache();
  static std::map<GameType, std::shared_ptr<const std::vector<ResponseSection>>>& sectionCache();
  static std::map<GameType, LoaderFactory>& factories();
  static LevelProgress* progress();
  static float Now();
};
