// The level loaders: every game has one object that prepares a level and shows it. This file
// holds the interface, the serialisable level list of the JSON level packs, and the base of
// the loaders whose packs are such lists (number-link, dot-line, colour-flood, ball-path).
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "app/base/debug_log.h"
#include "app/core/game_type.h"
#include "app/core/json_helper.h"
#include "app/views/scene_manager.h"
#include "data/content/game_content_manager.h"
#include "data/content/level_manager.h"
#include "engine/core/runtime.h"
#include "engine/core/scenes.h"

class ILevelLoader {
 public:
  virtual ~ILevelLoader() = default;
  // Section id and 0-based level index.
  virtual void LoadLevel(int section, int level) = 0;
  // The game's own guide-level test of the level manager's current position, asked by the
  // level manager after its first-level test; most games have none.
  virtual bool IsGuideLevel() { return false; }
  // Whether the game still owes the player its guide at the current position (the save data
  // asks it once the game has completed levels).
  virtual bool NeedsGuide() { return false; }
};

// One section's levels as a JSON level pack stores them: {"list": [ ... ]}.
template <class T>
struct LevelList {
  std::vector<T> list;

  static constexpr auto JsonFields() { return std::tuple{JsonField("list", &LevelList::list)}; }
};

// Base of the loaders of JSON level lists. L is the game's level record (a JsonHelper record).
// The parsed lists and the current level are shared by every loader of the same L: each L
// belongs to exactly one game, so they act as that game's cache and current level.
template <class L>
class GameLevelLoader : public ILevelLoader {
 public:
  explicit GameLevelLoader(GameType type) : gameType(type) {}

  // Parses the section on first use, prepares the level at the level manager's current
  // position (the `level` argument agrees with it), then refreshes the running game scene or
  // loads it through the scene flow, behind the loading view.
  void LoadLevel(int section, int level) override {
    (void)level;
    LoadSectionLevels(section);
    levelData() = FindCurrentLevel();
    if (IsInGameScene()) {
      ReloadLevel();
    } else {
      SceneManager::LoadSceneAsync(GetSceneName(), true);
    }
  }

  // The game scene's name.
  virtual std::string GetSceneName() const = 0;
  // Refreshes the level inside the running game scene; true when a running controller took it.
  virtual bool ReloadLevel() = 0;

  // The game's value name, "_" and the section id: "DOTLINE_3".
  std::string GetSectionKey(int section) const {
    return std::string(EnumName(gameType)) + "_" + std::to_string(section);
  }

  bool IsInGameScene() const {
    return engine::Runtime::Current() && engine::Scenes::ActiveSceneName() == GetSceneName();
  }

  std::string GetSectionText(int section) const {
    return GameContentManager::Instance().GetSectionStr(gameType, section);
  }

  // The cached list of the section; parsed on a miss. A text that is empty or not a level list
  // gives an empty list (logged), which is cached too: the pack will not change during the run.
  std::shared_ptr<LevelList<L>> LoadSectionLevels(int section) {
    std::string key = GetSectionKey(section);
    auto& dict = levelDataDict();
    if (auto it = dict.find(key); it != dict.end()) return it->second;
    std::shared_ptr<LevelList<L>> levels;
    std::string text = GetSectionText(section);
    if (!text.empty()) {
      try {
        levels = JsonHelper::Deserialize<LevelList<L>>(text);
      } catch (const JsonError& e) {
        DebugLog::LogError("the level list " + key + " does not parse: " + e.what());
      }
    }
    if (!levels) levels = std::make_shared<LevelList<L>>();
    dict.emplace(key, levels);
    return levels;
  }

  const std::vector<L>& GetLevelList(int section) { return LoadSectionLevels(section)->list; }

  // The level at the level manager's current position; none when the index is negative or
  // at or beyond the list's end.
  std::shared_ptr<L> FindCurrentLevel() {
    auto it = levelDataDict().find(GetSectionKey(LevelManager::currentSection));
    if (it == levelDataDict().end() || !it->second) return nullptr;
    int index = LevelManager::currentLevel;
    const auto& list = it->second->list;
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return std::make_shared<L>(list[static_cast<std::size_t>(index)]);
  }

  // The level prepared by the last LoadLevel of this game; game controllers read it.
  static std::shared_ptr<L> GetCurrentLevel() { return levelData(); }

  // Forgets the parsed lists and the current level (tests).
  static void ResetShared() {
    levelDataDict().clear();
    levelData().reset();
  }

 protected:
  GameType gameType;

  static std::map<std::string, std::shared_ptr<LevelList<L>>>& levelDataDict() {
    static std::map<std::string, std::shared_ptr<LevelList<L>>> dict;
    return dict;
  }
  static std::shared_ptr<L>& levelData() {
    static std::shared_ptr<L> current;
    return current;
  }
};

// Base of the loaders that check a level when it is read. `Game` is the loader itself and gives
// `static std::string RefuseLevel(const L&)` (why the level cannot be played, empty when it can)
// and `static constexpr const char* kLevelName` (how the log names its sections: "dot-line").
// An empty section, a missing level or a refused one is logged and the player is taken back
// to the section list; a level that passes is shown as the base loader shows it.
template <class Game, class L>
class CheckedLevelLoader : public GameLevelLoader<L> {
 public:
  using GameLevelLoader<L>::GameLevelLoader;

  void LoadLevel(int section, int level) override {
    (void)level;
    this->LoadSectionLevels(section);
    this->levelData() = this->FindCurrentLevel();
    const std::string why = CheckCurrentLevel(section);
    if (!why.empty()) {
      DebugLog::LogError(why + "; back to the section list");
      this->levelData().reset();
      if (const auto& back = LevelManager::Hooks().backToSectionList) back();
      return;
    }
    if (this->IsInGameScene()) {
      this->ReloadLevel();
    } else {
      SceneManager::LoadSceneAsync(this->GetSceneName(), true);
    }
  }

  // Why the level manager's current position in `section` cannot be played; empty when it can.
  std::string CheckCurrentLevel(int section) {
    const auto& list = this->GetLevelList(section);
    const std::string where = std::string(Game::kLevelName) + " section " + std::to_string(section);
    if (list.empty()) return where + " has no levels";
    const int index = LevelManager::currentLevel;
    if (index < 0 || index >= static_cast<int>(list.size())) return where + " has no level " + std::to_string(index);
    const std::string reason = Game::RefuseLevel(list[static_cast<std::size_t>(index)]);
    if (!reason.empty()) return where + " level " + std::to_string(index) + " refused: " + reason;
    return "";
  }

  // The level prepared last, when it passed the checks (the game controller plays it).
  static std::optional<L> GetCheckedLevel() {
    auto level = GameLevelLoader<L>::GetCurrentLevel();
    if (!level || !Game::RefuseLevel(*level).empty()) return std::nullopt;
    return *level;
  }
};
