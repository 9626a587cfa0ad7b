// The rolling-ball level record as packs, the tutorial resource and the tools' file store it,
// its reading with a reason for every refusal, and its writing.
//
// A level is {"items": [...], "hints": [...], "start": s, "end": e, "locked": [...]}; a section
// and the tools' file are {"list": [level, ...]}. The board side N is the square root of the
// number of items; cell index = x * N + y (the first N entries are the leftmost column, top to
// bottom).
#pragma once

#include <string>
#include <tuple>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "app/core/json_fields.h"
#include "games/kit/model/section_reader.h"

#include "games/gridlogic/unrollball/model/unrollball_tiles.h"

namespace UnrollBall {

inline constexpr int kMinBoardSize = 1;
inline constexpr int kMaxBoardSize = 16;

struct UnrollBallLevel {
  std::vector<int> items;   // tile type of every cell, 0 = empty
  std::vector<int> hints;   // the solved track, 0 off the track
  int start = 0;            // cell index of the start tile
  int end = 0;              // cell index of the end tile
  std::vector<int> locked;  // cell indexes of locked cells

  friend bool operator==(const UnrollBallLevel&, const UnrollBallLevel&) = default;
  // For the tools' level file, which the shared level-file helper reads and writes.
  static constexpr auto JsonFields() {
    return std::tuple{JsonField("items", &UnrollBallLevel::items), JsonField("hints", &UnrollBallLevel::hints),
                      JsonField("start", &UnrollBallLevel::start), JsonField("end", &UnrollBallLevel::end),
                      JsonField("locked", &UnrollBallLevel::locked)};
  }
};

struct UnrollBallLevelList {
  std::vector<UnrollBallLevel> list;
};

// The side of a board of `cellCount` cells; 0 when the count is not a perfect square.
int BoardSideFor(std::size_t cellCount);

inline int PointToIndex(Point p, int n) { return p.y + p.x * n; }
inline Point IndexToPoint(int index, int n) { return {index / n, index % n}; }

// Empty when the level can be played: items a perfect square of at most kMaxBoardSize a side,
// every tile value (items and hints) in 0..11, as many hints as items (or none), start, end and
// every locked index on the board. Otherwise why not.
std::string CheckLevel(const UnrollBallLevel& level);

// Reads one level object; throws std::runtime_error naming the member when a member is missing
// or of the wrong type. The ranges are CheckLevel's business.
UnrollBallLevel LevelFromJson(const nlohmann::json& record);
nlohmann::ordered_json LevelToJson(const UnrollBallLevel& level);

// One level of a section pack (an element of its "list"): read, then checked by CheckLevel.
kit::Parsed<UnrollBallLevel> ParsePackLevel(const kit::LevelSource& source);

// Reads a single level object from text (the tutorial resource); throws std::runtime_error
// when the text does not parse or the level is refused.
UnrollBallLevel ParseLevel(std::string_view text);

// Reads {"list": [...]} (the tools' file); an empty text is an empty list. Throws
// std::runtime_error when the text does not parse or a level is refused.
UnrollBallLevelList ParseLevelList(std::string_view text);
// The text of a list: {"list": [ one level per line ]}.
std::string WriteLevelList(const UnrollBallLevelList& levels);

}  // namespace UnrollBall
