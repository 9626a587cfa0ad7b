// The fill level record, one JSON object per line of a section:
//
//   {"length":4,"start":0,"unfill":[1],"cross":[5],"hole":[3,12],"answer":[0,4,...]}
//
// "length" is the side n of the grid, cells are numbered row x n + column; "unfill" lists the
// blocked cells, "cross" the cross cells, "hole" the holes pair by pair ([a0, b0, a1, b1, ...]),
// "answer" a stored path (a hole pair as entry hole then partner, a cross cell once per pass).
// A missing key keeps its default (0 or an empty list). The first list that names a cell gives
// its kind: "unfill", then "cross", then "hole".
//
// FillGraphBuilder is the record and the converter between the record and the board. Build
// takes any record (the design tool builds half-made boards); Parse is the reader of shipped
// and downloaded levels and refuses, with its reason, every record the game cannot play.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/pathdraw/fill/model/fill_graph.h"

namespace fill {

struct FillGraphBuilder {
  // The largest side the game lays out and the solver serves.
  static constexpr int kMaxLength = 12;

  int length = 0;
  int start = 0;
  std::vector<int> unfill;
  std::vector<int> cross;
  std::vector<int> hole;
  std::vector<int> answer;

  friend bool operator==(const FillGraphBuilder&, const FillGraphBuilder&) = default;

  // Record -> new board. Indices outside the board are left out; an odd last hole stays
  // without partner (it can never be entered).
  static std::unique_ptr<FillGraph> Build(const FillGraphBuilder& builder);
  // One level line -> board, by Parse then Build; none (and the reason) for a refused line.
  static std::unique_ptr<FillGraph> FromJson(std::string_view value, std::string* error = nullptr);
  // Board -> level line, the inverse of Build.
  static std::string Serialize(const FillGraph& graph);
  static FillGraphBuilder FromGraph(const FillGraph& graph);

  std::string ToJson() const;
  // Why the game cannot play this record, or empty when it can: a side outside 1..kMaxLength,
  // an index outside the board, a start cell that is not a plain open cell, an odd hole list, a
  // hole named twice or whose pair partner is not a hole, a cross cell next to a blocked cell
  // (it could never be full), an answer index outside the board.
  std::string Problem() const;
};

// A level line -> its record, or none with the reason: text that is not a JSON object, a key of
// the wrong type, and every Problem() of the record.
std::optional<FillGraphBuilder> ParseFillLevel(std::string_view line, std::string* error = nullptr);

}  // namespace fill
