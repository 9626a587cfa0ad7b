/*
 * Tracks one set of parallel lines while a stroke uses them up and gives them back. Walking lowers
 * drawnLines to 1, and the last line is then marked by noPath instead of being removed;
 * increaseLine goes back through the same states.
 */
#include "games/pathdraw/onestroke/model/onestroke_lines.h"

#include <algorithm>
#include <utility>

namespace OneStroke {

std::string OneStrokeNodeLines::getNodeLinesString(int nodeIndex1, int nodeIndex2) {
  return std::to_string(std::min(nodeIndex1, nodeIndex2)) + "-" + std::to_string(std::max(nodeIndex1, nodeIndex2));
}

void OneStrokeNodeLines::setLines(int a, int b, int count) { Set(a, b, count, true, false); }

void OneStrokeNodeLines::setOneDirectionLines(int a, int b, int count, bool purple) { Set(a, b, count, false, purple); }

void OneStrokeNodeLines::Set(int a, int b, int count, bool bothWays, bool purple) {
  twoWay = bothWays;
  lineCount = count;
  nodeIndex1 = a;
  nodeIndex2 = b;
  createLines(a, b, count, purple);
}

// Clears noPath, so each rebuild leaves the set walkable again if a line is drawn. A negative
// count draws none.
void OneStrokeNodeLines::createLines(int a, int b, int count, bool purple) {
  (void)a;
  (void)b;
  isPurple = purple;
  drawnLines = std::max(count, 0);
  noPath = false;
}

bool OneStrokeNodeLines::canGoToIndex(int nodeIndex) const {
  if (drawnLines >= 2) return true;
  if (drawnLines == 1 && !noPath) return twoWay || nodeIndex == nodeIndex2;
  return false;
}

// From 2 lines, the first call leaves 1 drawn, the second sets noPath, and a third changes
// nothing.
void OneStrokeNodeLines::decreaseLine() {
  if (drawnLines > 1) {
    createLines(nodeIndex1, nodeIndex2, drawnLines - 1, isPurple);
  } else if (drawnLines == 1) {
    noPath = true;
  }
}

// Reverses decreaseLine: a used-up set first gets its last line back, then the number grows. It is
// not capped at lineCount.
void OneStrokeNodeLines::increaseLine() {
  if (drawnLines == 1 && noPath) {
    noPath = false;
  } else {
    createLines(nodeIndex1, nodeIndex2, drawnLines + 1, isPurple);
  }
}

// The pair key stays the same, since it orders the indexes itself.
void OneStrokeNodeLines::changeDirection() { std::swap(nodeIndex1, nodeIndex2); }

LineColour OneStrokeNodeLines::Colour() const {
  if (noPath) return LineColour::Green;
  return isPurple ? LineColour::Purple : LineColour::White;
}

}  // namespace OneStroke
