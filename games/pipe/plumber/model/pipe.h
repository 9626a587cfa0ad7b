// The pipes themselves: the grid steps in which a pipe can open, the five shapes with the
// openings and picture angle of each of their four rotation states ("fronts"), and the kind
// of a pipe (one the player turns, a source, a destination).
//
// Nothing here knows about the board or the engine. A pipe is a small value: copying it is how
// pipes are made from the five templates, and the copies share the shape's fixed tables.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Plumber {

enum class Direction : int { East = 0, West = 1, South = 2, North = 3 };

std::string_view DirectionName(Direction direction);

// One step on the board grid: X grows to the east, Y to the south (row 0 is the top row).
struct GridOffset {
  int X = 0;
  int Y = 0;

  constexpr GridOffset() = default;
  constexpr GridOffset(int x, int y) : X(x), Y(y) {}
  friend constexpr bool operator==(const GridOffset&, const GridOffset&) = default;

  // "东", "西", "南" or "北" for the four unit steps, the empty text for any other offset.
  std::string ToString() const;

  static const GridOffset East;
  static const GridOffset West;
  static const GridOffset South;
  static const GridOffset North;

  static const std::vector<GridOffset> EastSouth;
  static const std::vector<GridOffset> EastNorth;
  static const std::vector<GridOffset> WestSouth;
  static const std::vector<GridOffset> WestNorth;
  static const std::vector<GridOffset> EastWest;
  static const std::vector<GridOffset> SouthNorth;
  static const std::vector<GridOffset> NorthEastSouth;
  static const std::vector<GridOffset> NorthEastWest;
  static const std::vector<GridOffset> NorthWestSouth;
  static const std::vector<GridOffset> SouthEastWest;

  static const std::map<GridOffset, Direction>& RelationPoints();
  static const std::map<Direction, GridOffset>& RelationDirections();
  static const std::map<Direction, Direction>& OppositeDirection();
};

// Offsets order by (X, Y) so that they can key ordered maps as well as hashed ones.
bool operator<(const GridOffset& a, const GridOffset& b);

struct GridOffsetHash {
  std::size_t operator()(const GridOffset& o) const {
    return std::hash<long long>()((static_cast<long long>(o.X) << 32) ^ static_cast<unsigned>(o.Y));
  }
};

enum class PipeKind : int { Normal = 0, First = 1, Last = 2 };

std::string_view PipeKindName(PipeKind kind);

// The fixed tables of one shape: the openings and the picture angle of every front.
struct PipeShape {
  std::map<int, std::vector<GridOffset>> ConnectedPoints;
  std::map<int, float> FrontEulerAngleZ;
};

class BasePipe {
 public:
  BasePipe() = default;
  BasePipe(int number, PipeKind kind, std::shared_ptr<const PipeShape> shape);
  virtual ~BasePipe() = default;
  BasePipe(const BasePipe&) = default;
  BasePipe& operator=(const BasePipe&) = default;

  int PipeNumber() const { return m_PipeNumber; }
  int CurrentFront() const { return m_CurrentFront; }
  // Writing does not check the range; a front without openings simply opens nowhere.
  void CurrentFront(int front) { m_CurrentFront = front; }
  int TargetFront() const { return m_TargetFront; }
  void TargetFront(int front) { m_TargetFront = front; }
  PipeKind EPipeType() const { return m_EPipeType; }
  void EPipeType(PipeKind kind) { m_EPipeType = kind; }

  int FrontCount() const;
  // Turns a quarter clockwise (1, 2, 3, 4, 1, ...) and returns the new front.
  virtual int NextFront();
  float GetFrontAngle(int front) const;
  // The openings of a front, as directions, in the shape table's order; none for an unknown front.
  std::vector<Direction> GetDirections(int front) const;
  static std::vector<Direction> GetOppositeDirections(const std::vector<Direction>& directions);
  // The directions in which a neighbour must open to meet this pipe in its current front.
  std::vector<Direction> GetConnectDirections() const;
  // The first front whose openings are exactly these directions (in any order); -1 when none.
  int GetFrontByDirections(const std::vector<Direction>& directions) const;

  bool IsEndPipe() const { return m_EPipeType == PipeKind::First || m_EPipeType == PipeKind::Last; }
  bool IsSource() const { return m_EPipeType == PipeKind::First; }
  bool IsDestination() const { return m_EPipeType == PipeKind::Last; }
  bool IsNormal() const { return m_EPipeType == PipeKind::Normal; }

  BasePipe Clone() const { return *this; }

  const std::map<int, std::vector<GridOffset>>& ConnectedPoints() const;
  const std::map<int, float>& FrontEulerAngleZ() const;

 protected:
  int m_PipeNumber = 0;
  int m_CurrentFront = 1;
  int m_TargetFront = -1;
  PipeKind m_EPipeType = PipeKind::Normal;
  std::shared_ptr<const PipeShape> m_Shape;
};

// The two end shapes. Copies of a pipe are plain BasePipe values; whether an end pipe lets
// water in or out is its kind, so the flag below only records what the shape was made as.
class EndPipe : public BasePipe {
 public:
  EndPipe(int number, PipeKind kind, bool isIn);
  bool m_IsIn = false;
};

class SourcePipe : public EndPipe {
 public:
  SourcePipe();
};
class DestinationPipe : public EndPipe {
 public:
  DestinationPipe();
};
class StraightPipe : public BasePipe {
 public:
  StraightPipe();
};
class ElbowPipe : public BasePipe {
 public:
  ElbowPipe();
};
class TeePipe : public BasePipe {
 public:
  TeePipe();
};

// The five shapes in pipe-number order (1 source ... 5 tee); the templates pipes are copied from.
const std::vector<BasePipe>& PipeTemplates();
// A copy of the template with this number; false for a number outside 1 ... 5.
bool MakePipe(int number, BasePipe& out);

constexpr int kPipeNumberMin = 1;
constexpr int kPipeNumberMax = 5;
constexpr int kFrontMin = 1;
constexpr int kFrontMax = 4;

}  // namespace Plumber
