// A pipe level as the level pack stores it: one section is a JSON object
//   {"Id": 1, "Levels": [{"Id": 0, "Pipes": [{"PipeNumber": 3, "TargetFront": 1,
//     "CurrentFront": 2, "eColor": 6, "Value": 7}, ...], "Sources": [..], "Destinations": [..],
//     "MaxRow": 5, "MaxCell": 5}, ...]}
// with the records below, the tests a level must pass before a board is built from it, and
// the small records with which a load reports its outcome.
#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "app/core/json_fields.h"
#include "games/pipe/plumber/model/pipe.h"
#include "games/pipe/plumber/model/pipe_color.h"

namespace Plumber {

struct PlumberPipeData {
  int PipeNumber = 0;
  int TargetFront = 0;
  int CurrentFront = 0;
  PipeColorType eColor = PipeColorType::Blue;
  int Value = 0;

  PlumberPipeData() = default;
  // The editor's form: number and both fronts from the model.
  PlumberPipeData(const BasePipe& pipe, PipeColorType color, int value);

  friend bool operator==(const PlumberPipeData&, const PlumberPipeData&) = default;

  static constexpr auto JsonFields() {
    return std::tuple{JsonField("PipeNumber", &PlumberPipeData::PipeNumber),
                      JsonField("TargetFront", &PlumberPipeData::TargetFront),
                      JsonField("CurrentFront", &PlumberPipeData::CurrentFront),
                      JsonField("eColor", &PlumberPipeData::eColor), JsonField("Value", &PlumberPipeData::Value)};
  }
};

// The largest board the game lays out; the editor makes boards of 5 to this size.
constexpr int kMaxBoardSide = 10;
constexpr int kMinBoardSide = 5;

struct PlumberLevelData {
  int Id = 0;
  std::vector<PlumberPipeData> Pipes;
  std::vector<int> Sources;
  std::vector<int> Destinations;
  int MaxRow = -1;
  int MaxCell = -1;

  PlumberLevelData() = default;
  PlumberLevelData(int maxRow, int maxCell) : MaxRow(maxRow), MaxCell(maxCell) {}

  // Every list filled and both sides at least 5.
  bool IsValid() const;
  // A list empty or a side still unset (the editor's test).
  bool IsIncomplete() const;
  // Every value in range: sides 5 ... 10, pipe numbers 1 ... 5, fronts 1 ... 4, colours in the
  // table, every cell on the board. The first fault found is written to `error`.
  bool HasValuesInRange(std::string& error) const;

  bool IsSource(int cell) const;
  bool IsDestination(int cell) const;
  // First when the cell is a source (also when it is listed as a destination too), else Last
  // for a destination, else Normal.
  PipeKind GetPipeKind(int cell) const;
  void ClearLists();
  PlumberLevelData Clone() const { return *this; }

  friend bool operator==(const PlumberLevelData&, const PlumberLevelData&) = default;

  static constexpr auto JsonFields() {
    return std::tuple{JsonField("Id", &PlumberLevelData::Id), JsonField("Pipes", &PlumberLevelData::Pipes),
                      JsonField("Sources", &PlumberLevelData::Sources),
                      JsonField("Destinations", &PlumberLevelData::Destinations),
                      JsonField("MaxRow", &PlumberLevelData::MaxRow), JsonField("MaxCell", &PlumberLevelData::MaxCell)};
  }
};

struct PlumberSectionData {
  int Id = 0;
  std::vector<PlumberLevelData> Levels;

  // The level whose Id is `levelId`; none when missing.
  const PlumberLevelData* FindLevel(int levelId) const;

  static constexpr auto JsonFields() {
    return std::tuple{JsonField("Id", &PlumberSectionData::Id), JsonField("Levels", &PlumberSectionData::Levels)};
  }
};

// Several sections in one file (the editor's larger files).
struct PlumberLevelFile {
  int Id = 0;
  std::vector<PlumberSectionData> sections;

  static constexpr auto JsonFields() {
    return std::tuple{JsonField("Id", &PlumberLevelFile::Id), JsonField("sections", &PlumberLevelFile::sections)};
  }
};

enum class LevelStatus : int { Node = 0, Success = 1, NoConnected = 2, NoConnectedAll = 3, ColorError = 4, LoadLevelFailure = 5 };

std::string_view LevelStatusName(LevelStatus status);

struct LevelLoadResult {
  LevelStatus eElevelStatu = LevelStatus::LoadLevelFailure;
  std::string param;
};

struct LevelStatusInfo {
  LevelStatus eLevelStatu = LevelStatus::Node;
  std::string ToString() const { return std::string(LevelStatusName(eLevelStatu)); }
};

// The section parser the content store is given: the section, or none (logged) when the text
// is not a section.
std::shared_ptr<PlumberSectionData> ParseSection(const std::string& text);

// Everything the board checks before it builds a level: the validity test, the values, and
// that the level stands at the position its Id names. Empty when the level may be played,
// otherwise the reason it is refused.
std::string RefusalReason(const PlumberLevelData& level, int position);

}  // namespace Plumber
