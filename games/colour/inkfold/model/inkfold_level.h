// The colour-flood level as the section packs store it ({"list": [{"ci", "h", "cs"}, ...]}),
// the palettes that give its digits their colours, the decoded level the game plays, and the
// codec between the two. Reading checks every value against the board and the palettes, so a
// level that reaches the game can be played without a read out of range.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "app/core/json_fields.h"

#include "games/colour/inkfold/model/inkfold_point.h"
#include "games/kit/model/section_reader.h"

namespace Inkfold {

// A colour as the board and the palettes hold it: red, green, blue and alpha from 0 to 1.
// Colours are compared exactly: every colour on a board comes from one palette table.
struct Rgba {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 1;
  friend bool operator==(const Rgba&, const Rgba&) = default;
  // From eight hex digits "RRGGBBAA" (each byte divided by 255); none for any other text.
  static std::optional<Rgba> FromHex(std::string_view hex);
};

// One palette of the configs: the five colours cr1..cr5.
struct ColorArray {
  Rgba cr1, cr2, cr3, cr4, cr5;
  std::vector<Rgba> GetColors() const { return {cr1, cr2, cr3, cr4, cr5}; }
};

// The game's configuration: the holder colour of empty cells and the palettes a level's `ci`
// chooses from.
struct InkfoldConfigs {
  Rgba holderColor;
  std::vector<ColorArray> colorArrays;

  // The shipped configuration (the palettes are told apart by players with red-green colour
  // blindness too; see inkfold_level.cpp).
  static const InkfoldConfigs& Default();

  bool HasPalette(int index) const { return index >= 0 && static_cast<std::size_t>(index) < colorArrays.size(); }
  // The level's colour list: the holder colour, then the palette's five colours. Position =
  // colour index = digit of `cs`. Empty for an index outside the palettes.
  std::vector<Rgba> GetColorList(int index) const;
};

// The number of colour indices a level may use: the holder colour 0 and the five colours.
inline constexpr int kColorListSize = 6;

// One element of a section's level list.
struct InkfoldLevelZip {
  int ci = 0;                  // palette index
  std::vector<std::string> h;  // the solution, "colour,cell", last move first
  std::string cs;              // one digit per cell, in cell-index order
  friend bool operator==(const InkfoldLevelZip&, const InkfoldLevelZip&) = default;
  static constexpr auto JsonFields() {
    return std::tuple{JsonField("ci", &InkfoldLevelZip::ci), JsonField("h", &InkfoldLevelZip::h),
                      JsonField("cs", &InkfoldLevelZip::cs)};
  }
};

// One parsed move.
struct InkfoldHint {
  int ci = 0;  // colour index into the level's colour list
  int pi = 0;  // cell index
  friend bool operator==(const InkfoldHint&, const InkfoldHint&) = default;
};

// One move in board terms; also the board's record of a player's move.
struct InkfoldStep {
  Rgba color;
  Point point;
  friend bool operator==(const InkfoldStep&, const InkfoldStep&) = default;
};

// A decoded level: what the game plays and what the editor saves.
struct InkfoldLevelState {
  int colorArrayIndex = 0;
  std::vector<InkfoldStep> userSteps;  // the solution, last move first
  std::vector<Rgba> itemColors;        // one colour per cell, cell-index order
};

// The conversions between stored and decoded levels. `verticalItemCount` is the board's
// number of cells per column (the cell index is x * verticalItemCount + y).
class InkfoldLevelCodec {
 public:
  // Only for levels that passed CheckLevel (or, in the editor, states whose colours all are
  // in the colour list: see CheckEncodable).
  static InkfoldLevelState Decode(const InkfoldLevelZip& zip, const InkfoldConfigs& configs, int verticalItemCount);
  static InkfoldLevelZip Encode(const InkfoldLevelState& state, const InkfoldConfigs& configs, int verticalItemCount);

  // "ci,pi": the first two pieces between commas; a piece that is not a decimal integer gives
  // 0 and, when `warnings` is given, the line "toInt32 error:" with the piece.
  static InkfoldHint ParseHint(std::string_view text, std::vector<std::string>* warnings = nullptr);
  static std::string HintToString(const InkfoldHint& hint);
  static InkfoldStep HintToStep(const InkfoldHint& hint, const std::vector<Rgba>& colorList, int verticalItemCount);
  static InkfoldHint StepToHint(const InkfoldStep& step, const std::vector<Rgba>& colorList, int verticalItemCount);

  // Each character's decimal digit value, -1 for a character that is not a digit.
  static std::vector<int> DigitsToIndices(std::string_view text);
  static std::vector<Rgba> IndicesToColors(const std::vector<int>& indices, const std::vector<Rgba>& colorList);
  // The first equal entry's position; -1 for a colour not in the list.
  static std::vector<int> ColorsToIndices(const std::vector<Rgba>& colors, const std::vector<Rgba>& colorList);
  static std::string IndicesToDigits(const std::vector<int>& indices);

  // Empty when every cell colour and every step colour of `state` is in its palette's colour
  // list (and the palette exists), so that Encode writes one digit per cell; otherwise why not.
  static std::string CheckEncodable(const InkfoldLevelState& state, const InkfoldConfigs& configs);
};

// Empty when the level can be played on a board of `cellCount` cells with these configs: a
// palette index inside the palettes, one digit 0..5 per cell, every move "colour,cell" with a
// colour 1..5 and a cell inside the board. Otherwise the reason.
std::string CheckLevel(const InkfoldLevelZip& level, const InkfoldConfigs& configs, int cellCount, int verticalItemCount);

// One record of a level list; none with the reason in `error` when it is not
// {"ci": integer, "h": array of strings, "cs": string}. Values are not range-checked here.
std::optional<InkfoldLevelZip> ReadLevelRecord(std::string_view json, std::string* error);
std::optional<InkfoldLevelZip> ReadLevelJson(const nlohmann::json& record, std::string* error);
// One level of a section pack, read and checked: the level, or why it is refused.
kit::Parsed<InkfoldLevelZip> ParseLevel(const kit::LevelSource& source, const InkfoldConfigs& configs,
                                        int cellCount, int verticalItemCount);
// Reads a whole level list {"list": [...]}: a refused record stays in its place as none, so
// later levels keep their numbers, and its reason goes to `errors`. A text that is not a level
// list gives no levels and one error.
std::vector<std::optional<InkfoldLevelZip>> ParseLevelList(std::string_view text, const InkfoldConfigs& configs,
                                                           int cellCount, int verticalItemCount,
                                                           std::vector<std::string>* errors);
// One record as compact JSON with the keys in the order ci, h, cs.
std::string WriteLevelRecord(const InkfoldLevelZip& level);
// A level list, one record per line.
std::string WriteLevelList(const std::vector<InkfoldLevelZip>& levels);

}  // namespace Inkfold
