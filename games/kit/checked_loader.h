// The one level loader of the games: a section's pack is read by the game's pack format (from
// its registry row), every level parsed and checked by the game once, when the section is
// first needed, and the result kept for the run. `Game` is the loader class itself and gives
//
//   static constexpr GameType kType = GameType::SUDOKU;
//   static constexpr const char* kLevelName = "sudoku";   // how the log names its sections
//   static kit::Parsed<SudokuLevel> ParseLevel(const kit::LevelSource& source);
//
// ParseLevel refuses, with a reason, anything the game cannot play (a value out of range, an
// unknown kind). LoadLevel then shows the level at the level manager's current position: an
// empty or unreadable section, a missing level or a refused one is logged with its reason and
// the player goes back to the section list; a good one loads the game's scene (named by the
// registry row) or, when that scene runs already, rebuilds the running level through
// BaseGameController::RefreshLevelData(). The controller reads the checked level once, with
// CurrentLevel(), in its InitLevel.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "app/base/debug_log.h"
#include "data/content/level_loader.h"
#include "frontend/shell/base_game_controller.h"
#include "games/kit/model/game_registry.h"
#include "games/kit/model/section_reader.h"

namespace kit {

// The loader's steps that do not depend on the game, kept out of line so that the header pulls
// in neither the scene flow nor the content store.
namespace loader_detail {
// The section's pack text from the content store; empty without one.
std::string SectionText(GameType type, int section);
// The game's scene is the active one of a running runtime.
bool IsActiveScene(const std::string& sceneName);
// Rebuilds the running level through the live controller, or loads the scene behind the
// loading view.
void ShowLevel(const std::string& sceneName);
void LogError(const std::string& text);
// Logs why and sends the player back to the section list (BaseGameController::RefuseLevel).
void Refuse(const std::string& why);
}  // namespace loader_detail

template <class Game, class L>
class CheckedLoader : public ILevelLoader {
 public:
  using Level = L;
  using Section = SectionRead<L>;

  void LoadLevel(int section, int level) override {
    const int index = level;
    const Section& read = GetSection(section);
    Current() = {};
    const std::string why = read.Refusal(index);
    if (!why.empty()) {
      RefuseAndReturn(section, index, why);
      return;
    }
    Current().level = std::make_shared<L>(*read.Get(index));
    Current().section = section;
    Current().index = index;
    static_cast<Game*>(this)->OnLevelPrepared(*Current().level);
    loader_detail::ShowLevel(SceneName());
  }

  // The game's scene, as its registry row names it.
  static std::string SceneName() {
    const games::GameInfo* row = games::Find(Game::kType);
    return row ? std::string(row->sceneName) : std::string();
  }
  static PackFormat Format() {
    const games::GameInfo* row = games::Find(Game::kType);
    return row ? row->packFormat : PackFormat::Unknown;
  }

  static bool IsInGameScene() { return loader_detail::IsActiveScene(SceneName()); }

  // The section read and checked once per run (an unreadable pack is kept as read too: it
  // does not change during a run).
  static const Section& GetSection(int section) {
    auto& cache = Sections();
    if (auto it = cache.find(section); it != cache.end()) return it->second;
    const std::string text = loader_detail::SectionText(Game::kType, section);
    Section read = ReadText(text);
    if (!read.error.empty()) {
      loader_detail::LogError(std::string(Game::kLevelName) + " section " + std::to_string(section) + " is refused: " +
                              read.error);
    }
    return cache.emplace(section, std::move(read)).first->second;
  }

  // A pack text read by the game's format and parse function (tools and tests).
  static Section ReadText(std::string_view text) {
    return ReadSection<L>(Format(), text, [](const LevelSource& source) { return Game::ParseLevel(source); });
  }

  // The level prepared by the last LoadLevel when it passed the checks; nullptr otherwise.
  static const L* CurrentLevel() { return Current().level.get(); }
  static int CurrentSection() { return Current().section; }
  static int CurrentIndex() { return Current().index; }

  // Forgets the read sections and the current level (tests).
  static void ResetShared() {
    Sections().clear();
    Current() = {};
  }

 protected:
  // Called with the level that passed, before its scene loads or reloads (guide bookkeeping).
  void OnLevelPrepared(const L&) {}

  static void RefuseAndReturn(int section, int index, const std::string& why) {
    loader_detail::Refuse(std::string(Game::kLevelName) + " section " + std::to_string(section) + " level " +
                          std::to_string(index) + " cannot be played: " + why);
  }

 private:
  struct Prepared {
    std::shared_ptr<L> level;
    int section = -1;
    int index = -1;
  };
  static std::map<int, Section>& Sections() {
    static std::map<int, Section> sections;
    return sections;
  }
  static Prepared& Current() {
    static Prepared current;
    return current;
  }
};

}  // namespace kit
