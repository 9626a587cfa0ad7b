// One-stroke nodes: the trigger's reversal of one-way links, copies, and the list queries and
// edits the designer uses.
#include <gtest/gtest.h>

#include "games/pathdraw/onestroke/model/onestroke_node.h"

namespace OneStroke {
namespace {

// Builds small link tables by hand and checks how nodes and their table answer queries and take
// edits. The tests fill a table through this helper, look nodes up with Find and read the lists
// through Entries. A list left out stays nullopt, which the tests tell apart from an empty one,
// and -1 means no wormhole partner. A one-way line is stored only at the node it leaves, so
// reversal and HasAnyLink need the whole table.
OneStrokeNode Node(int index, std::optional<std::vector<int>> twoWay = std::nullopt,
                   std::optional<std::vector<int>> oneWay = std::nullopt, int wormHole = -1, bool trigger = false) {
  return {index, std::move(twoWay), std::move(oneWay), wormHole, trigger};
}

std::vector<int> OneWay(const OneStrokeNodeTable& table, int node) { return Entries(table.Find(node)->nextIndexsOneWay); }

TEST(OneStrokeNodeTest, ReverseOneWayLinksTurnsEveryLineAtTheNodeAndBack) {
  // X = 10 with X -> A (20) twice and B (30) -> X once.
  OneStrokeNodeTable table;
  table.Put(Node(10, std::nullopt, std::vector{20, 20}));
  table.Put(Node(20));
  table.Put(Node(30, std::nullopt, std::vector{10}));
  // The result names each turned neighbour once, first those the node pointed to and then those
  // that pointed at it, so 20 appears once although two lines ran to it.
  std::vector<int> turned = table.Find(10)->ReverseOneWayLinks(table);
  EXPECT_EQ(turned, (std::vector<int>{20, 30}));
  EXPECT_EQ(OneWay(table, 20), (std::vector<int>{10, 10}));
  EXPECT_EQ(OneWay(table, 10), (std::vector<int>{30}));
  EXPECT_TRUE(OneWay(table, 30).empty());

  // A second reversal restores every list; only the order of the result differs, because 30 is now
  // on the outgoing side.
  turned = table.Find(10)->ReverseOneWayLinks(table);
  EXPECT_EQ(turned, (std::vector<int>{30, 20}));
  EXPECT_EQ(OneWay(table, 10), (std::vector<int>{20, 20}));
  EXPECT_EQ(OneWay(table, 30), (std::vector<int>{10}));
  EXPECT_TRUE(OneWay(table, 20).empty());
}

TEST(OneStrokeNodeTest, ReverseOneWayLinksLeavesTwoWayLinesAndOtherNodesAlone) {
  OneStrokeNodeTable table;
  table.Put(Node(4, std::vector{5}, std::vector{3}, -1, true));
  table.Put(Node(3));
  table.Put(Node(5, std::vector{4}, std::vector{3}));
  table.Put(Node(6, std::nullopt, std::vector{4}));
  EXPECT_EQ(table.Find(4)->ReverseOneWayLinks(table), (std::vector<int>{3, 6}));
  EXPECT_EQ(Entries(table.Find(4)->nextIndexsTwoWay), (std::vector<int>{5}));
  EXPECT_EQ(OneWay(table, 5), (std::vector<int>{3}));
  EXPECT_EQ(OneWay(table, 3), (std::vector<int>{4}));
  EXPECT_EQ(OneWay(table, 4), (std::vector<int>{6}));
}

TEST(OneStrokeNodeTest, CloneIsDeep) {
  const OneStrokeNode bare = Node(7);
  OneStrokeNode copy = bare.Clone();
  EXPECT_FALSE(copy.nextIndexsTwoWay.has_value());
  EXPECT_FALSE(copy.nextIndexsOneWay.has_value());
  const OneStrokeNode full = Node(7, std::vector{8}, std::vector{16}, 40, false);
  OneStrokeNode clone = full.Clone();
  EXPECT_EQ(clone, full);
  clone.AddTwoWayLink(6);
  clone.nextIndexsOneWay->clear();
  EXPECT_EQ(Entries(full.nextIndexsTwoWay), (std::vector<int>{8}));
  EXPECT_EQ(Entries(full.nextIndexsOneWay), (std::vector<int>{16}));
}

TEST(OneStrokeNodeTest, ListQueriesAndEdits) {
  // 9 stands in the one-way list and is also the wormhole partner, so the queries must skip it
  // even though the list holds it.
  OneStrokeNode node = Node(1, std::vector{2, 2}, std::vector{3, 9, 3}, 9);
  EXPECT_TRUE(node.IsLinkedTo(2));
  EXPECT_TRUE(node.IsLinkedTo(3));
  EXPECT_FALSE(node.IsLinkedTo(9)) << "the wormhole partner never counts as linked";
  EXPECT_FALSE(node.IsLinkedTo(4));
  EXPECT_EQ(node.CountOneWayLinksTo(3), 2);
  EXPECT_EQ(node.CountOneWayLinksTo(9), 0);
  EXPECT_EQ(node.CountOneWayLinksTo(2), 0);
  node.RemoveLinkTo(2);  // two-way first
  EXPECT_EQ(Entries(node.nextIndexsTwoWay), (std::vector<int>{2}));
  // One call takes out one occurrence, the first: {3, 9, 3} becomes {9, 3}, and the parallel line
  // survives.
  node.RemoveLinkTo(3);
  EXPECT_EQ(Entries(node.nextIndexsOneWay), (std::vector<int>{9, 3}));
  OneStrokeNode empty = Node(5);
  empty.AddOneWayLink(6);
  EXPECT_EQ(Entries(empty.nextIndexsOneWay), (std::vector<int>{6}));
  EXPECT_FALSE(empty.nextIndexsTwoWay.has_value());
}

TEST(OneStrokeNodeTest, HasAnyLinkSeesLinksFromOtherNodes) {
  OneStrokeNodeTable table;
  table.Put(Node(1, std::nullopt, std::vector{2}));
  // Node 2 has no list of its own and counts as linked only because node 1 points at it.
  table.Put(Node(2));
  table.Put(Node(3));
  EXPECT_TRUE(table.Find(1)->HasAnyLink(table));
  EXPECT_TRUE(table.Find(2)->HasAnyLink(table));
  EXPECT_FALSE(table.Find(3)->HasAnyLink(table));
}

TEST(OneStrokeNodeTest, TableKeepsInsertionOrderAndReplacesInPlace) {
  OneStrokeNodeTable table;
  for (int index : {40, 7, 31}) table.Put(Node(index));
  // Putting an index already present replaces that node where it stands, so 7 stays second.
  table.Put(Node(7, std::vector{40}));
  std::vector<int> order;
  for (const OneStrokeNode& node : table) order.push_back(node.nodeIndex);
  EXPECT_EQ(order, (std::vector<int>{40, 7, 31}));
  EXPECT_EQ(Entries(table.Find(7)->nextIndexsTwoWay), (std::vector<int>{40}));
  EXPECT_TRUE(table.Erase(40));
  EXPECT_FALSE(table.Erase(40));
  EXPECT_EQ(table.size(), 2u);
}

}  // namespace
}  // namespace OneStroke
