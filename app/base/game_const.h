// GameConst: app-wide constants and lookup tables: the fixed scene names, the UI layer names,
// pacing intervals, the per-game icon names and colours of the home cards, the colours of the
// cards by position, the icon names of reward kinds and the colours of the section buttons.
// The tables are built on first use and only read afterwards.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/game_type.h"
#include "engine/render/color.h"

// How a game's home card looks.
struct GameIconStyle {
  std::string IcoName;
  engine::Color BgColor = engine::Color::Clear();
  std::string KtIcoName;
};

class GameConst {
 public:
  static constexpr std::string_view SCENE_HOME = "Home";
  static constexpr std::string_view SCENE_LAUNCHER = "GameLauncher";
  static constexpr std::string_view SCENE_LOADING = "Loading";
  static constexpr std::string_view LAYER_FORWARD_UI = "ForwardUI";
  static constexpr std::string_view DIALOG_UI = "DialogUI";
  // Seconds of a half-price hint period.
  static constexpr double HALF_OFF_OVERTIME = 600.0;
  // Seconds between two rate-us prompts.
  static constexpr int RATEUS_INTERVAL_TIME = 900;

  // One free hint is waiting: set by the lucky wheel's rewarded video, used up by the next tap
  // on the hint button. Not stored; main thread only.
  static inline bool IsFreeTip = false;

  // Per game, its home-card style. UNKNOW has no entry.
  static const std::map<GameType, GameIconStyle>& UIGameInfo();
  // The game's style, or an empty one (no names, all colour components 0) for a game without
  // an entry.
  static GameIconStyle GetGameIconStyle(GameType gameType);

  // The 13 colours of the home cards by position.
  static const std::vector<engine::Color>& GameItemColor();
  // The colour for card position `index`; an index outside the list gives the first colour.
  static engine::Color GetGameItemColor(int index);

  // Reward kind ("coin0", "halfOff", "xp", ...) to its icon name, and to its large icon name.
  static const std::map<std::string, std::string, std::less<>>& UIRewardsIco();
  static const std::map<std::string, std::string, std::less<>>& UIRewardsBigIco();

  // Section button colours by difficulty in capitals, a blank and the position 0 to 2
  // ("NOVICE 0"). Look keys up with CommonUtils::GetOrDefault: a missing key gives a colour
  // with all four components 0.
  static const std::map<std::string, engine::Color, std::less<>>& sectionItemColor();

  // The address of the fan page; none in this build.
  static std::string FanPageUrl();

  // The colour of eight hexadecimal digits RRGGBBAA (tables of this class).
  static engine::Color Hex(std::string_view rrggbbaa);
};
