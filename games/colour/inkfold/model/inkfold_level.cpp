/*
 * Turns stored level records into colours and moves and back, refusing records that do not fit the
 * board. Reading goes through ReadRecord for the JSON shape, then CheckLevel for the values, and
 * ParseLevel joins the two. Decode and Encode are separate steps that expect checked input, since
 * their helpers substitute defaults or -1 instead of reporting errors. Both rest on one colour
 * list per palette, where the position in the list is the stored digit, so its order must stay
 * fixed.
 */
#include "games/colour/inkfold/model/inkfold_level.h"

#include <charconv>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "games/kit/model/section_reader.h"

namespace Inkfold {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// For the built-in constants: a mistyped one throws when Default is first called, instead of
// quietly giving a wrong colour.
Rgba Hex(std::string_view hex) {
  auto color = Rgba::FromHex(hex);
  if (!color) throw std::logic_error("bad palette constant");
  return *color;
}

// Argument order is part of the level format. The first colour becomes digit 1 and the fifth digit
// 5, so reordering a palette recolours the levels that use it.
ColorArray Palette(std::string_view c1, std::string_view c2, std::string_view c3, std::string_view c4,
                   std::string_view c5) {
  return {Hex(c1), Hex(c2), Hex(c3), Hex(c4), Hex(c5)};
}

// A decimal integer with an optional sign, nothing else; none otherwise.
std::optional<int> ParseInt(std::string_view text) {
  int value = 0;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  // std::from_chars accepts a minus sign but not a plus, so a leading plus is skipped by hand.
  if (first != last && *first == '+') ++first;
  auto [end, ec] = std::from_chars(first, last, value);
  // Refuses empty text, a value too large for int and leftover characters. In "12x" parsing stops
  // at the x, so end differs from last; a leading space fails too, as from_chars skips none.
  if (ec != std::errc() || end != last || first == last) return std::nullopt;
  return value;
}

}  // namespace

std::optional<Rgba> Rgba::FromHex(std::string_view hex) {
  if (hex.size() != 8) return std::nullopt;
  float bytes[4];
  for (int i = 0; i < 4; ++i) {
    int hi = HexDigit(hex[2 * i]);
    int lo = HexDigit(hex[2 * i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    // Two digits make one byte: "E6" is 14 * 16 + 6 = 230, stored as 230 / 255, about 0.902. The
    // same text gives the same floats each time, which the exact colour comparison depends on.
    bytes[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  return Rgba{bytes[0], bytes[1], bytes[2], bytes[3]};
}

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference.
const InkfoldConfigs& InkfoldConfigs::Default() {
  // Each palette keeps its five colours apart for every player: the pairs differ in lightness
  // as well as in hue, and stay apart when red and green are confused (protan and deutan
  // vision); the palette test simulates both and measures the distances. The holder colour is
  // a dark slate that no palette uses.
  static const InkfoldConfigs configs{
      Hex("2B3040FF"),
      {
          Palette("E69F00FF", "56B4E9FF", "009E73FF", "F2F2F2FF", "785EF0FF"),
          Palette("FFB000FF", "648FFFFF", "FABED4FF", "117733FF", "332288FF"),
          Palette("F0E442FF", "44AA99FF", "332288FF", "9A6324FF", "648FFFFF"),
      }};
  return configs;
}

std::vector<Rgba> InkfoldConfigs::GetColorList(int index) const {
  if (!HasPalette(index)) return {};
  // The holder colour goes first, which moves the palette's colours to positions 1 to 5 and leaves
  // 0 for empty cells.
  std::vector<Rgba> list{holderColor};
  for (const Rgba& color : colorArrays[static_cast<std::size_t>(index)].GetColors()) list.push_back(color);
  return list;
}

// Cells and moves take their colours from the same list, so a move's colour compares equal to
// cells of that colour. The moves keep their stored order, last move first.
InkfoldLevelState InkfoldLevelCodec::Decode(const InkfoldLevelZip& zip, const InkfoldConfigs& configs,
                                            int verticalItemCount) {
  InkfoldLevelState state;
  state.colorArrayIndex = zip.ci;
  const std::vector<Rgba> colorList = configs.GetColorList(zip.ci);
  state.itemColors = IndicesToColors(DigitsToIndices(zip.cs), colorList);
  state.userSteps.reserve(zip.h.size());
  for (const std::string& s : zip.h) state.userSteps.push_back(HintToStep(ParseHint(s), colorList, verticalItemCount));
  return state;
}

// Run CheckEncodable on the state first. A colour missing from the list becomes -1 here and is
// written out as such, without an error.
InkfoldLevelZip InkfoldLevelCodec::Encode(const InkfoldLevelState& state, const InkfoldConfigs& configs,
                                          int verticalItemCount) {
  const std::vector<Rgba> colorList = configs.GetColorList(state.colorArrayIndex);
  InkfoldLevelZip zip;
  zip.cs = IndicesToDigits(ColorsToIndices(state.itemColors, colorList));
  zip.h.reserve(state.userSteps.size());
  for (const InkfoldStep& step : state.userSteps) {
    zip.h.push_back(HintToString(StepToHint(step, colorList, verticalItemCount)));
  }
  zip.ci = state.colorArrayIndex;
  return zip;
}

InkfoldHint InkfoldLevelCodec::ParseHint(std::string_view text, std::vector<std::string>* warnings) {
  // Returns the n-th piece between commas as a number. For "3,17", piece(1) skips the comma at
  // position 1 and reads "17".
  auto piece = [&](std::size_t n) -> int {
    std::size_t start = 0;
    for (std::size_t i = 0; i < n; ++i) {
      std::size_t comma = text.find(',', start);
      // A missing piece gives 0 without a warning, unlike a piece that is present but not a
      // number: "5" reads as colour 5, cell 0.
      if (comma == std::string_view::npos) return 0;
      start = comma + 1;
    }
    std::size_t end = text.find(',', start);
    std::string_view part = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (auto value = ParseInt(part)) return *value;
    if (warnings) warnings->push_back("toInt32 error:" + std::string(part));
    return 0;
  };
  // Pieces in braces are evaluated from left to right, so a warning about the colour comes before
  // one about the cell. Further pieces are ignored.
  return {piece(0), piece(1)};
}

std::string InkfoldLevelCodec::HintToString(const InkfoldHint& hint) {
  return std::to_string(hint.ci) + "," + std::to_string(hint.pi);
}

InkfoldStep InkfoldLevelCodec::HintToStep(const InkfoldHint& hint, const std::vector<Rgba>& colorList,
                                          int verticalItemCount) {
  InkfoldStep step;
  // An index outside the list leaves the step's default colour, opaque black.
  if (hint.ci >= 0 && static_cast<std::size_t>(hint.ci) < colorList.size()) step.color = colorList[static_cast<std::size_t>(hint.ci)];
  // Undoes x * verticalItemCount + y, so the count must not be zero and must match the one used
  // for encoding. With 13 cells per column, cell 30 is x = 2, y = 4.
  step.point = Point(hint.pi / verticalItemCount, hint.pi % verticalItemCount);
  return step;
}

InkfoldHint InkfoldLevelCodec::StepToHint(const InkfoldStep& step, const std::vector<Rgba>& colorList,
                                          int verticalItemCount) {
  InkfoldHint hint;
  // One colour in gives one index out, so front() has an element to read; the index is -1 when the
  // list lacks the colour.
  hint.ci = ColorsToIndices({step.color}, colorList).front();
  hint.pi = step.point.x * verticalItemCount + step.point.y;
  return hint;
}

std::vector<int> InkfoldLevelCodec::DigitsToIndices(std::string_view text) {
  std::vector<int> indices;
  indices.reserve(text.size());
  // A bad character still takes a place as -1, so later digits keep their cell index.
  for (char c : text) indices.push_back(c >= '0' && c <= '9' ? c - '0' : -1);
  return indices;
}

std::vector<Rgba> InkfoldLevelCodec::IndicesToColors(const std::vector<int>& indices, const std::vector<Rgba>& colorList) {
  std::vector<Rgba> colors;
  colors.reserve(indices.size());
  for (int index : indices) {
    // Only checked levels come here; an index outside the list would be a read out of range,
    // so it takes the holder colour (the list's first entry) instead.
    const bool inside = index >= 0 && static_cast<std::size_t>(index) < colorList.size();
    colors.push_back(inside ? colorList[static_cast<std::size_t>(index)] : (colorList.empty() ? Rgba{} : colorList[0]));
  }
  return colors;
}

// Exact comparison works because palette and board colours come from the same table values. If a
// list holds a colour twice, the lower index wins.
std::vector<int> InkfoldLevelCodec::ColorsToIndices(const std::vector<Rgba>& colors, const std::vector<Rgba>& colorList) {
  std::vector<int> indices;
  indices.reserve(colors.size());
  for (const Rgba& color : colors) {
    int found = -1;
    for (std::size_t i = 0; i < colorList.size(); ++i) {
      if (colorList[i] == color) {
        found = static_cast<int>(i);
        break;
      }
    }
    indices.push_back(found);
  }
  return indices;
}

std::string InkfoldLevelCodec::IndicesToDigits(const std::vector<int>& indices) {
  std::string text;
  text.reserve(indices.size());
  // The result has one character per cell just for indices 0 to 9. A -1 would add two characters
  // and shift the cells after it, which is why the state is checked before encoding.
  for (int index : indices) text += std::to_string(index);
  return text;
}

std::string InkfoldLevelCodec::CheckEncodable(const InkfoldLevelState& state, const InkfoldConfigs& configs) {
  if (!configs.HasPalette(state.colorArrayIndex)) {
    return "palette " + std::to_string(state.colorArrayIndex) + " does not exist";
  }
  const std::vector<Rgba> colorList = configs.GetColorList(state.colorArrayIndex);
  const std::vector<int> cells = ColorsToIndices(state.itemColors, colorList);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (cells[i] < 0) return "cell " + std::to_string(i) + " has a colour outside palette " + std::to_string(state.colorArrayIndex + 1);
  }
  const std::vector<Rgba> stepColors = [&] {
    std::vector<Rgba> colors;
    for (const InkfoldStep& step : state.userSteps) colors.push_back(step.color);
    return colors;
  }();
  for (int index : ColorsToIndices(stepColors, colorList)) {
    // Index 0 is refused along with -1: a cell may be empty, but a move may not use the holder
    // colour. CheckLevel demands the same of stored moves.
    if (index <= 0) return "a move uses a colour outside palette " + std::to_string(state.colorArrayIndex + 1);
  }
  return {};
}

// Stops at the first problem and returns its reason. It checks that values are in range and does
// not replay the moves, so an empty result says nothing about whether they solve the level.
std::string CheckLevel(const InkfoldLevelZip& level, const InkfoldConfigs& configs, int cellCount, int verticalItemCount) {
  if (!configs.HasPalette(level.ci)) {
    return "palette index " + std::to_string(level.ci) + " is outside the " + std::to_string(configs.colorArrays.size()) +
           " palettes";
  }
  if (static_cast<int>(level.cs.size()) != cellCount) {
    return "\"cs\" has " + std::to_string(level.cs.size()) + " digits, the board " + std::to_string(cellCount) + " cells";
  }
  for (std::size_t i = 0; i < level.cs.size(); ++i) {
    const char c = level.cs[i];
    // With six colour indices the upper bound is '6', so '0' to '5' pass. This also guarantees a
    // valid index when Decode looks up the colour.
    if (c < '0' || c >= '0' + kColorListSize) {
      return "\"cs\" position " + std::to_string(i) + " is '" + std::string(1, c) + "', not a colour 0..5";
    }
  }
  for (std::size_t i = 0; i < level.h.size(); ++i) {
    const std::string& move = level.h[i];
    const std::size_t comma = move.find(',');
    if (comma == std::string::npos) return "move " + std::to_string(i) + " \"" + move + "\" has no cell";
    // Unlike ParseHint, which turns an unreadable piece into 0, this refuses the move. After this
    // check Decode does not meet that fallback.
    auto color = ParseInt(std::string_view(move).substr(0, comma));
    std::string_view rest = std::string_view(move).substr(comma + 1);
    // Reads up to a further comma and ignores what follows, as ParseHint does, so both see the
    // same cell.
    auto cell = ParseInt(rest.substr(0, rest.find(',')));
    // A move in the holder colour could never be followed: the menu never offers that colour.
    if (!color || *color < 1 || *color >= kColorListSize) {
      return "move " + std::to_string(i) + " \"" + move + "\" has no colour 1..5";
    }
    if (!cell || *cell < 0 || *cell >= cellCount) {
      return "move " + std::to_string(i) + " \"" + move + "\" names a cell outside the board";
    }
    (void)verticalItemCount;
  }
  return {};
}

namespace {

// Reports a wrong shape by throwing; the two public readers below catch it and turn it into an
// error text.
InkfoldLevelZip ReadRecord(const nlohmann::json& record) {
  if (!record.is_object()) throw std::runtime_error("the record is not an object");
  InkfoldLevelZip level;
  auto ci = record.find("ci");
  if (ci == record.end() || !ci->is_number_integer()) throw std::runtime_error("\"ci\" is missing or not an integer");
  // The range is tested in the number's own signedness before narrowing to int. Otherwise
  // 4294967296 could narrow to 0 and pass as the first palette. Whether the palette exists is left
  // to CheckLevel.
  const bool fits = ci->is_number_unsigned() ? ci->get<unsigned long long>() <= 1000000ull
                                               : ci->get<long long>() >= -1000000 && ci->get<long long>() <= 1000000;
  if (!fits) throw std::runtime_error("\"ci\" is out of range");
  level.ci = ci->get<int>();
  auto cs = record.find("cs");
  if (cs == record.end() || !cs->is_string()) throw std::runtime_error("\"cs\" is missing or not a string");
  level.cs = cs->get<std::string>();
  // A missing or null "h" is accepted as a level without stored moves; another type is refused.
  if (auto h = record.find("h"); h != record.end() && !h->is_null()) {
    if (!h->is_array()) throw std::runtime_error("\"h\" is not an array");
    for (const auto& move : *h) {
      if (!move.is_string()) throw std::runtime_error("a move of \"h\" is not a string");
      level.h.push_back(move.get<std::string>());
    }
  }
  return level;
}

}  // namespace

std::optional<InkfoldLevelZip> ReadLevelRecord(std::string_view json, std::string* error) {
  // With exceptions turned off, malformed text comes back as a discarded value, tested next. That
  // keeps "not JSON" apart from a record of the wrong shape.
  nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
  if (doc.is_discarded()) {
    if (error) *error = "the level is not JSON";
    return std::nullopt;
  }
  try {
    return ReadRecord(doc);
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
}

// For a record that is already parsed. On failure the reason is written if error is given; on
// success error is left untouched.
std::optional<InkfoldLevelZip> ReadLevelJson(const nlohmann::json& record, std::string* error) {
  try {
    return ReadRecord(record);
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
}

kit::Parsed<InkfoldLevelZip> ParseLevel(const kit::LevelSource& source, const InkfoldConfigs& configs,
                                        int cellCount, int verticalItemCount) {
  if (source.json == nullptr) return kit::Parsed<InkfoldLevelZip>::Refuse("the level is not a JSON record");
  std::string error;
  std::optional<InkfoldLevelZip> level = ReadLevelJson(*source.json, &error);
  if (!level) return kit::Parsed<InkfoldLevelZip>::Refuse(error);
  // Runs after the shape is known to be right, and reuses the error text: empty means accepted.
  error = CheckLevel(*level, configs, cellCount, verticalItemCount);
  if (!error.empty()) return kit::Parsed<InkfoldLevelZip>::Refuse(error);
  return {std::move(level), ""};
}

std::vector<std::optional<InkfoldLevelZip>> ParseLevelList(std::string_view text, const InkfoldConfigs& configs,
                                                           int cellCount, int verticalItemCount,
                                                           std::vector<std::string>* errors) {
  const kit::SectionRead<InkfoldLevelZip> read = kit::ReadSection<InkfoldLevelZip>(
      PackFormat::JsonList, text,
      [&](const kit::LevelSource& source) { return ParseLevel(source, configs, cellCount, verticalItemCount); });
  std::vector<std::optional<InkfoldLevelZip>> levels;
  // A failure of the whole list ends here with no levels, unlike a refused record, which costs
  // just its own place.
  if (!read.error.empty()) {
    if (errors) errors->push_back("the level pack is " + read.error);
    return levels;
  }
  for (int i = 0; i < read.Count(); ++i) {
    const kit::Parsed<InkfoldLevelZip>& parsed = read.levels[static_cast<std::size_t>(i)];
    if (!parsed.reason.empty() && errors) errors->push_back("level " + std::to_string(i) + ": " + parsed.reason);
    // Pushed even when refused. If the second of three records is bad, the result is level, none,
    // level, and the error starts with "level 1:", as numbering begins at 0.
    levels.push_back(parsed.level);
  }
  return levels;
}

std::string WriteLevelRecord(const InkfoldLevelZip& level) {
  // Written by hand so that the keys keep the record's order.
  std::string text = "{\"ci\":" + std::to_string(level.ci) + ",\"h\":[";
  for (std::size_t i = 0; i < level.h.size(); ++i) {
    if (i > 0) text += ",";
    // dump() adds the quotes and escapes special characters, so a move's text cannot break the
    // record. One move gives {"ci":0,"h":["2,17"],"cs":"..."}.
    text += nlohmann::json(level.h[i]).dump();
  }
  text += "],\"cs\":" + nlohmann::json(level.cs).dump() + "}";
  return text;
}

std::string WriteLevelList(const std::vector<InkfoldLevelZip>& levels) {
  std::string text = "{\"list\":[\n";
  for (std::size_t i = 0; i < levels.size(); ++i) {
    // JSON allows no comma after the last element, so the last record gets a bare line break. An
    // empty vector still gives a valid, empty list.
    text += WriteLevelRecord(levels[i]) + (i + 1 < levels.size() ? ",\n" : "\n");
  }
  text += "]}\n";
  return text;
}

}  // namespace Inkfold
