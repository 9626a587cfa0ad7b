/*
 * Converts fill levels between JSON text, the index-list record and the linked board.
 * ParseFillLevel fills a record key by key and lets Problem judge it as a whole; FromJson hands to
 * Build only what came through. The way back runs from the board through FromGraph to ToJson.
 * Build and Problem both ask KindOf for a cell's kind, so the check and the board agree when a
 * cell is named in several lists.
 */
#include "games/pathdraw/fill/model/fill_level.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace fill {

namespace {

bool Has(const std::vector<int>& list, int value) { return std::find(list.begin(), list.end(), value) != list.end(); }

FillKind KindOf(const FillGraphBuilder& b, int index) {
  if (Has(b.unfill, index)) return FillKind::Blocked;
  if (Has(b.cross, index)) return FillKind::Cross;
  if (Has(b.hole, index)) return FillKind::Hole;
  return FillKind::Normal;
}

}  // namespace

std::unique_ptr<FillGraph> FillGraphBuilder::Build(const FillGraphBuilder& builder) {
  const int n = std::max(builder.length, 0);
  auto graph = std::make_unique<FillGraph>(n);
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      const int a = i * n + j;
      FillVertex* cell = graph->Place(i, j, KindOf(builder, a));
      if (a == builder.start) {
        // The flag and the pointer are set together: FromGraph reads the flag, the solver the
        // pointer. A start index outside the board matches no cell and leaves the pointer null,
        // which Solve reports as NoStart.
        cell->isStart = true;
        graph->start = cell;
      }
    }
  // Edges are raw pointers to cells, and Place destroys the cell it replaces, so linking waits for
  // the last placement.
  graph->LinkEdges();
  // The bound k + 1 < size cannot wrap below zero on an empty list, and it drops an odd last
  // entry: for {3, 12, 7} the holes 3 and 12 are joined at k = 0, and k = 2 ends the loop.
  for (std::size_t k = 0; k + 1 < builder.hole.size(); k += 2) {
    FillHoleVertex* a = graph->At(builder.hole[k]) ? graph->At(builder.hole[k])->AsHole() : nullptr;
    FillHoleVertex* b = graph->At(builder.hole[k + 1]) ? graph->At(builder.hole[k + 1])->AsHole() : nullptr;
    if (a && b) {
      a->targetHole = b;
      b->targetHole = a;
    }
  }
  for (int index : builder.answer)
    if (FillVertex* cell = graph->At(index)) graph->answer.push_back(cell);
  return graph;
}

FillGraphBuilder FillGraphBuilder::FromGraph(const FillGraph& graph) {
  FillGraphBuilder b;
  b.length = graph.length;
  for (const auto& cell : graph.Cells()) {
    const int a = graph.IndexOf(cell.get());
    if (cell->IsBlocked()) b.unfill.push_back(a);
    if (cell->IsCross()) b.cross.push_back(a);
    // A pair is written when its first hole in row-major order comes up, and Has skips the second
    // one later. The pair {12, 3} therefore comes back as {3, 12}: the same board, but not an
    // equal record.
    if (const FillHoleVertex* hole = cell->AsHole(); hole && !Has(b.hole, a)) {
      b.hole.push_back(a);
      if (hole->targetHole) b.hole.push_back(graph.IndexOf(hole->targetHole));
    }
    if (cell->isStart) b.start = a;
  }
  for (const FillVertex* v : graph.answer) b.answer.push_back(graph.IndexOf(v));
  return b;
}

std::string FillGraphBuilder::Serialize(const FillGraph& graph) { return FromGraph(graph).ToJson(); }

std::string FillGraphBuilder::ToJson() const {
  nlohmann::ordered_json j;
  j["length"] = length;
  j["start"] = start;
  j["unfill"] = unfill;
  j["cross"] = cross;
  j["hole"] = hole;
  j["answer"] = answer;
  return j.dump();
}

std::string FillGraphBuilder::Problem() const {
  if (length < 1 || length > kMaxLength)
    return "length " + std::to_string(length) + " is outside 1.." + std::to_string(kMaxLength);
  // The side has passed its range check, so the product is at most 144, and the divisions by
  // length below cannot divide by zero.
  const int cells = length * length;
  struct Named {
    const char* name;
    const std::vector<int>* list;
  };
  for (const Named& list : {Named{"unfill", &unfill}, Named{"cross", &cross}, Named{"hole", &hole}, Named{"answer", &answer}})
    for (int index : *list.list)
      if (index < 0 || index >= cells)
        return std::string(list.name) + " index " + std::to_string(index) + " is outside the board";
  if (start < 0 || start >= cells) return "start " + std::to_string(start) + " is outside the board";
  if (KindOf(*this, start) != FillKind::Normal) return "start " + std::to_string(start) + " is not a plain open cell";
  if (hole.size() % 2 != 0) return "the hole list has an odd count, a hole without partner";
  for (std::size_t k = 0; k < hole.size(); ++k) {
    if (std::count(hole.begin(), hole.end(), hole[k]) > 1) return "hole " + std::to_string(hole[k]) + " is listed twice";
    if (KindOf(*this, hole[k]) != FillKind::Hole)
      return "hole " + std::to_string(hole[k]) + " is also blocked or a cross, its partner has no pair";
  }
  for (int c : cross) {
    if (KindOf(*this, c) != FillKind::Cross) continue;
    const int row = c / length, column = c % length;
    const int around[4][2] = {{row - 1, column}, {row, column + 1}, {row + 1, column}, {row, column - 1}};
    for (const auto& rc : around) {
      // Row and column are tested before they become an index: with side 4, the left neighbour of
      // cell 4 is (1, -1), which would come out as 3, a cell at the end of row 0.
      if (rc[0] < 0 || rc[1] < 0 || rc[0] >= length || rc[1] >= length) continue;
      if (KindOf(*this, rc[0] * length + rc[1]) == FillKind::Blocked)
        return "cross " + std::to_string(c) + " is next to a blocked cell and can never be full";
    }
  }
  return {};
}

std::optional<FillGraphBuilder> ParseFillLevel(std::string_view line, std::string* error) {
  auto fail = [&](std::string reason) -> std::optional<FillGraphBuilder> {
    if (error) *error = std::move(reason);
    return std::nullopt;
  };
  // The last argument turns a parse error into a discarded value instead of an exception.
  const nlohmann::json doc = nlohmann::json::parse(line.begin(), line.end(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return fail("not a JSON object");
  FillGraphBuilder b;
  for (const auto& [key, target] : {std::pair<const char*, int*>{"length", &b.length}, {"start", &b.start}}) {
    // doc is const, and operator[] on a const json must not be asked for a missing key.
    if (!doc.contains(key)) continue;
    const auto& v = doc[key];
    if (!v.is_number_integer()) return fail(std::string("\"") + key + "\" is not an integer");
    const auto value = v.get<long long>();
    if (value < -1000000 || value > 1000000) return fail(std::string("\"") + key + "\" is out of range");
    *target = static_cast<int>(value);
  }
  for (const auto& [key, target] :
       {std::pair<const char*, std::vector<int>*>{"unfill", &b.unfill}, {"cross", &b.cross}, {"hole", &b.hole}, {"answer", &b.answer}}) {
    if (!doc.contains(key)) continue;
    const auto& v = doc[key];
    if (!v.is_array()) return fail(std::string("\"") + key + "\" is not a list");
    for (const auto& item : v) {
      if (!item.is_number_integer()) return fail(std::string("\"") + key + "\" holds a value that is not an integer");
      const auto value = item.get<long long>();
      if (value < -1000000 || value > 1000000) return fail(std::string("\"") + key + "\" holds a value out of range");
      target->push_back(static_cast<int>(value));
    }
  }
  // Runs after all keys are read, since its rules compare the lists with one another and with the
  // side.
  if (std::string problem = b.Problem(); !problem.empty()) return fail(std::move(problem));
  return b;
}

std::unique_ptr<FillGraph> FillGraphBuilder::FromJson(std::string_view value, std::string* error) {
  auto record = ParseFillLevel(value, error);
  if (!record) return nullptr;
  return Build(*record);
}

}  // namespace fill
