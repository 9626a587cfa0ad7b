// A small undirected graph with a fixed number of vertex slots, as the pipe board uses it.
//
// A vertex takes the first free slot (one left by a removed vertex) or else a new slot after
// all others, and vertices and neighbours are always listed in slot order. Adding a vertex
// that exists or does not fit, or an edge whose ends are missing or that exists, is refused
// and changes nothing. Edges are kept as (source, destination) in the order they were added.
// T is a cell number or a pointer to a pipe; it must be hashable and comparable.
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Plumber {

template <class T>
class UndirectedGraph {
 public:
  explicit UndirectedGraph(int capacity = 0) : capacity_(capacity < 0 ? 0 : capacity) {}

  int Capacity() const { return capacity_; }
  int VerticesCount() const { return static_cast<int>(index_.size()); }

  bool AddVertex(const T& v) {
    if (index_.count(v) || VerticesCount() >= capacity_) return false;
    std::size_t slot = 0;
    while (slot < slots_.size() && slots_[slot].has_value()) ++slot;
    if (slot == slots_.size()) {
      slots_.emplace_back();
      adjacency_.emplace_back();
    }
    slots_[slot] = v;
    index_[v] = slot;
    return true;
  }

  bool HasVertex(const T& v) const { return index_.count(v) > 0; }

  bool RemoveVertex(const T& v) {
    auto it = index_.find(v);
    if (it == index_.end()) return false;
    const std::size_t slot = it->second;
    for (std::size_t other : adjacency_[slot]) {
      auto& list = adjacency_[other];
      list.erase(std::remove(list.begin(), list.end(), slot), list.end());
    }
    adjacency_[slot].clear();
    edges_.erase(std::remove_if(edges_.begin(), edges_.end(),
                                [&](const std::pair<T, T>& e) { return e.first == v || e.second == v; }),
                 edges_.end());
    slots_[slot].reset();
    index_.erase(it);
    return true;
  }

  bool AddEdge(const T& a, const T& b) {
    auto ia = index_.find(a);
    auto ib = index_.find(b);
    if (ia == index_.end() || ib == index_.end() || ia->second == ib->second) return false;
    if (HasEdge(a, b)) return false;
    Insert(adjacency_[ia->second], ib->second);
    Insert(adjacency_[ib->second], ia->second);
    edges_.emplace_back(a, b);
    return true;
  }

  bool RemoveEdge(const T& a, const T& b) {
    if (!HasEdge(a, b)) return false;
    const std::size_t sa = index_.at(a), sb = index_.at(b);
    auto drop = [](std::vector<std::size_t>& list, std::size_t s) {
      list.erase(std::remove(list.begin(), list.end(), s), list.end());
    };
    drop(adjacency_[sa], sb);
    drop(adjacency_[sb], sa);
    edges_.erase(std::remove_if(edges_.begin(), edges_.end(),
                                [&](const std::pair<T, T>& e) {
                                  return (e.first == a && e.second == b) || (e.first == b && e.second == a);
                                }),
                 edges_.end());
    return true;
  }

  bool HasEdge(const T& a, const T& b) const {
    auto ia = index_.find(a);
    auto ib = index_.find(b);
    if (ia == index_.end() || ib == index_.end()) return false;
    const auto& list = adjacency_[ia->second];
    return std::binary_search(list.begin(), list.end(), ib->second);
  }

  // The vertices in slot order.
  std::vector<T> Vertices() const {
    std::vector<T> result;
    result.reserve(index_.size());
    for (const auto& slot : slots_) {
      if (slot) result.push_back(*slot);
    }
    return result;
  }

  // The neighbours of a vertex in slot order; none for a missing vertex.
  std::vector<T> Neighbours(const T& v) const {
    std::vector<T> result;
    auto it = index_.find(v);
    if (it == index_.end()) return result;
    for (std::size_t s : adjacency_[it->second]) result.push_back(*slots_[s]);
    return result;
  }

  const std::vector<std::pair<T, T>>& Edges() const { return edges_; }

  // The vertices a path from `from` reaches, `from` included; none for a missing vertex.
  std::vector<bool> ReachableSlots(const T& from) const {
    std::vector<bool> seen(slots_.size(), false);
    auto it = index_.find(from);
    if (it == index_.end()) return seen;
    std::vector<std::size_t> queue{it->second};
    seen[it->second] = true;
    for (std::size_t head = 0; head < queue.size(); ++head) {
      for (std::size_t n : adjacency_[queue[head]]) {
        if (!seen[n]) {
          seen[n] = true;
          queue.push_back(n);
        }
      }
    }
    return seen;
  }

  // Breadth-first search from one vertex, asked about others.
  class Search {
   public:
    Search(const UndirectedGraph& graph, const T& from) : graph_(graph), seen_(graph.ReachableSlots(from)) {}
    bool HasPathTo(const T& v) const {
      auto it = graph_.index_.find(v);
      return it != graph_.index_.end() && it->second < seen_.size() && seen_[it->second];
    }

   private:
    const UndirectedGraph& graph_;
    std::vector<bool> seen_;
  };

  void Clear() {
    slots_.clear();
    adjacency_.clear();
    index_.clear();
    edges_.clear();
  }

 private:
  static void Insert(std::vector<std::size_t>& list, std::size_t s) {
    list.insert(std::lower_bound(list.begin(), list.end(), s), s);
  }

  int capacity_;
  std::vector<std::optional<T>> slots_;
  std::vector<std::vector<std::size_t>> adjacency_;
  std::unordered_map<T, std::size_t> index_;
  std::vector<std::pair<T, T>> edges_;
};

}  // namespace Plumber
