/*
 * Holds the tables of the pipe model: the sides a pipe opens to on each of its fronts, and the
 * angle that goes with each front. A front is a number from 1 that keys both maps of a PipeShape.
 * The concrete pipe types build their shape once and share it between instances, so turning a pipe
 * changes only its own current front. The direction methods translate fronts through GridOffset's
 * maps, and MakePipe fills a pipe from the matching entry of PipeTemplates.
 */
#include "games/pipe/plumber/model/pipe.h"

#include <algorithm>

namespace Plumber {

std::string_view DirectionName(Direction direction) {
  switch (direction) {
    case Direction::East: return "East";
    case Direction::West: return "West";
    case Direction::South: return "South";
    case Direction::North: return "North";
  }
  return "";
}

std::string_view PipeKindName(PipeKind kind) {
  switch (kind) {
    case PipeKind::Normal: return "Normal";
    case PipeKind::First: return "First";
    case PipeKind::Last: return "Last";
  }
  return "";
}

// X grows to the east and Y to the south, so north is the negative Y step.
const GridOffset GridOffset::East{1, 0};
const GridOffset GridOffset::West{-1, 0};
const GridOffset GridOffset::South{0, 1};
const GridOffset GridOffset::North{0, -1};

// These vectors are filled during program start-up and copied into the shapes below, so no pipe
// may be constructed by another file's static initialiser, which could run first.
const std::vector<GridOffset> GridOffset::EastSouth{GridOffset{1, 0}, GridOffset{0, 1}};
const std::vector<GridOffset> GridOffset::EastNorth{GridOffset{1, 0}, GridOffset{0, -1}};
const std::vector<GridOffset> GridOffset::WestSouth{GridOffset{-1, 0}, GridOffset{0, 1}};
const std::vector<GridOffset> GridOffset::WestNorth{GridOffset{-1, 0}, GridOffset{0, -1}};
const std::vector<GridOffset> GridOffset::EastWest{GridOffset{1, 0}, GridOffset{-1, 0}};
const std::vector<GridOffset> GridOffset::SouthNorth{GridOffset{0, 1}, GridOffset{0, -1}};
const std::vector<GridOffset> GridOffset::NorthEastSouth{GridOffset{0, -1}, GridOffset{1, 0}, GridOffset{0, 1}};
const std::vector<GridOffset> GridOffset::NorthEastWest{GridOffset{0, -1}, GridOffset{1, 0}, GridOffset{-1, 0}};
const std::vector<GridOffset> GridOffset::NorthWestSouth{GridOffset{0, -1}, GridOffset{-1, 0}, GridOffset{0, 1}};
const std::vector<GridOffset> GridOffset::SouthEastWest{GridOffset{0, 1}, GridOffset{1, 0}, GridOffset{-1, 0}};

// The strict order std::map needs for its keys, by X and then by Y.
bool operator<(const GridOffset& a, const GridOffset& b) {
  return a.X != b.X ? a.X < b.X : a.Y < b.Y;
}

std::string GridOffset::ToString() const {
  if (*this == GridOffset{1, 0}) return "东";
  if (*this == GridOffset{-1, 0}) return "西";
  if (*this == GridOffset{0, 1}) return "南";
  if (*this == GridOffset{0, -1}) return "北";
  return "";
}

const std::map<GridOffset, Direction>& GridOffset::RelationPoints() {
  static const std::map<GridOffset, Direction> map{{GridOffset{1, 0}, Direction::East},
                                                   {GridOffset{-1, 0}, Direction::West},
                                                   {GridOffset{0, 1}, Direction::South},
                                                   {GridOffset{0, -1}, Direction::North}};
  return map;
}

const std::map<Direction, GridOffset>& GridOffset::RelationDirections() {
  static const std::map<Direction, GridOffset> map{{Direction::East, GridOffset{1, 0}},
                                                   {Direction::West, GridOffset{-1, 0}},
                                                   {Direction::South, GridOffset{0, 1}},
                                                   {Direction::North, GridOffset{0, -1}}};
  return map;
}

const std::map<Direction, Direction>& GridOffset::OppositeDirection() {
  static const std::map<Direction, Direction> map{{Direction::East, Direction::West},
                                                  {Direction::South, Direction::North},
                                                  {Direction::West, Direction::East},
                                                  {Direction::North, Direction::South}};
  return map;
}

namespace {

// Fronts are numbered from 1 while the lists start at 0. Both lists are read with the same index,
// so `angles` must be at least as long as `fronts`.
std::shared_ptr<const PipeShape> Shape(std::vector<std::vector<GridOffset>> fronts, std::vector<float> angles) {
  auto shape = std::make_shared<PipeShape>();
  for (int i = 0; i < static_cast<int>(fronts.size()); ++i) {
    shape->ConnectedPoints[i + 1] = fronts[static_cast<size_t>(i)];
    shape->FrontEulerAngleZ[i + 1] = angles[static_cast<size_t>(i)];
  }
  return shape;
}

const std::shared_ptr<const PipeShape>& EndShape() {
  // The fronts run east, west, south, north, which is not a turning order: going from front 1 to 2
  // is half a turn. The angles follow the openings, with west at 0 and 90 more for each
  // counterclockwise quarter turn.
  static const auto shape = Shape({{GridOffset::East}, {GridOffset::West}, {GridOffset::South}, {GridOffset::North}},
                                  {180, 0, 90, 270});
  return shape;
}

}  // namespace

BasePipe::BasePipe(int number, PipeKind kind, std::shared_ptr<const PipeShape> shape)
    : m_PipeNumber(number), m_EPipeType(kind), m_Shape(std::move(shape)) {}

// A pipe without a shape gets a shared empty map, so the methods below see a pipe with no fronts
// and need no null test.
const std::map<int, std::vector<GridOffset>>& BasePipe::ConnectedPoints() const {
  static const std::map<int, std::vector<GridOffset>> none;
  return m_Shape ? m_Shape->ConnectedPoints : none;
}

const std::map<int, float>& BasePipe::FrontEulerAngleZ() const {
  static const std::map<int, float> none;
  return m_Shape ? m_Shape->FrontEulerAngleZ : none;
}

int BasePipe::FrontCount() const { return static_cast<int>(ConnectedPoints().size()); }

int BasePipe::NextFront() {
  ++m_CurrentFront;
  // With four fronts, 4 wraps to 1. Without a shape the count is 0, so the wrap gives 1.
  if (m_CurrentFront > FrontCount()) m_CurrentFront = 1;
  return m_CurrentFront;
}

float BasePipe::GetFrontAngle(int front) const {
  auto it = FrontEulerAngleZ().find(front);
  // The 0 for an unknown front is also a real angle, as on front 1 of a straight pipe, so it does
  // not signal an error.
  return it == FrontEulerAngleZ().end() ? 0.0f : it->second;
}

std::vector<Direction> BasePipe::GetDirections(int front) const {
  std::vector<Direction> result;
  auto it = ConnectedPoints().find(front);
  if (it == ConnectedPoints().end()) return result;
  // at() throws for an offset that is not one of the four unit steps, so a shape may hold only
  // those.
  for (const GridOffset& offset : it->second) result.push_back(GridOffset::RelationPoints().at(offset));
  return result;
}

std::vector<Direction> BasePipe::GetOppositeDirections(const std::vector<Direction>& directions) {
  std::vector<Direction> result;
  result.reserve(directions.size());
  for (Direction d : directions) result.push_back(GridOffset::OppositeDirection().at(d));
  return result;
}

// The sides on which neighbours must open for a join. An elbow on front 1 opens east and south, so
// this gives west and north: its eastern neighbour has to open west.
std::vector<Direction> BasePipe::GetConnectDirections() const {
  return GetOppositeDirections(GetDirections(m_CurrentFront));
}

// The order of `directions` does not matter, but they must be distinct, since only the count and
// the presence of each are compared. Fronts are tried in ascending order and the lowest match
// wins: on a straight pipe east and west give 1, not 3, while east and south give -1.
int BasePipe::GetFrontByDirections(const std::vector<Direction>& directions) const {
  for (const auto& [front, openings] : ConnectedPoints()) {
    if (openings.size() != directions.size()) continue;
    const auto& open = openings;  // a structured binding cannot be captured before clang 16
    bool all = std::all_of(directions.begin(), directions.end(), [&](Direction d) {
      return std::find(open.begin(), open.end(), GridOffset::RelationDirections().at(d)) != open.end();
    });
    if (all) return front;
  }
  return -1;
}

EndPipe::EndPipe(int number, PipeKind kind, bool isIn) : BasePipe(number, kind, EndShape()), m_IsIn(isIn) {}

SourcePipe::SourcePipe() : EndPipe(1, PipeKind::First, true) {}
DestinationPipe::DestinationPipe() : EndPipe(2, PipeKind::Last, false) {}

StraightPipe::StraightPipe()
    : BasePipe(3, PipeKind::Normal, [] {
        // Half a turn leaves the openings as they were, so fronts 1 and 3 differ only in angle.
        // With all four listed, each step of NextFront is a quarter turn.
        static const auto shape = Shape({GridOffset::EastWest, GridOffset::SouthNorth, GridOffset::EastWest,
                                         GridOffset::SouthNorth},
                                        {0, -90, -180, -270});
        return shape;
      }()) {}

ElbowPipe::ElbowPipe()
    : BasePipe(4, PipeKind::Normal, [] {
        // Each front is the previous one turned clockwise, east to south and south to west, while
        // the angle drops by 90; 270 stands for -90.
        static const auto shape = Shape({GridOffset::EastSouth, GridOffset::WestSouth, GridOffset::WestNorth,
                                         GridOffset::EastNorth},
                                        {0, 270, 180, 90});
        return shape;
      }()) {}

TeePipe::TeePipe()
    : BasePipe(5, PipeKind::Normal, [] {
        // Over fronts 1 to 4 the closed side goes north, east, south, west, again clockwise.
        static const auto shape = Shape({GridOffset::SouthEastWest, GridOffset::NorthWestSouth,
                                         GridOffset::NorthEastWest, GridOffset::NorthEastSouth},
                                        {0, 270, 180, 90});
        return shape;
      }()) {}

const std::vector<BasePipe>& PipeTemplates() {
  // The vector stores BasePipe by value, so number, kind and shape are kept but the m_IsIn of the
  // end pipes is not.
  static const std::vector<BasePipe> templates{SourcePipe(), DestinationPipe(), StraightPipe(), ElbowPipe(),
                                               TeePipe()};
  return templates;
}

// A number outside the table, such as 0 or 6, returns false and leaves `out` untouched.
bool MakePipe(int number, BasePipe& out) {
  for (const BasePipe& pipe : PipeTemplates()) {
    if (pipe.PipeNumber() == number) {
      out = pipe.Clone();
      return true;
    }
  }
  return false;
}

}  // namespace Plumber
