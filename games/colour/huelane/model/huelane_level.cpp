/*
 * Reads level lines in two stages and writes them back. HuelaneLevel::Parse takes the text apart
 * by "|", ";" and "," and settles only its form, while CheckLevel judges whether the values make a
 * board. ReadSection runs both on each non-empty line and keeps a place for refused ones. A reason
 * travels upward through the error string unchanged until ReadSection puts the line number in
 * front.
 */
#include "games/colour/huelane/model/huelane_level.h"

#include <charconv>
#include <set>
#include <utility>

#include "engine/base/strings.h"
#include "games/colour/huelane/model/huelane_color.h"

namespace Huelane {

namespace {

// Every piece between separators, empty ones kept (the level text's own split).
std::vector<std::string_view> SplitKeep(std::string_view text, char separator) {
  // An empty text yields one empty piece, so the result is never empty and a caller may subtract
  // one from its size. The pieces are views into the caller's text and must not outlive it.
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  while (true) {
    std::size_t at = text.find(separator, start);
    if (at == std::string_view::npos) {
      pieces.push_back(text.substr(start));
      return pieces;
    }
    pieces.push_back(text.substr(start, at - start));
    start = at + 1;
  }
}

// The whole trimmed piece has to be one int: "12a", an empty piece and a number that overflows int
// are refused. from_chars does not accept a leading plus, so one is stripped first.
std::optional<int> ParseInt(std::string_view text) {
  text = engine::TrimAsciiSpace(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

bool Fail(std::string* error, std::string reason) {
  if (error) *error = std::move(reason);
  return false;
}

}  // namespace

std::optional<HuelaneCell> HuelaneCell::Parse(std::string_view text, std::string* error) {
  std::vector<std::string_view> fields = SplitKeep(text, ',');
  if (fields.size() < 6) {
    Fail(error, "cell \"" + std::string(text) + "\" has " + std::to_string(fields.size()) + " fields, not 6");
    return std::nullopt;
  }
  int values[4];
  static constexpr const char* kNames[4] = {"index", "x", "y", "cloneIndex"};
  for (int i = 0; i < 4; ++i) {
    auto value = ParseInt(fields[static_cast<std::size_t>(i)]);
    if (!value) {
      Fail(error, std::string("cell \"") + std::string(text) + "\": " + kNames[i] + " is not an integer");
      return std::nullopt;
    }
    values[i] = *value;
  }
  HuelaneCell cell;
  cell.index = values[0];
  cell.x = values[1];
  cell.y = values[2];
  cell.cloneIndex = values[3];
  // The colour is taken as it stands, spaces included; CheckLevel tests its digits later. A last
  // field other than exactly "1" counts as not shown.
  cell.color = std::string(fields[4]);
  cell.defaultShow = fields[5] == "1";
  return cell;
}

std::string HuelaneCell::ToText(const HuelaneCell& cell) {
  return std::to_string(cell.index) + "," + std::to_string(cell.x) + "," + std::to_string(cell.y) + "," +
         std::to_string(cell.cloneIndex) + "," + cell.color + "," + (cell.defaultShow ? "1" : "0");
}

std::optional<HuelaneLevel> HuelaneLevel::Parse(std::string_view text, std::string* error) {
  std::vector<std::string_view> parts = SplitKeep(text, '|');
  if (parts.size() < 3) {
    Fail(error, "the line has " + std::to_string(parts.size() - 1) + " \"|\" separators, not 2");
    return std::nullopt;
  }
  HuelaneLevel level;
  auto gameType = ParseInt(parts[0]);
  auto itemSize = ParseInt(parts[1]);
  if (!gameType) {
    Fail(error, "the kind \"" + std::string(parts[0]) + "\" is not an integer");
    return std::nullopt;
  }
  if (!itemSize) {
    Fail(error, "the size \"" + std::string(parts[1]) + "\" is not an integer");
    return std::nullopt;
  }
  level.gameType = *gameType;
  level.itemSize = *itemSize;
  // One bad cell refuses the whole level. Because empty pieces are kept, a ";" after the last cell
  // makes an empty cell text, which fails for having 1 field instead of 6.
  for (std::string_view piece : SplitKeep(parts[2], ';')) {
    auto cell = HuelaneCell::Parse(piece, error);
    if (!cell) return std::nullopt;
    level.levelList.push_back(std::move(*cell));
  }
  return level;
}

std::string HuelaneLevel::ToText(const HuelaneLevel& level) {
  std::string text = std::to_string(level.gameType) + "|" + std::to_string(level.itemSize) + "|";
  for (std::size_t i = 0; i < level.levelList.size(); ++i) {
    if (i > 0) text += ';';
    text += HuelaneCell::ToText(level.levelList[i]);
  }
  return text;
}

std::string CheckLevel(const HuelaneLevel& level) {
  if (level.gameType < 0 || level.gameType >= HuelaneLevelType::kCount) {
    return "kind " + std::to_string(level.gameType) + " is not 0..4";
  }
  if (level.itemSize < kMinItemSize || level.itemSize > kMaxItemSize) {
    return "size " + std::to_string(level.itemSize) + " is not " + std::to_string(kMinItemSize) + ".." +
           std::to_string(kMaxItemSize);
  }
  if (level.levelList.empty()) return "the level has no cells";
  const int side = level.itemSize;
  std::set<int> indices;
  std::set<std::pair<int, int>> places;
  // Indices and places are each kept unique but are not compared with each other, so the cell at
  // (0, 0) may carry index 7. The clone check below relies on unique indices to find a single
  // partner.
  for (const HuelaneCell& cell : level.levelList) {
    const std::string name = "cell " + std::to_string(cell.index);
    if (cell.x < 0 || cell.x >= side || cell.y < 0 || cell.y >= side) {
      return name + " at (" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + ") is outside the " +
             std::to_string(side) + " x " + std::to_string(side) + " grid";
    }
    if (cell.index < 0 || cell.index >= side * side) return name + ": the index is outside the grid";
    if (!indices.insert(cell.index).second) return name + ": the index is used twice";
    if (!places.insert({cell.x, cell.y}).second) return name + ": another cell has the same place";
    if (!HuelaneColorUtils::IsHexColor(cell.color)) return name + ": colour \"" + cell.color + "\" is not six hex digits";
  }
  for (const HuelaneCell& cell : level.levelList) {
    if (cell.cloneIndex == -1) continue;
    const std::string name = "cell " + std::to_string(cell.index);
    if (level.gameType != HuelaneLevelType::GAME_TYPE_CLONE) return name + ": a clone link on a level that is not a clone level";
    const HuelaneCell* partner = nullptr;
    for (const HuelaneCell& other : level.levelList) {
      // Comparing addresses keeps a cell from being its own partner: a cell 4 with cloneIndex 4
      // finds none and is refused.
      if (other.index == cell.cloneIndex && &other != &cell) partner = &other;
    }
    if (!partner) return name + ": cloneIndex " + std::to_string(cell.cloneIndex) + " names no other cell of the level";
    // Links have to run both ways: if 3 names 7, then 7 has to name 3, so clones come in exact
    // pairs.
    if (partner->cloneIndex != cell.index) return name + ": its clone partner does not name it back";
    // Colours are compared as text, so the same digits in another letter case count as different.
    if (partner->color != cell.color) return name + ": its clone partner has another colour";
  }
  return {};
}

std::vector<std::optional<HuelaneLevel>> ReadSection(std::string_view text, std::vector<std::string>* errors) {
  std::vector<std::optional<HuelaneLevel>> levels;
  int lineNumber = 0;
  for (std::string_view line : engine::SplitNonEmpty(text, {"\r", "\n"})) {
    ++lineNumber;
    std::string error;
    std::optional<HuelaneLevel> level = HuelaneLevel::Parse(line, &error);
    // A line that parsed has left error empty, so from here it holds CheckLevel's answer alone,
    // and an empty string means the level is accepted.
    if (level) error = CheckLevel(*level);
    if (!error.empty()) {
      if (errors) errors->push_back("line " + std::to_string(lineNumber) + ": " + error);
      level.reset();
    }
    levels.push_back(std::move(level));
  }
  return levels;
}

std::string WriteSection(const std::vector<HuelaneLevel>& levels) {
  std::string text;
  for (const HuelaneLevel& level : levels) text += HuelaneLevel::ToText(level) + "\n";
  return text;
}

}  // namespace Huelane
