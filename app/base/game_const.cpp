/*
 * Builds the colour and icon tables once, on first call, in function-local statics and hands them
 * out by const reference. Colour texts pass through Hex, so a mistyped entry is reported and
 * becomes a colour with all components 0 while the rest of the table is still built. The two Get
 * functions return copies and cover a missing entry themselves.
 */
#include "app/base/game_const.h"

#include "app/base/common_utils.h"
#include "app/base/debug_log.h"

engine::Color GameConst::Hex(std::string_view rrggbbaa) {
  // The length is tested first because the colour parse accepts other forms too: a six-digit
  // "55c052" is turned away here, reported and answered with the all-zero colour.
  if (rrggbbaa.size() == 8) {
    if (auto color = engine::Color::Parse(rrggbbaa)) return *color;
  }
  DebugLog::LogError(fmt::format("GameConst: '{}' is not an RRGGBBAA colour", rrggbbaa));
  return engine::Color::Clear();
}

const std::map<GameType, GameIconStyle>& GameConst::UIGameInfo() {
  static const std::map<GameType, GameIconStyle> table = [] {
    std::map<GameType, GameIconStyle> t;
    auto add = [&](GameType type, const char* word, const char* color) {
      // For FLOW this stores "connect", "katong-connect" and the colour with red 0x55, green 0xc0,
      // blue 0x52 and alpha 0xff. Assignment through [] means that a second row for the same type
      // would replace the first.
      t[type] = GameIconStyle{word, Hex(color), std::string("katong-") + word};
    };
    add(GameType::FLOW, "connect", "55c052ff");
    add(GameType::TANGRAM, "tangram", "e6477fff");
    add(GameType::PLUMBER, "plumber", "ec8349ff");
    add(GameType::ESCAPE, "escape", "1eb4d4ff");
    add(GameType::UNROLLBALL, "rolling-ball", "dd58ccff");
    add(GameType::BLOCKS, "blocks", "f2b512ff");
    add(GameType::ONESTROKE, "onestroke", "a24ed2ff");
    add(GameType::FILL, "fill", "f165a0ff");
    add(GameType::NUMBERLINK, "number-link", "646fdfff");
    add(GameType::HUELANE, "huelane", "99c835ff");
    add(GameType::DOTLINE, "waveline", "27b491ff");
    add(GameType::SUDOKU, "sudoku", "725dcbff");
    add(GameType::INKFOLD, "inkfold", "4194dbff");
    return t;
  }();
  return table;
}

GameIconStyle GameConst::GetGameIconStyle(GameType gameType) {
  return CommonUtils::GetOrDefault(UIGameInfo(), gameType);
}

const std::vector<engine::Color>& GameConst::GameItemColor() {
  static const std::vector<engine::Color> colors = [] {
    std::vector<engine::Color> c;
    for (const char* hex : {"FF4DC4FF", "13C4FFFF", "1BF809FF", "9B4BFFFF", "FBBB11FF", "29E750FF",
                            "4BA3F9FF", "FFA636FF", "AD4FFBFF", "44C6D2FF", "F04ED4FF", "BFDA45FF",
                            "35EA98FF"}) {
      c.push_back(Hex(hex));
    }
    return c;
  }();
  return colors;
}

engine::Color GameConst::GetGameItemColor(int index) {
  const auto& colors = GameItemColor();
  // With 13 colours, index 12 gives the last one, while 13 and -1 both give the first; nothing
  // wraps around. front() needs the list to be non-empty.
  if (index < 0 || index >= static_cast<int>(colors.size())) return colors.front();
  return colors[static_cast<size_t>(index)];
}

const std::map<std::string, std::string, std::less<>>& GameConst::UIRewardsIco() {
  // std::less<> lets a string_view be looked up without building a string. The coin keys carry a
  // digit, so the bare kind "coin" that CommonUtils::ParseReward yields is not a key.
  static const std::map<std::string, std::string, std::less<>> table = {
      {"coin0", "gift-coins-1"},   {"coin1", "gift-coins-2"},
      {"coin2", "gift-coins-3"},   {"coin3", "commodity3"},
      {"halfOff", "gift-free50"},  {"oneMore", "gift-palyagain-coins"},
      {"xp", "gift-xp"},
  };
  return table;
}

const std::map<std::string, std::string, std::less<>>& GameConst::UIRewardsBigIco() {
  // "coin3" has an entry only in UIRewardsIco, so a lookup here must cope with a missing key.
  static const std::map<std::string, std::string, std::less<>> table = {
      {"coin0", "gift-big-coins-1"},      {"coin1", "gift-big-coins-2"},
      {"coin2", "gift-big-coins-3"},      {"halfOff", "gift-big-free50"},
      {"oneMore", "gift-big-palyagain-coins"}, {"xp", "gift-big-xp"},
  };
  return table;
}

const std::map<std::string, engine::Color, std::less<>>& GameConst::sectionItemColor() {
  static const std::map<std::string, engine::Color, std::less<>> table = [] {
    std::map<std::string, engine::Color, std::less<>> t;
    const char* rows[][4] = {
        {"NOVICE", "99c835ff", "55c052ff", "27b491ff"},
        {"REGULAR", "1eb4d4ff", "4194dbff", "2b7cd8ff"},
        {"ADVANCED", "f2b512ff", "f6921dff", "ec7534ff"},
        {"EXPERT", "f165a0ff", "dd58ccff", "e6477fff"},
        {"MASTER", "a24ed2ff", "725dcbff", "646fdfff"},
    };
    for (const auto& row : rows) {
      // Row NOVICE with i = 1 gives the key "NOVICE 1" and 55c052ff; row[0] holds the name, so the
      // colours start at i + 1.
      for (int i = 0; i < 3; ++i) t[fmt::format("{} {}", row[0], i)] = Hex(row[i + 1]);
    }
    return t;
  }();
  return table;
}

std::string GameConst::FanPageUrl() { return {}; }
