/*
 * Converts level records between JSON text, packed integers and board types. When reading,
 * ReadLevel checks the JSON types and throws on a wrong one, then CheckLevel checks the ranges and
 * returns a reason; ParseLevelList turns both into error texts. The decoding functions do no
 * checks of their own, so keys must pass the checks before they reach them.
 */
#include "games/linelink/dotline/model/dotline_level.h"

#include <nlohmann/json.hpp>

namespace DotLine {

// Each dot index gets one byte, so a side may have at most 16 dots. On a board of 5, (0,1)-(1,1)
// has the indices 1 and 6 and packs to 1 * 256 + 6 = 262.
int PackLineKey(const PointPair& pair, int cellSize) {
  int a = DotIndex(pair.start, cellSize);
  int b = DotIndex(pair.end, cellSize);
  return DotLineUtils::Combine(std::min(a, b), std::max(a, b));
}

PointPair KeyToPointPair(int packedKey, int cellSize) {
  // The Point here carries two dot indices, not a column and a row.
  Point key = DotLineUtils::ToPoint(packedKey);
  return PointPair(PointByIndex(key.x, cellSize), PointByIndex(key.y, cellSize));
}

std::vector<PointPair> DecodeLines(const std::vector<int>& packedKeys, int cellSize) {
  std::vector<PointPair> pairs;
  pairs.reserve(packedKeys.size());
  for (int key : packedKeys) pairs.push_back(KeyToPointPair(key, cellSize));
  return pairs;
}

std::string CheckLineKey(int packedKey, int cellSize) {
  const int dots = cellSize * cellSize;
  // Must come before the unpacking, which masks off higher bits: 65798 would otherwise pass as
  // 262.
  if (packedKey < 0 || packedKey > 0xFFFF) return "line key " + std::to_string(packedKey) + " is not a packed key";
  Point key = DotLineUtils::ToPoint(packedKey);
  if (key.x >= dots || key.y >= dots) {
    return "line key " + std::to_string(packedKey) + " names a dot outside the board of " + std::to_string(dots);
  }
  // This also refuses key 0, so no valid line key is 0.
  if (key.x == key.y) return "line key " + std::to_string(packedKey) + " joins a dot to itself";
  return {};
}

std::string CheckHintPoint(int packedPoint, int cellSize) {
  if (packedPoint < 0 || packedPoint > 0xFFFF) return "hint point " + std::to_string(packedPoint) + " is not packed";
  // Unlike in a line key, the two bytes are the column and the row themselves, so each is held
  // against cellSize rather than the number of dots. 262 is column 1, row 6, and is refused on a
  // board of 5.
  Point p = DotLineUtils::ToPoint(packedPoint);
  if (p.x >= cellSize || p.y >= cellSize) return "hint point " + std::to_string(packedPoint) + " is outside the board";
  return {};
}

std::string CheckLevel(const DotLineLevel& level, int cellSize) {
  // GetMode casts the number without a test, so the range has to be enforced here.
  if (level.m < 0 || level.m > 2) return "mode " + std::to_string(level.m) + " is not 0..2";
  if (level.lines.empty()) return "the level has no lines";
  if (level.graphs.empty()) return "the level has no target figure";
  for (const auto* keys : {&level.graphs, &level.lines, &level.extras}) {
    for (int key : *keys) {
      if (std::string error = CheckLineKey(key, cellSize); !error.empty()) return error;
    }
  }
  for (const DotLineHint& hint : level.hints) {
    // A switch has key 0, which CheckLineKey would refuse. A hook on dot (0,0) also has p 0, but
    // its key is not 0, so it is still checked.
    if (hint.IsEmpty()) continue;
    if (std::string error = CheckHintPoint(hint.p, cellSize); !error.empty()) return error;
    if (std::string error = CheckLineKey(hint.k, cellSize); !error.empty()) return "hint " + error;
  }
  return {};
}

DotLineStep HintToStep(const DotLineHint& hint, int cellSize) {
  if (hint.IsEmpty()) return DotLineStep();
  return DotLineStep(DotLineUtils::ToPoint(hint.p), KeyToPointPair(hint.k, cellSize));
}

DotLineHint StepToHint(const DotLineStep& step, int cellSize) {
  if (step.IsEmpty()) return {};
  // Reads both members, so a step must hold both or neither. Its further splits are not stored in
  // the hint.
  return {DotLineUtils::Combine(step.point->x, step.point->y), PackLineKey(*step.pointPair, cellSize)};
}

namespace {

std::vector<int> ReadInts(const nlohmann::json& record, const char* key) {
  std::vector<int> values;
  auto it = record.find(key);
  // A missing or null list counts as empty; whether that is allowed is left to CheckLevel.
  if (it == record.end() || it->is_null()) return values;
  if (!it->is_array()) throw std::runtime_error(std::string("\"") + key + "\" is not an array");
  for (const auto& v : *it) {
    if (!v.is_number_integer()) throw std::runtime_error(std::string("\"") + key + "\" holds a value that is not an integer");
    values.push_back(v.get<int>());
  }
  return values;
}

DotLineLevel ReadLevel(const nlohmann::json& record) {
  if (!record.is_object()) throw std::runtime_error("the record is not an object");
  DotLineLevel level;
  level.graphs = ReadInts(record, "graphs");
  level.lines = ReadInts(record, "lines");
  level.extras = ReadInts(record, "extras");
  if (auto it = record.find("hints"); it != record.end() && !it->is_null()) {
    if (!it->is_array()) throw std::runtime_error("\"hints\" is not an array");
    for (const auto& h : *it) {
      if (!h.is_object()) throw std::runtime_error("a hint is not an object");
      DotLineHint hint;
      auto p = h.find("p");
      auto k = h.find("k");
      if (p != h.end() && !p->is_number_integer()) throw std::runtime_error("a hint's \"p\" is not an integer");
      if (k != h.end() && !k->is_number_integer()) throw std::runtime_error("a hint's \"k\" is not an integer");
      // An absent number stays 0, so a hint with neither field reads as a switch.
      if (p != h.end()) hint.p = p->get<int>();
      if (k != h.end()) hint.k = k->get<int>();
      level.hints.push_back(hint);
    }
  }
  // Without "m" the level is mode 0. A null is refused here, unlike for the lists.
  if (auto it = record.find("m"); it != record.end()) {
    if (!it->is_number_integer()) throw std::runtime_error("\"m\" is not an integer");
    level.m = it->get<int>();
  }
  return level;
}

}  // namespace

std::vector<std::optional<DotLineLevel>> ParseLevelList(std::string_view text, int cellSize,
                                                        std::vector<std::string>* errors) {
  std::vector<std::optional<DotLineLevel>> levels;
  auto fail = [&](const std::string& message) {
    if (errors) errors->push_back(message);
  };
  // With exceptions off, bad text comes back as a discarded value instead of a throw.
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded()) {
    fail("the level pack is not JSON");
    return levels;
  }
  if (!doc.is_object() || !doc.contains("list") || !doc["list"].is_array()) {
    fail("the level pack has no \"list\" array");
    return levels;
  }
  for (const auto& record : doc["list"]) {
    // The size is the index of this record, counted from 0, because each pass adds exactly one
    // entry, refused or not.
    const std::string where = "level " + std::to_string(levels.size()) + ": ";
    try {
      DotLineLevel level = ReadLevel(record);
      if (std::string error = CheckLevel(level, cellSize); !error.empty()) {
        fail(where + error);
        levels.emplace_back();
      } else {
        levels.emplace_back(std::move(level));
      }
    } catch (const std::exception& e) {
      fail(where + e.what());
      levels.emplace_back();
    }
  }
  return levels;
}

std::string WriteLevelList(const std::vector<DotLineLevel>& levels) {
  std::string text = "{\"list\": [\n";
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const DotLineLevel& level = levels[i];
    nlohmann::json record;
    record["graphs"] = level.graphs;
    record["lines"] = level.lines;
    record["extras"] = level.extras;
    // Made an array explicitly, so a level without hints writes [] and not null.
    nlohmann::json hints = nlohmann::json::array();
    for (const DotLineHint& h : level.hints) hints.push_back({{"p", h.p}, {"k", h.k}});
    record["hints"] = hints;
    record["m"] = level.m;
    // The outer list is put together by hand to keep each record on one line; the last one takes
    // no comma.
    text += "  " + record.dump() + (i + 1 < levels.size() ? ",\n" : "\n");
  }
  text += "]}\n";
  return text;
}

}  // namespace DotLine
