/*
 * Works out from cell numbers alone which cells of a board touch and on which side, and matches
 * that against a graph's edges. The stroke functions keep only the consecutive pairs that the
 * graph joins, so a graph with its edges in place has to come first. BuildDirectionRecords scans
 * the board in cell order and, depending on its flags, also fills the graph it reads.
 * GetGridNeighbours leaves its graph unchanged and names the side of each edge through
 * GetGridDirections. The static functions keep nothing between calls.
 */
#include "games/pipe/plumber/model/grid_graph.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/core/core_log.h"

namespace Plumber {

void VertexDirections::AddNeighbour(Direction direction, int vertex) {
  // Returning before either map is written keeps a rejected neighbour out of both, so each map
  // stays the inverse of the other.
  if (diretion2v.Contains(direction)) {
    CoreLog::LogError(fmt::format("重复添加方位数据{0}-{1}-->>{2}", Vertex, DirectionName(direction), vertex));
    return;
  }
  diretion2v[direction] = vertex;
  v2direction[vertex] = direction;
}

std::string VertexDirections::ToString() const {
  std::string text;
  for (const auto& [direction, vertex] : diretion2v) {
    text += fmt::format("{0}->{1} ", DirectionName(direction), vertex);
    text += '\t';
  }
  return text;
}

std::vector<int> PipeGraphUtils::GridVertices(int maxRow, int maxCell) {
  std::vector<int> cells;
  for (int row = 0; row < maxRow; ++row) {
    for (int column = 0; column < maxCell; ++column) cells.push_back(row * maxCell + column);
  }
  return cells;
}

std::vector<std::pair<int, int>> PipeGraphUtils::GridEdges(int maxRow, int maxCell) {
  std::vector<std::pair<int, int>> edges;
  for (int row = 0; row < maxRow; ++row) {
    for (int column = 0; column < maxCell; ++column) {
      const int cell = row * maxCell + column;
      // Looking only east and south yields each edge once: a 2 by 2 board gives (0,1), (0,2),
      // (1,3), (2,3).
      if (column + 1 < maxCell) edges.emplace_back(cell, cell + 1);
      if (row + 1 < maxRow) edges.emplace_back(cell, cell + maxCell);
    }
  }
  return edges;
}

std::map<int, int> PipeGraphUtils::PathPairs(const CellGraph& graph, const std::vector<int>& vertices) {
  std::map<int, int> pairs;
  for (const auto& [v, w] : OrderedPathPairs(graph, vertices)) {
    // emplace leaves an existing key alone, so the first partner wins: stroke 0, 1, 2 gives 0->1,
    // 1->0 and 2->1, while 1->2 is dropped.
    pairs.emplace(v, w);
    pairs.emplace(w, v);
  }
  return pairs;
}

std::vector<std::pair<int, int>> PipeGraphUtils::OrderedPathPairs(const CellGraph& graph,
                                                                  const std::vector<int>& vertices) {
  std::vector<std::pair<int, int>> pairs;
  // Writing the bound as i + 1 < size keeps an empty stroke from wrapping the unsigned size. Pairs
  // that are not joined are skipped without ending the walk: on a 5-wide grid the stroke 0, 1, 7,
  // 8 gives (0,1) and (7,8).
  for (std::size_t i = 0; i + 1 < vertices.size(); ++i) {
    if (graph.HasEdge(vertices[i], vertices[i + 1])) pairs.emplace_back(vertices[i], vertices[i + 1]);
  }
  return pairs;
}

bool PipePathFinder::Contains(const std::vector<int>& ables, int v) {
  return std::find(ables.begin(), ables.end(), v) != ables.end();
}

int PipePathFinder::Count(const std::vector<int>& ables) { return static_cast<int>(ables.size()); }

std::vector<VertexDirections> PipePathFinder::BuildDirectionRecords(CellGraph& graph, const std::vector<int>*, int maxRow,
                                                                     int maxCell, bool validEdge, bool addVertex,
                                                                     bool addEdges) {
  std::vector<VertexDirections> records;
  records.reserve(static_cast<std::size_t>(graph.VerticesCount()));
  for (int row = 0; row < maxRow; ++row) {
    for (int column = 0; column < maxCell; ++column) {
      const int cell = row * maxCell + column;
      // Adding happens during the scan, so a cell looking east or south sees only neighbours that
      // were in the graph beforehand.
      if (addVertex && !graph.HasVertex(cell)) graph.AddVertex(cell);
      // Only cells of the graph get a record: the callers ask about the cells they hold.
      if (!graph.HasVertex(cell)) continue;
      // West, East, North, South: the order the records list their neighbours in.
      const std::pair<Direction, int> candidates[] = {
          {Direction::West, column >= 1 ? cell - 1 : -1},
          {Direction::East, column + 1 < maxCell ? cell + 1 : -1},
          {Direction::North, row >= 1 ? cell - maxCell : -1},
          {Direction::South, row + 1 < maxRow ? cell + maxCell : -1}};
      std::vector<std::pair<Direction, int>> present;
      for (const auto& candidate : candidates) {
        if (candidate.second >= 0 && graph.HasVertex(candidate.second)) present.push_back(candidate);
      }
      // A cell without any neighbour in the graph gets no record at all, so callers must expect a
      // lookup to fail. With validEdge a record can also exist and be empty, when neighbours are
      // present but none is joined.
      if (present.empty()) continue;
      VertexDirections record(cell);
      for (const auto& [direction, neighbour] : present) {
        // The edge goes in before the validEdge test, so with both flags set the neighbours just
        // joined are recorded too.
        if (addEdges && !graph.HasEdge(cell, neighbour)) graph.AddEdge(cell, neighbour);
        if (!validEdge || graph.HasEdge(cell, neighbour)) record.AddNeighbour(direction, neighbour);
      }
      records.push_back(std::move(record));
    }
  }
  return records;
}

InsertionMap<int, Direction> ComponentExtensions::GetGridDirections(int value, int maxRow, int maxCell) {
  InsertionMap<int, Direction> result;
  // Guards the division and remainder below against a zero width.
  if (maxCell <= 0) return result;
  const int column = value % maxCell;
  const int row = value / maxCell;
  // The column tests stop a row from running into the next: on a 5-wide board cell 4 has no east
  // neighbour, although cell 5 exists. Cell 7 of a 5 by 5 board gives 8 East, 6 West, 12 South, 2
  // North.
  if (column + 1 < maxCell) result[value + 1] = Direction::East;
  if (column >= 1) result[value - 1] = Direction::West;
  if (row + 1 < maxRow) result[value + maxCell] = Direction::South;
  if (row >= 1) result[value - maxCell] = Direction::North;
  return result;
}

InsertionMap<int, std::vector<Direction>> ComponentExtensions::GetGridNeighbours(const CellGraph& graph, int maxRow,
                                                                                 int maxCell,
                                                                                 const std::vector<int>* inputVertices) {
  InsertionMap<int, std::vector<Direction>> result;
  for (int v : graph.Vertices()) {
    if (inputVertices && !PipePathFinder::Contains(*inputVertices, v)) continue;
    const auto adjacent = GetGridDirections(v, maxRow, maxCell);
    for (int n : graph.Neighbours(v)) {
      // The entry for v is created by its first grid-adjacent neighbour, so a vertex without one
      // is absent from the result rather than mapped to an empty list.
      if (const Direction* d = adjacent.Find(n)) result[v].push_back(*d);
    }
  }
  return result;
}

}  // namespace Plumber
