/*
 * Converts chapter JSON to level records and back, and judges whether a level can be played. Both
 * public parsers go down through ReadLevel, ReadNode, ReadList and ReadInt, which throw
 * std::runtime_error; each layer puts its place in front of the message, and the parser turns the
 * exception into an empty result with a reason. Parsing tests only shapes, number ranges and node
 * keys, so a caller that needs a playable level runs CheckLevel on the result. CheckLevel tests
 * links before it counts lines and replays the steps, because the later tests build on the earlier
 * ones.
 */
#include "games/pathdraw/onestroke/model/onestroke_level.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "games/pathdraw/onestroke/model/onestroke_board.h"

namespace OneStroke {

namespace {

using Json = nlohmann::ordered_json;

// More parallel lines than this between two nodes cannot be told apart on the board.
constexpr int kMaxParallelLines = 6;

std::string Describe(int value) { return std::to_string(value); }

// The value is read as 64 bits and compared before the cast, so 3000000000 is refused rather than
// cut down to some other int. A number written as 3.0 is a float to the JSON library and is
// refused too.
int ReadInt(const Json& value, const std::string& what) {
  if (!value.is_number_integer()) throw std::runtime_error(what + " is not a whole number");
  const auto number = value.get<std::int64_t>();
  if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
    throw std::runtime_error(what + " is out of range");
  }
  return static_cast<int>(number);
}

// A missing key and an explicit null both give nullopt, while [] gives a list that is present but
// empty. The two stay distinct in comparison and when written back. One bad entry refuses the
// whole list.
std::optional<std::vector<int>> ReadList(const Json& record, const char* key, const std::string& where) {
  auto it = record.find(key);
  if (it == record.end() || it->is_null()) return std::nullopt;
  if (!it->is_array()) throw std::runtime_error(where + "\"" + key + "\" is not a list");
  std::vector<int> list;
  list.reserve(it->size());
  for (const Json& v : *it) list.push_back(ReadInt(v, where + "an entry of \"" + key + "\""));
  return list;
}

// Absent fields keep the defaults of OneStrokeNode. A record without nodeIndex therefore counts as
// node 0 and passes only under the key "0". Null stands for a missing value only in the two lists;
// for the other fields it is refused.
OneStrokeNode ReadNode(const std::string& key, const Json& record) {
  const std::string where = "node \"" + key + "\": ";
  if (!record.is_object()) throw std::runtime_error(where + "is not an object");
  OneStrokeNode node;
  if (auto it = record.find("nodeIndex"); it != record.end()) node.nodeIndex = ReadInt(*it, where + "\"nodeIndex\"");
  node.nextIndexsTwoWay = ReadList(record, "nextIndexsTwoWay", where);
  node.nextIndexsOneWay = ReadList(record, "nextIndexsOneWay", where);
  if (auto it = record.find("wormHoleIndex"); it != record.end()) {
    node.wormHoleIndex = ReadInt(*it, where + "\"wormHoleIndex\"");
  }
  if (auto it = record.find("triggerToChangeDirection"); it != record.end()) {
    if (!it->is_boolean()) throw std::runtime_error(where + "\"triggerToChangeDirection\" is not a flag");
    node.triggerToChangeDirection = it->get<bool>();
  }
  // The comparison is on text, so node 7 must be stored under "7"; "07" is refused. Since the keys
  // of an object are unique, no two nodes of a level can then share an index.
  if (key != std::to_string(node.nodeIndex)) {
    throw std::runtime_error(where + "holds the node " + Describe(node.nodeIndex) + " under another key");
  }
  return node;
}

// The position is the zero-based place in the chapter's list and serves only the messages; it is
// unrelated to levelIndex.
OneStrokeLevelData ReadLevel(const Json& record, std::size_t position) {
  const std::string where = "level record " + std::to_string(position) + ": ";
  if (!record.is_object()) throw std::runtime_error(where + "is not an object");
  OneStrokeLevelData level;
  if (auto it = record.find("nodes"); it != record.end() && !it->is_null()) {
    if (!it->is_object()) throw std::runtime_error(where + "\"nodes\" is not an object");
    // The ordered JSON type walks the keys as the text lists them, and that becomes the table
    // order. A key-sorting type would put "10" before "9" and so change which end of a pair comes
    // first.
    for (auto node = it->begin(); node != it->end(); ++node) {
      try {
        level.nodes.Put(ReadNode(node.key(), node.value()));
      } catch (const std::runtime_error& e) {
        // Adds the outer place, giving a reason such as: level record 2: node "31": is not an
        // object.
        throw std::runtime_error(where + e.what());
      }
    }
  }
  level.steps = ReadList(record, "steps", where);
  if (auto it = record.find("levelIndex"); it != record.end()) level.levelIndex = ReadInt(*it, where + "\"levelIndex\"");
  return level;
}

Json ListJson(const std::optional<std::vector<int>>& list) { return list ? Json(*list) : Json(nullptr); }

// Each node is keyed by its own index, which is what ReadNode demands when the text is read again.
// The order of the assignments is the order of the keys in the output.
Json LevelJson(const OneStrokeLevelData& level) {
  Json nodes = Json::object();
  for (const OneStrokeNode& node : level.nodes) {
    Json record = Json::object();
    record["nodeIndex"] = node.nodeIndex;
    record["nextIndexsTwoWay"] = ListJson(node.nextIndexsTwoWay);
    record["nextIndexsOneWay"] = ListJson(node.nextIndexsOneWay);
    record["wormHoleIndex"] = node.wormHoleIndex;
    record["triggerToChangeDirection"] = node.triggerToChangeDirection;
    nodes[std::to_string(node.nodeIndex)] = std::move(record);
  }
  Json record = Json::object();
  record["nodes"] = std::move(nodes);
  record["steps"] = ListJson(level.steps);
  record["levelIndex"] = level.levelIndex;
  return record;
}

}  // namespace

// Each pair is counted from the first node and list that mention it. With two two-way lines
// between 31 and 40, both nodes list the other twice; node 31 adds 2 under "31-40", and the
// entries at 40 find the key already built, so the result is 2 and not 4.
int CountLines(const OneStrokeNodeTable& nodes) {
  int lines = 0;
  std::vector<std::string> built;
  for (const OneStrokeNode& node : nodes) {
    for (const auto* list : {&node.nextIndexsTwoWay, &node.nextIndexsOneWay}) {
      for (int target : Entries(*list)) {
        const std::string key = OneStrokeNodeLines::getNodeLinesString(node.nodeIndex, target);
        // Also skips the repeated entries of the same list, whose number std::count has already
        // added in full.
        if (std::find(built.begin(), built.end(), key) != built.end()) continue;
        built.push_back(key);
        lines += static_cast<int>(std::count(Entries(*list).begin(), Entries(*list).end(), target));
      }
    }
  }
  return lines;
}

// Returns the first reason met, in table order, so a level with several faults reports one at a
// time.
std::string CheckLevel(const OneStrokeLevelData& level) {
  if (level.levelIndex < 0) return "levelIndex " + Describe(level.levelIndex) + " is negative";
  for (const OneStrokeNode& node : level.nodes) {
    const std::string where = "node " + Describe(node.nodeIndex) + ": ";
    if (!IsNodePlace(node.nodeIndex)) return where + "is outside the board of 0..80";
    if (node.IsWormHole()) {
      if (node.triggerToChangeDirection) return where + "is both a wormhole and a trigger";
      const OneStrokeNode* partner = level.nodes.Find(node.wormHoleIndex);
      // The self test is needed because a node naming itself would otherwise count as a partner
      // that names it back. If 5 names 12, then 12 must name 5.
      if (node.wormHoleIndex == node.nodeIndex || partner == nullptr || partner->wormHoleIndex != node.nodeIndex) {
        return where + "names the wormhole partner " + Describe(node.wormHoleIndex) + ", which does not name it back";
      }
    }
    for (const auto* list : {&node.nextIndexsTwoWay, &node.nextIndexsOneWay}) {
      for (int target : Entries(*list)) {
        const std::string line = where + "the line to " + Describe(target);
        if (!IsNodePlace(target)) return line + " leaves the board of 0..80";
        if (target == node.nodeIndex) return line + " joins the node to itself";
        // Without a wormhole the index is -1, which cannot match here since the target has already
        // been found to lie on the board.
        if (target == node.wormHoleIndex) return line + " joins two wormhole partners";
        const OneStrokeNode* other = level.nodes.Find(target);
        if (other == nullptr) return line + " names a node missing from the table";
        const int twoWay = node.CountTwoWayLinksTo(target);
        const int oneWay = node.CountOneWayLinksTo(target);
        // Each end that lists the other reaches this test, so a surplus on either side is caught,
        // even when the opposite list is missing.
        if (twoWay != other->CountTwoWayLinksTo(node.nodeIndex)) {
          return line + ": the two ends list different numbers of two-way lines";
        }
        if ((twoWay > 0 && (oneWay > 0 || other->CountOneWayLinksTo(node.nodeIndex) > 0)) ||
            (oneWay > 0 && other->CountOneWayLinksTo(node.nodeIndex) > 0)) {
          return line + ": the pair is joined by more than one kind or direction of line";
        }
        if (twoWay > kMaxParallelLines || oneWay > kMaxParallelLines) {
          return line + ": more than " + Describe(kMaxParallelLines) + " parallel lines";
        }
      }
    }
  }
  const int lines = CountLines(level.nodes);
  // Without this test a level with no lines and a single stored step would pass the count below,
  // as 1 equals 0 + 1.
  if (lines == 0) return "the level has no lines";
  const std::vector<int>& steps = Entries(level.steps);
  if (static_cast<int>(steps.size()) != lines + 1) {
    return "the stored steps hold " + Describe(static_cast<int>(steps.size())) + " entries for " + Describe(lines) +
           " lines";
  }
  for (int step : steps) {
    if (!level.nodes.Contains(step)) return "the stored step " + Describe(step) + " is no node of the level";
  }
  // Runs last, when the links, the wormhole pairs and the number of steps are known to agree.
  if (!ReplayWins(level)) return "the stored steps do not draw the level in one stroke";
  return {};
}

// The error pointer may be null, and on success its string is left untouched.
std::optional<OneStrokeChapterData> ParseChapter(std::string_view text, std::string* error) {
  auto fail = [&](const std::string& reason) -> std::optional<OneStrokeChapterData> {
    if (error) *error = reason;
    return std::nullopt;
  };
  // The false argument turns off parse exceptions; broken text comes back as a discarded value
  // instead.
  Json doc = Json::parse(text, nullptr, false);
  if (doc.is_discarded()) return fail("the chapter is not JSON");
  if (!doc.is_object()) return fail("the chapter is not a JSON object");
  OneStrokeChapterData chapter;
  // The JSON library's own exceptions do not derive from std::runtime_error and would pass this
  // catch. The readers therefore test a value's type before calling get; keep that order when
  // adding a field.
  try {
    if (auto it = doc.find("chapterIndex"); it != doc.end()) chapter.chapterIndex = ReadInt(*it, "\"chapterIndex\"");
    if (auto it = doc.find("levels"); it != doc.end() && !it->is_null()) {
      if (!it->is_array()) return fail("\"levels\" is not a list");
      // Makes the list present even when the array is empty, so [] is not confused with a missing
      // list.
      chapter.levels.emplace();
      for (const Json& record : *it) chapter.levels->push_back(ReadLevel(record, chapter.levels->size()));
    }
  } catch (const std::runtime_error& e) {
    return fail(e.what());
  }
  return chapter;
}

// Passes 0 as the position, so reasons from ReadLevel start with "level record 0". ReadLevel also
// does the test for an object.
std::optional<OneStrokeLevelData> ParseLevelRecord(std::string_view text, std::string* error) {
  Json doc = Json::parse(text, nullptr, false);
  if (doc.is_discarded()) {
    if (error) *error = "the level record is not JSON";
    return std::nullopt;
  }
  try {
    return ReadLevel(doc, 0);
  } catch (const std::runtime_error& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
}

// The outer object is put together by hand because dump() without an indent writes a level with no
// line breaks, which keeps one level to a line. An empty list still gives valid JSON, with only a
// line break between the brackets.
std::string WriteChapter(const OneStrokeChapterData& chapter) {
  std::string text = "{\"chapterIndex\":" + std::to_string(chapter.chapterIndex) + ",\"levels\":";
  if (!chapter.levels) return text + "null}\n";
  text += "[";
  for (std::size_t i = 0; i < chapter.levels->size(); ++i) {
    text += (i == 0 ? "\n" : ",\n") + LevelJson((*chapter.levels)[i]).dump();
  }
  text += "\n]}\n";
  return text;
}

// The pointer leads into the chapter's own vector, so it holds only while the chapter lives and
// its level list is not changed.
const OneStrokeLevelData* FindLevel(const OneStrokeChapterData& chapter, int level) {
  if (!chapter.levels) return nullptr;
  for (const OneStrokeLevelData& record : *chapter.levels) {
    if (record.levelIndex == level) return &record;
  }
  return nullptr;
}

}  // namespace OneStroke
