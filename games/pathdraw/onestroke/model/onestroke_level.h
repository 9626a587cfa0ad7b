// The one-stroke chapter as the section packs and the designer's chapter files store it: the
// reading (which keeps the node table in the order of its keys and refuses what the board could
// not play, with a reason), the writing (the keys in record order, missing lists as null), the
// level check and the look-up of a level by its number.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/pathdraw/onestroke/model/onestroke_node.h"

namespace OneStroke {

struct OneStrokeLevelData {
  OneStrokeNodeTable nodes;
  // The nodes where the stroke stands: the start, then after each line the node it stands on
  // next (a wormhole's partner in place of the wormhole entered). n lines give n + 1 steps.
  std::optional<std::vector<int>> steps;
  int levelIndex = 0;

  friend bool operator==(const OneStrokeLevelData&, const OneStrokeLevelData&) = default;
};

struct OneStrokeChapterData {
  int chapterIndex = 0;
  std::optional<std::vector<OneStrokeLevelData>> levels;

  friend bool operator==(const OneStrokeChapterData&, const OneStrokeChapterData&) = default;
};

// The number of lines of a level: two-way lines counted once per pair (from the node that comes
// first in the table, as the board builds them), one-way lines once each.
int CountLines(const OneStrokeNodeTable& nodes);

// Empty when the board can play the level; otherwise why it cannot: a node index or a link
// outside 0..80 or naming a node missing from the table, a key that is not its node's index, a
// node that is both wormhole and trigger, a wormhole whose partner does not name it back, a
// line to the node itself or between partners, two-way lines that the two ends count apart, a
// pair joined both ways or both two-way and one-way, no lines, and stored steps that are not
// one entry more than the lines or do not replay to a win.
std::string CheckLevel(const OneStrokeLevelData& level);

// Reads a chapter text. Nothing, with the reason in `error`, when it is not JSON or not a
// chapter object; a level record that does not read is a reason too (the whole chapter is
// refused: its levels are looked up by number, so a dropped record would be a missing level).
// The levels are not checked here (see CheckLevel): the designer opens what it saved.
std::optional<OneStrokeChapterData> ParseChapter(std::string_view text, std::string* error = nullptr);

// One level record of a chapter, as JSON text ({"nodes": ..., "steps": ..., "levelIndex": ...}).
std::optional<OneStrokeLevelData> ParseLevelRecord(std::string_view text, std::string* error = nullptr);

// The chapter text: keys in record order, missing lists as null, one level a line.
std::string WriteChapter(const OneStrokeChapterData& chapter);

// The first level of the chapter whose levelIndex is `level`; nullptr when none is.
const OneStrokeLevelData* FindLevel(const OneStrokeChapterData& chapter, int level);

}  // namespace OneStroke
