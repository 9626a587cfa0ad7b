// The parallel lines between two joined nodes: how many are left, whether they may be walked
// both ways or only along the arrow, and the colour they show. The view draws a line set from
// this state.
#pragma once

#include <string>

namespace OneStroke {

enum class LineColour { White, Green, Purple };

struct OneStrokeNodeLines {
  bool twoWay = true;
  // The lines given when the set was built; not changed afterwards.
  int lineCount = 0;
  // The lines drawn now (lines.size() of the view). A used-up set keeps one, green.
  int drawnLines = 0;
  // The pair; for one-way sets the lines lead from nodeIndex1 to nodeIndex2.
  int nodeIndex1 = 0;
  int nodeIndex2 = 0;
  bool noPath = false;
  // One-way lines at a trigger node are drawn purple.
  bool isPurple = false;

  // The pair key: the smaller index, "-", the larger (31 and 40 give "31-40" either way).
  static std::string getNodeLinesString(int nodeIndex1, int nodeIndex2);

  std::string Key() const { return getNodeLinesString(nodeIndex1, nodeIndex2); }
  void setLines(int a, int b, int count);
  void setOneDirectionLines(int a, int b, int count, bool purple);
  void createLines(int a, int b, int count, bool purple);
  // Whether one step along this set may end at `nodeIndex`: any way while two or more lines are
  // drawn; the last line of a one-way set only along the arrow; never once used up.
  bool canGoToIndex(int nodeIndex) const;
  void decreaseLine();
  void increaseLine();
  void changeDirection();

  LineColour Colour() const;
  bool ShowsArrow() const { return !twoWay; }

  friend bool operator==(const OneStrokeNodeLines&, const OneStrokeNodeLines&) = default;

 private:
  void Set(int a, int b, int count, bool bothWays, bool purple);
};

}  // namespace OneStroke
