/*
 * Edits and queries the link lists of nodes and holds the node table. A two-way line is listed at
 * both ends, a one-way line only where it starts, so finding incoming lines means searching the
 * other nodes. The add and remove methods change this node's list alone; for a two-way line the
 * caller must update the other end too.
 */
#include "games/pathdraw/onestroke/model/onestroke_node.h"

#include <algorithm>

namespace OneStroke {

namespace {

bool Holds(const std::optional<std::vector<int>>& list, int value) {
  return list && std::find(list->begin(), list->end(), value) != list->end();
}

void AppendUnique(std::vector<int>& list, int value) {
  if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

}  // namespace

// Works in two passes, outgoing lines first. If 5 leads twice to 8 and 3 leads to 5, the first
// pass gives 8 two entries for 5, the second moves the line of 3 into the list of 5, and the
// result is 8, 3. The node must be the table's own element, as the self test compares addresses.
std::vector<int> OneStrokeNode::ReverseOneWayLinks(OneStrokeNodeTable& nodes) {
  std::vector<int> turned;
  // Outgoing lines, from the last entry to the first: each becomes an incoming line.
  if (nextIndexsOneWay) {
    // Going backwards keeps the unread positions valid when an entry is erased.
    for (int i = static_cast<int>(nextIndexsOneWay->size()) - 1; i >= 0; --i) {
      const int target = (*nextIndexsOneWay)[static_cast<std::size_t>(i)];
      OneStrokeNode* to = nodes.Find(target);
      if (to == nullptr || to == this) continue;
      to->AddOneWayLink(nodeIndex);
      nextIndexsOneWay->erase(nextIndexsOneWay->begin() + i);
      AppendUnique(turned, target);
    }
  }
  // Incoming lines of the nodes not yet turned, in table order.
  const std::vector<int> outgoingTurned = turned;
  for (OneStrokeNode& from : nodes) {
    if (from.nodeIndex == nodeIndex || !from.nextIndexsOneWay) continue;
    // These nodes have just received lines to this one; without the skip the second pass would
    // turn them straight back.
    if (std::find(outgoingTurned.begin(), outgoingTurned.end(), from.nodeIndex) != outgoingTurned.end()) continue;
    std::vector<int>& list = *from.nextIndexsOneWay;
    for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
      if (list[static_cast<std::size_t>(i)] != nodeIndex) continue;
      AddOneWayLink(from.nodeIndex);
      list.erase(list.begin() + i);
      AppendUnique(turned, from.nodeIndex);
    }
  }
  return turned;
}

// Looks only at this node's lists, so an incoming one-way line does not count. A wormhole partner
// is never a link.
bool OneStrokeNode::IsLinkedTo(int index) const {
  if (index == wormHoleIndex) return false;
  return Holds(nextIndexsTwoWay, index) || Holds(nextIndexsOneWay, index);
}

bool OneStrokeNode::HasAnyLink(const OneStrokeNodeTable& nodes) const {
  if (!Entries(nextIndexsTwoWay).empty() || !Entries(nextIndexsOneWay).empty()) return true;
  // Incoming one-way lines are found only in the lists of the other nodes.
  return std::any_of(nodes.begin(), nodes.end(),
                     [&](const OneStrokeNode& other) { return other.IsLinkedTo(nodeIndex); });
}

// Removes a single entry, looking among the two-way lines first, so one of two parallel lines
// remains. A list that becomes empty stays present and is not reset to missing.
void OneStrokeNode::RemoveLinkTo(int index) {
  for (auto* list : {&nextIndexsTwoWay, &nextIndexsOneWay}) {
    if (!*list) continue;
    auto it = std::find((*list)->begin(), (*list)->end(), index);
    if (it != (*list)->end()) {
      (*list)->erase(it);
      return;
    }
  }
}

// Repeated entries are intended: each stands for one parallel line.
void OneStrokeNode::AddOneWayLink(int index) {
  if (!nextIndexsOneWay) nextIndexsOneWay.emplace();
  nextIndexsOneWay->push_back(index);
}

void OneStrokeNode::AddTwoWayLink(int index) {
  if (!nextIndexsTwoWay) nextIndexsTwoWay.emplace();
  nextIndexsTwoWay->push_back(index);
}

int OneStrokeNode::CountOneWayLinksTo(int index) const {
  if (index == wormHoleIndex) return 0;
  const auto& list = Entries(nextIndexsOneWay);
  return static_cast<int>(std::count(list.begin(), list.end(), index));
}

int OneStrokeNode::CountTwoWayLinksTo(int index) const {
  const auto& list = Entries(nextIndexsTwoWay);
  return static_cast<int>(std::count(list.begin(), list.end(), index));
}

OneStrokeNode* OneStrokeNodeTable::Find(int nodeIndex) {
  for (OneStrokeNode& node : nodes_) {
    if (node.nodeIndex == nodeIndex) return &node;
  }
  return nullptr;
}

const OneStrokeNode* OneStrokeNodeTable::Find(int nodeIndex) const {
  for (const OneStrokeNode& node : nodes_) {
    if (node.nodeIndex == nodeIndex) return &node;
  }
  return nullptr;
}

// Appending may move the vector's storage, so pointers and references obtained earlier from Find
// or Put must not be used after it.
OneStrokeNode& OneStrokeNodeTable::Put(OneStrokeNode node) {
  if (OneStrokeNode* existing = Find(node.nodeIndex)) {
    *existing = std::move(node);
    return *existing;
  }
  nodes_.push_back(std::move(node));
  return nodes_.back();
}

// Closes the gap and keeps the order of the remaining nodes, but pointers to later nodes no longer
// match them.
bool OneStrokeNodeTable::Erase(int nodeIndex) {
  auto it = std::find_if(nodes_.begin(), nodes_.end(),
                         [&](const OneStrokeNode& node) { return node.nodeIndex == nodeIndex; });
  if (it == nodes_.end()) return false;
  nodes_.erase(it);
  return true;
}

}  // namespace OneStroke
