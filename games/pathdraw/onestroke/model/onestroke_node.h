// One node of a one-stroke level, its link lists and the trigger operation that turns one-way
// links around, and the node table of a level, which keeps its nodes in the order they were
// read or added (the order in which the board builds its line sets).
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace OneStroke {

// Nodes per row and per column of the board; node index = row * 9 + column, row 0 at the bottom.
inline constexpr int kNodeCount = 9;
inline constexpr int kNodePlaces = kNodeCount * kNodeCount;

inline bool IsNodePlace(int index) { return index >= 0 && index < kNodePlaces; }

class OneStrokeNodeTable;

struct OneStrokeNode {
  int nodeIndex = 0;
  // One entry per line; a missing list means no lines of that kind (and is written as null).
  std::optional<std::vector<int>> nextIndexsTwoWay;
  std::optional<std::vector<int>> nextIndexsOneWay;
  int wormHoleIndex = -1;
  bool triggerToChangeDirection = false;

  bool IsWormHole() const { return wormHoleIndex != -1; }

  // A deep copy (the lists are values, so a copy is one; kept for the readers of the rules).
  OneStrokeNode Clone() const { return *this; }

  // The trigger effect: every one-way line at this node changes direction, with its count kept.
  // Returns the neighbours whose lines turned, outgoing ones first.
  std::vector<int> ReverseOneWayLinks(OneStrokeNodeTable& nodes);

  bool IsLinkedTo(int nodeIndex) const;
  bool HasAnyLink(const OneStrokeNodeTable& nodes) const;
  void RemoveLinkTo(int nodeIndex);
  void AddOneWayLink(int nodeIndex);
  void AddTwoWayLink(int nodeIndex);
  int CountOneWayLinksTo(int nodeIndex) const;
  int CountTwoWayLinksTo(int nodeIndex) const;

  friend bool operator==(const OneStrokeNode&, const OneStrokeNode&) = default;
};

// The entries of a list that may be missing.
inline const std::vector<int>& Entries(const std::optional<std::vector<int>>& list) {
  static const std::vector<int> kNone;
  return list ? *list : kNone;
}

// The nodes of a level by index, in insertion order. A replaced node keeps its place.
class OneStrokeNodeTable {
 public:
  using const_iterator = std::vector<OneStrokeNode>::const_iterator;
  using iterator = std::vector<OneStrokeNode>::iterator;

  OneStrokeNode* Find(int nodeIndex);
  const OneStrokeNode* Find(int nodeIndex) const;
  bool Contains(int nodeIndex) const { return Find(nodeIndex) != nullptr; }
  // Adds the node at the end, or replaces the node of the same index in its place.
  OneStrokeNode& Put(OneStrokeNode node);
  bool Erase(int nodeIndex);
  void Clear() { nodes_.clear(); }

  std::size_t size() const { return nodes_.size(); }
  bool empty() const { return nodes_.empty(); }
  iterator begin() { return nodes_.begin(); }
  iterator end() { return nodes_.end(); }
  const_iterator begin() const { return nodes_.begin(); }
  const_iterator end() const { return nodes_.end(); }

  friend bool operator==(const OneStrokeNodeTable&, const OneStrokeNodeTable&) = default;

 private:
  std::vector<OneStrokeNode> nodes_;
};

}  // namespace OneStroke
