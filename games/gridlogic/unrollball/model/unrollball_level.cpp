/*
 * Reads levels from JSON, checks them and writes level lists back as text. Reading has two stages:
 * LevelFromJson settles that members exist and have the right type, then CheckLevel tests what the
 * numbers mean for a board. ParseLevel and ParseLevelList report a bad level by throwing
 * std::runtime_error, while ParsePackLevel turns the same failures into a refusal. LevelToJson
 * does no checking of its own.
 */
#include "games/gridlogic/unrollball/model/unrollball_level.h"

#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace UnrollBall {

// Gives the side of a square board, or 0 when the count is not a square. For 16 the root is 4 and
// 4 * 4 matches; for 15 it is cut to 3, and none of 4, 9 and 16 matches. A count of 0 also gives
// 0.
int BoardSideFor(std::size_t cellCount) {
  const int n = static_cast<int>(std::sqrt(static_cast<double>(cellCount)));
  for (int side : {n - 1, n, n + 1}) {  // the square root of a large count may round either way
    if (side > 0 && static_cast<std::size_t>(side) * static_cast<std::size_t>(side) == cellCount) return side;
  }
  return 0;
}

// Returns the first problem found, or an empty string for a sound level. The size is settled
// first, because the later tests of hints and indices are measured against it.
std::string CheckLevel(const UnrollBallLevel& level) {
  const int n = BoardSideFor(level.items.size());
  if (n == 0) return "items holds " + std::to_string(level.items.size()) + " entries, which is not a square board";
  if (n < kMinBoardSize || n > kMaxBoardSize) return "a board of " + std::to_string(n) + " cells a side is too large";
  const int cells = n * n;
  for (std::size_t i = 0; i < level.items.size(); ++i) {
    if (!IsTileValue(level.items[i])) {
      return "items[" + std::to_string(i) + "] is " + std::to_string(level.items[i]) + ", not a tile value 0..11";
    }
  }
  // Hints may be left out altogether, but when present they need one entry per cell.
  if (!level.hints.empty() && level.hints.size() != level.items.size()) {
    return "hints holds " + std::to_string(level.hints.size()) + " entries for " + std::to_string(cells) + " cells";
  }
  for (std::size_t i = 0; i < level.hints.size(); ++i) {
    if (!IsTileValue(level.hints[i])) {
      return "hints[" + std::to_string(i) + "] is " + std::to_string(level.hints[i]) + ", not a tile value 0..11";
    }
  }
  auto onBoard = [cells](int index) { return index >= 0 && index < cells; };
  if (!onBoard(level.start)) return "start " + std::to_string(level.start) + " is off the board";
  if (!onBoard(level.end)) return "end " + std::to_string(level.end) + " is off the board";
  for (int index : level.locked) {
    if (!onBoard(index)) return "locked index " + std::to_string(index) + " is off the board";
  }
  return {};
}

namespace {

const nlohmann::json& Member(const nlohmann::json& record, const char* name) {
  auto it = record.find(name);
  if (it == record.end()) throw std::runtime_error(std::string("the level has no \"") + name + "\"");
  return *it;
}

// A member that is null is treated like a missing one: an error when required, otherwise an empty
// list.
std::vector<int> ReadInts(const nlohmann::json& record, const char* name, bool required) {
  std::vector<int> values;
  auto it = record.find(name);
  if (it == record.end() || it->is_null()) {
    if (required) throw std::runtime_error(std::string("the level has no \"") + name + "\"");
    return values;
  }
  if (!it->is_array()) throw std::runtime_error(std::string("\"") + name + "\" is not an array");
  values.reserve(it->size());
  for (const auto& v : *it) {
    if (!v.is_number_integer()) throw std::runtime_error(std::string("\"") + name + "\" holds a value that is not a whole number");
    const auto wide = v.get<long long>();
    // The value is read wide and tested before the cast, so that 2147483648 is refused instead of
    // turning into a different int.
    if (wide < -2147483648LL || wide > 2147483647LL) throw std::runtime_error(std::string("\"") + name + "\" holds a number out of range");
    values.push_back(static_cast<int>(wide));
  }
  return values;
}

int ReadInt(const nlohmann::json& record, const char* name) {
  const nlohmann::json& v = Member(record, name);
  if (!v.is_number_integer()) throw std::runtime_error(std::string("\"") + name + "\" is not a whole number");
  const auto wide = v.get<long long>();
  if (wide < -2147483648LL || wide > 2147483647LL) throw std::runtime_error(std::string("\"") + name + "\" is out of range");
  return static_cast<int>(wide);
}

nlohmann::json ParseText(std::string_view text) {
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    // Rethrown as std::runtime_error, the type this file uses for its other failures, so callers
    // need to catch just one.
    throw std::runtime_error(std::string("the text is not JSON: ") + e.what());
  }
}

}  // namespace

// Checks the shape only: items, start and end must be there, while hints and locked may be absent.
// The result can still hold tile values or indices that do not fit a board, so callers here pass
// it to CheckLevel next.
UnrollBallLevel LevelFromJson(const nlohmann::json& record) {
  if (!record.is_object()) throw std::runtime_error("the level is not a JSON object");
  UnrollBallLevel level;
  level.items = ReadInts(record, "items", true);
  level.hints = ReadInts(record, "hints", false);
  level.start = ReadInt(record, "start");
  level.end = ReadInt(record, "end");
  level.locked = ReadInts(record, "locked", false);
  return level;
}

nlohmann::ordered_json LevelToJson(const UnrollBallLevel& level) {
  // The members in the record's own order, so that the files read like the record.
  nlohmann::ordered_json record = nlohmann::ordered_json::object();
  record["items"] = level.items;
  record["hints"] = level.hints;
  record["start"] = level.start;
  record["end"] = level.end;
  record["locked"] = level.locked;
  return record;
}

kit::Parsed<UnrollBallLevel> ParsePackLevel(const kit::LevelSource& source) {
  using Parsed = kit::Parsed<UnrollBallLevel>;
  if (source.json == nullptr) return Parsed::Refuse("the level is not a JSON object");
  try {
    UnrollBallLevel level = LevelFromJson(*source.json);
    // CheckLevel reports by text and LevelFromJson by exception; both end as a refusal that
    // carries the message.
    if (std::string why = CheckLevel(level); !why.empty()) return Parsed::Refuse(why);
    return {std::move(level), ""};
  } catch (const std::runtime_error& e) {
    return Parsed::Refuse(e.what());
  }
}

UnrollBallLevel ParseLevel(std::string_view text) {
  UnrollBallLevel level = LevelFromJson(ParseText(text));
  if (std::string why = CheckLevel(level); !why.empty()) throw std::runtime_error(why);
  return level;
}

UnrollBallLevelList ParseLevelList(std::string_view text) {
  UnrollBallLevelList levels;
  // Blank text counts as a list without levels, not as broken JSON; a missing or null "list" is
  // treated the same way below.
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return levels;
  const nlohmann::json doc = ParseText(text);
  if (!doc.is_object()) throw std::runtime_error("the level list is not a JSON object");
  auto it = doc.find("list");
  if (it == doc.end() || it->is_null()) return levels;
  if (!it->is_array()) throw std::runtime_error("\"list\" is not an array");
  for (std::size_t i = 0; i < it->size(); ++i) {
    try {
      UnrollBallLevel level = LevelFromJson((*it)[i]);
      if (std::string why = CheckLevel(level); !why.empty()) throw std::runtime_error(why);
      levels.list.push_back(std::move(level));
    } catch (const std::runtime_error& e) {
      // One bad level rejects the whole list. The number added counts from 1, so the entry at
      // index 0 is reported as "level 1".
      throw std::runtime_error("level " + std::to_string(i + 1) + ": " + e.what());
    }
  }
  return levels;
}

// Writes one level per line, so a change to one level touches one line of the text. The frame is
// put together by hand, since dump() without an indent keeps each record on a single line.
std::string WriteLevelList(const UnrollBallLevelList& levels) {
  std::string text = "{\"list\": [";
  for (std::size_t i = 0; i < levels.list.size(); ++i) {
    text += i == 0 ? "\n  " : ",\n  ";
    text += LevelToJson(levels.list[i]).dump();
  }
  // An empty list closes on the same line, giving {"list": []}; otherwise the bracket gets a line
  // of its own.
  text += levels.list.empty() ? "]}\n" : "\n]}\n";
  return text;
}

}  // namespace UnrollBall
