/*
 * Turns section text into level records and screens a level before a board is built from it. Text
 * enters through ParseSection, and FindLevel can then pick a level by its Id. RefusalReason runs
 * IsValid, HasValuesInRange and a position test in that order, and an empty string from it means
 * the level may be played. The records hold plain numbers, so cells and fronts should not be used
 * as indices or keys until those tests have passed.
 */
#include "games/pipe/plumber/model/level_data.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/core/core_log.h"
#include "app/core/json_helper.h"

namespace Plumber {

PlumberPipeData::PlumberPipeData(const BasePipe& pipe, PipeColorType color, int value)
    : PipeNumber(pipe.PipeNumber()),
      TargetFront(pipe.TargetFront()),
      CurrentFront(pipe.CurrentFront()),
      eColor(color),
      Value(value) {}

bool PlumberLevelData::IsValid() const {
  return !Pipes.empty() && !Sources.empty() && !Destinations.empty() && MaxCell >= kMinBoardSide &&
         MaxRow >= kMinBoardSide;
}

// Looks for the -1 of an unset side, so a 3 by 3 board with filled lists counts as complete here
// although IsValid turns it down.
bool PlumberLevelData::IsIncomplete() const {
  return Pipes.empty() || Sources.empty() || Destinations.empty() || MaxCell == -1 || MaxRow == -1;
}

// On success `error` keeps whatever the caller had in it. Each value is tested alone; cells are
// not compared with one another.
bool PlumberLevelData::HasValuesInRange(std::string& error) const {
  auto side = [](int n) { return n >= kMinBoardSide && n <= kMaxBoardSide; };
  if (!side(MaxRow) || !side(MaxCell)) {
    error = fmt::format("board size {}x{} outside {}..{}", MaxRow, MaxCell, kMinBoardSide, kMaxBoardSide);
    return false;
  }
  // Both sides are known to be 5 to 10 by now, so the product cannot overflow; a 5 by 6 board
  // accepts cells 0 to 29.
  const int cells = MaxRow * MaxCell;
  auto onBoard = [cells](int v) { return v >= 0 && v < cells; };
  for (std::size_t i = 0; i < Pipes.size(); ++i) {
    const PlumberPipeData& pipe = Pipes[i];
    if (pipe.PipeNumber < kPipeNumberMin || pipe.PipeNumber > kPipeNumberMax) {
      error = fmt::format("pipe {}: PipeNumber {} outside 1..5", i, pipe.PipeNumber);
      return false;
    }
    if (pipe.CurrentFront < kFrontMin || pipe.CurrentFront > kFrontMax || pipe.TargetFront < kFrontMin ||
        pipe.TargetFront > kFrontMax) {
      error = fmt::format("pipe {}: fronts {} and {} outside 1..4", i, pipe.CurrentFront, pipe.TargetFront);
      return false;
    }
    // The enum type can hold a number that names no colour, hence the range test on the int.
    const int colour = static_cast<int>(pipe.eColor);
    if (colour < 0 || colour >= kPipeColorCount) {
      error = fmt::format("pipe {}: eColor {} outside 0..6", i, colour);
      return false;
    }
    if (!onBoard(pipe.Value)) {
      error = fmt::format("pipe {}: Value {} outside the board of {} cells", i, pipe.Value, cells);
      return false;
    }
  }
  for (int cell : Sources) {
    if (!onBoard(cell)) {
      error = fmt::format("source cell {} outside the board", cell);
      return false;
    }
  }
  for (int cell : Destinations) {
    if (!onBoard(cell)) {
      error = fmt::format("destination cell {} outside the board", cell);
      return false;
    }
  }
  return true;
}

bool PlumberLevelData::IsSource(int cell) const {
  return std::find(Sources.begin(), Sources.end(), cell) != Sources.end();
}

bool PlumberLevelData::IsDestination(int cell) const {
  return std::find(Destinations.begin(), Destinations.end(), cell) != Destinations.end();
}

PipeKind PlumberLevelData::GetPipeKind(int cell) const {
  if (IsSource(cell)) return PipeKind::First;
  if (IsDestination(cell)) return PipeKind::Last;
  return PipeKind::Normal;
}

void PlumberLevelData::ClearLists() {
  Pipes.clear();
  Destinations.clear();
  Sources.clear();
}

// The first match wins. The pointer refers into Levels, so it is valid only while the section
// lives and that vector is not changed.
const PlumberLevelData* PlumberSectionData::FindLevel(int levelId) const {
  for (const PlumberLevelData& level : Levels) {
    if (level.Id == levelId) return &level;
  }
  return nullptr;
}

std::string_view LevelStatusName(LevelStatus status) {
  switch (status) {
    case LevelStatus::Node: return "Node";
    case LevelStatus::Success: return "Success";
    case LevelStatus::NoConnected: return "NoConnected";
    case LevelStatus::NoConnectedAll: return "NoConnectedAll";
    case LevelStatus::ColorError: return "ColorError";
    case LevelStatus::LoadLevelFailure: return "LoadLevelFailure";
  }
  return "";
}

// A null section and a JsonError both end in a null result and are logged here; other exception
// types pass through to the caller.
std::shared_ptr<PlumberSectionData> ParseSection(const std::string& text) {
  try {
    auto section = JsonHelper::Deserialize<PlumberSectionData>(text);
    if (!section) CoreLog::LogError("the pipe section is null");
    return section;
  } catch (const JsonError& error) {
    CoreLog::LogError(std::string("the pipe section does not parse: ") + error.what());
    return nullptr;
  }
}

std::string RefusalReason(const PlumberLevelData& level, int position) {
  if (!level.IsValid()) return "关卡数据基本校验失败：" + JsonHelper::ToJson(level);
  std::string error;
  if (!level.HasValuesInRange(error)) return "level " + std::to_string(level.Id) + " refused: " + error;
  // A level with Id 3 at position 4 is refused even when its other values are in range.
  if (level.Id != position) {
    return fmt::format("level {} refused: it stands at position {} of its section", level.Id, position);
  }
  return "";
}

}  // namespace Plumber
