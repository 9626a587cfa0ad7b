// The cells of a pipe board as a graph: cell numbers, the four-neighbour grid, the joining of
// a drawn stroke into neighbouring pairs, and per-cell records of which neighbour lies in
// which direction.
//
// A board of MaxRow rows and MaxCell columns numbers its cells row by row from the top left:
// cell = row * MaxCell + column. East is column + 1, South row + 1.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "games/pipe/plumber/model/pipe.h"
#include "games/pipe/plumber/model/undirected_graph.h"

namespace Plumber {

using CellGraph = UndirectedGraph<int>;

// Map whose iteration follows insertion order; the records of a cell list their neighbours
// in the order they were found, and callers depend on that order.
template <class K, class V>
class InsertionMap {
 public:
  bool Contains(const K& key) const { return Find(key) != nullptr; }
  const V* Find(const K& key) const {
    for (const auto& entry : entries_) {
      if (entry.first == key) return &entry.second;
    }
    return nullptr;
  }
  V& operator[](const K& key) {
    for (auto& entry : entries_) {
      if (entry.first == key) return entry.second;
    }
    entries_.emplace_back(key, V{});
    return entries_.back().second;
  }
  bool Erase(const K& key) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (it->first == key) {
        entries_.erase(it);
        return true;
      }
    }
    return false;
  }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  std::vector<K> Keys() const {
    std::vector<K> keys;
    for (const auto& entry : entries_) keys.push_back(entry.first);
    return keys;
  }
  friend bool operator==(const InsertionMap&, const InsertionMap&) = default;

 private:
  std::vector<std::pair<K, V>> entries_;
};

// The neighbours of one cell by direction, and the direction of each neighbour.
class VertexDirections {
 public:
  explicit VertexDirections(int vertex) : Vertex(vertex) {}

  int Vertex;
  InsertionMap<Direction, int> diretion2v;
  InsertionMap<int, Direction> v2direction;

  // Adds a neighbour; a second neighbour in a direction already held is logged and dropped.
  void AddNeighbour(Direction direction, int vertex);
  // "East->7 \t" for every entry, in insertion order.
  std::string ToString() const;
};

class PipeGraphUtils {
 public:
  static std::vector<int> GridVertices(int maxRow, int maxCell);
  static std::vector<std::pair<int, int>> GridEdges(int maxRow, int maxCell);
  // For each consecutive pair of the stroke that are neighbours in `graph`: map[v] = w and
  // map[w] = v, each unless the key is there already.
  static std::map<int, int> PathPairs(const CellGraph& graph, const std::vector<int>& vertices);
  // The stroke's neighbouring pairs in the order they occur; what PathPairs's map keys lose.
  static std::vector<std::pair<int, int>> OrderedPathPairs(const CellGraph& graph, const std::vector<int>& vertices);
};

class PipePathFinder {
 public:
  static bool Contains(const std::vector<int>& ables, int v);
  static int Count(const std::vector<int>& ables);
  // The direction record of every cell of the graph that has a neighbouring vertex, in cell
  // order. With `addVertex` every cell is added as it is visited, with `addEdges` every grid
  // edge to a neighbour present; with `validEdge` only joined neighbours enter a record. `useVertices` is accepted for the callers' sake and not read.
  static std::vector<VertexDirections> BuildDirectionRecords(CellGraph& graph, const std::vector<int>* useVertices,
                                                             int maxRow, int maxCell, bool validEdge, bool addVertex,
                                                             bool addEdges);
};

class ComponentExtensions {
 public:
  // The cells next to `value`: east, west, south, north, those on the board.
  static InsertionMap<int, Direction> GetGridDirections(int value, int maxRow, int maxCell);
  // For each vertex (in vertex order, filtered by `inputVertices` when given), the directions
  // of its graph neighbours that are grid-adjacent, in the graph's neighbour order.
  static InsertionMap<int, std::vector<Direction>> GetGridNeighbours(const CellGraph& graph, int maxRow, int maxCell,
                                                                     const std::vector<int>* inputVertices);
};

}  // namespace Plumber
