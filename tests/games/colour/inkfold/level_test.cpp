/*
 * Checks a level's way from JSON text to a playable state and back, and the refusal of bad data on
 * that way. ParseLevelList reads records from text and leaves a refused one empty, CheckLevel
 * names what puts a record outside the board or the palettes, and the codec turns digits and moves
 * into colours and points and back. Cells are numbered column by column, 29 to a column, and the
 * stored strings rest on that order. Several tests start from the record ValidLevel builds, so a
 * change to it shifts their expected values.
 */
#include <gtest/gtest.h>

#include "games/colour/inkfold/model/inkfold_board.h"
#include "games/colour/inkfold/model/inkfold_level.h"

namespace Inkfold {
namespace {

const InkfoldConfigs& Configs() { return InkfoldConfigs::Default(); }

InkfoldLevelZip ValidLevel() {
  InkfoldLevelZip zip;
  zip.ci = 1;
  zip.cs = std::string(kCellCount, '1');
  // Only multiples of 3 are overwritten, and for them i % 6 is 0 or 3, so the board holds the
  // digits 0, 1 and 3.
  for (int i = 0; i < kCellCount; i += 3) zip.cs[static_cast<std::size_t>(i)] = static_cast<char>('0' + i % 6);
  // Each move is a colour and a cell index. Cell 30 is 1 * 29 + 1, hence Point(1, 1), and 289 is
  // the last cell, Point(9, 28).
  zip.h = {"2,5", "1,30", "5,289"};
  return zip;
}

TEST(InkfoldPoint, IndicesAndValueSemantics) {
  EXPECT_EQ(BaseInkfoldGame::IndexToPoint(29), Point(1, 0));
  EXPECT_EQ(BaseInkfoldGame::IndexToPoint(28), Point(0, 28));
  EXPECT_EQ(BaseInkfoldGame::PointToIndex(Point(3, 7)), 94);
  for (int i = 0; i < kCellCount; ++i) EXPECT_EQ(BaseInkfoldGame::PointToIndex(BaseInkfoldGame::IndexToPoint(i)), i);
  EXPECT_EQ(Point(4, 9), Point(4, 9));
  EXPECT_EQ(Point(4, 9).Hash(), Point(4, 9).Hash());
  EXPECT_EQ(Point(4, 9).Hash(), static_cast<std::size_t>(4 ^ 9));
  EXPECT_LT(Point(1, 2), Point(2, 0));
  EXPECT_LT(Point(1, 2), Point(1, 3));
  // With equal x the result is the difference of the y values, 2 - 5, so it is not limited to -1,
  // 0 and 1.
  EXPECT_EQ(Point(1, 2).CompareTo(Point(1, 5)), -3);
  EXPECT_EQ(Point(3, 2).ToString(), "[Point:x:3,y:2]");
}

TEST(InkfoldLevelCodec, DecodesTheSolutionInStoredOrderWithColoursOfThePalette) {
  InkfoldLevelZip zip = ValidLevel();
  InkfoldLevelState state = InkfoldLevelCodec::Decode(zip, Configs(), kVerticalItemCount);
  const std::vector<Rgba> colors = Configs().GetColorList(1);
  ASSERT_EQ(state.userSteps.size(), 3u);
  EXPECT_EQ(state.userSteps[0], (InkfoldStep{colors[2], Point(0, 5)}));
  EXPECT_EQ(state.userSteps[1], (InkfoldStep{colors[1], Point(1, 1)}));
  EXPECT_EQ(state.userSteps[2], (InkfoldStep{colors[5], Point(9, 28)}));
  ASSERT_EQ(state.itemColors.size(), static_cast<std::size_t>(kCellCount));
  EXPECT_EQ(state.itemColors[0], Configs().holderColor);  // digit 0: the holder colour
  EXPECT_EQ(state.itemColors[33], colors[3]);
  EXPECT_EQ(state.itemColors[1], colors[1]);
  EXPECT_EQ(state.itemColors[5 * 3 * 7 - 0], colors[(5 * 3 * 7) % 6]);
}

TEST(InkfoldLevelCodec, EncodeGivesBackTheStoredRecord) {
  InkfoldLevelZip zip = ValidLevel();
  InkfoldLevelState state = InkfoldLevelCodec::Decode(zip, Configs(), kVerticalItemCount);
  EXPECT_EQ(InkfoldLevelCodec::CheckEncodable(state, Configs()), "");
  // Encode is given no palette index, so ci = 1 has to come back from the decoded state and the
  // configs.
  EXPECT_EQ(InkfoldLevelCodec::Encode(state, Configs(), kVerticalItemCount), zip);
}

TEST(InkfoldLevelCodec, ElementConversions) {
  EXPECT_EQ(InkfoldLevelCodec::DigitsToIndices("05a9"), (std::vector<int>{0, 5, -1, 9}));
  // The numbers are simply joined, so an index above 9 takes two characters; one character per
  // cell needs indices of 0 to 9.
  EXPECT_EQ(InkfoldLevelCodec::IndicesToDigits({0, 5, 12}), "0512");
  EXPECT_EQ(InkfoldLevelCodec::HintToString({3, 147}), "3,147");
  EXPECT_EQ(InkfoldLevelCodec::ParseHint("3,147"), (InkfoldHint{3, 147}));
  EXPECT_EQ(InkfoldLevelCodec::ParseHint("3,147,9"), (InkfoldHint{3, 147}));
  std::vector<std::string> warnings;
  // A colour that is not a number is read as 0 and reported in the optional warnings list, while
  // the cell is kept.
  EXPECT_EQ(InkfoldLevelCodec::ParseHint("a,12", &warnings), (InkfoldHint{0, 12}));
  EXPECT_EQ(warnings, (std::vector<std::string>{"toInt32 error:a"}));
  const std::vector<Rgba> colors = Configs().GetColorList(0);
  EXPECT_EQ(InkfoldLevelCodec::ColorsToIndices({colors[4], Rgba{0.5f, 0.5f, 0.5f, 1}}, colors), (std::vector<int>{4, -1}));
  EXPECT_EQ(Configs().GetColorList(99), std::vector<Rgba>{});
  EXPECT_EQ(Configs().GetColorList(0).size(), 6u);
}

TEST(InkfoldLevelCheck, RefusesEveryValueOutsideTheBoardOrThePalettes) {
  struct Case {
    const char* what;
    void (*change)(InkfoldLevelZip&);
    const char* reason;
  };
  // Each case changes one field of a valid record. Unreadable numbers need care: ParseHint turns
  // the colour of "a,12" into 0, which is no playable colour, but cell 0 does exist, so "2,x" must
  // be refused and not taken for a move on the first cell.
  const Case cases[] = {
      {"palette past the end", [](InkfoldLevelZip& z) { z.ci = 3; }, "palette index 3"},
      {"negative palette", [](InkfoldLevelZip& z) { z.ci = -1; }, "palette index -1"},
      {"short cs", [](InkfoldLevelZip& z) { z.cs.pop_back(); }, "has 289 digits"},
      {"long cs", [](InkfoldLevelZip& z) { z.cs += "1"; }, "has 291 digits"},
      {"digit outside the palette", [](InkfoldLevelZip& z) { z.cs[7] = '6'; }, "position 7"},
      {"minus sign of an unknown colour", [](InkfoldLevelZip& z) { z.cs[2] = '-'; }, "position 2"},
      {"move without a cell", [](InkfoldLevelZip& z) { z.h[1] = "3"; }, "has no cell"},
      {"move past the last cell", [](InkfoldLevelZip& z) { z.h[0] = "2,290"; }, "outside the board"},
      {"move before the first cell", [](InkfoldLevelZip& z) { z.h[0] = "2,-1"; }, "outside the board"},
      {"move cell not a number", [](InkfoldLevelZip& z) { z.h[0] = "2,x"; }, "outside the board"},
      {"move in the holder colour", [](InkfoldLevelZip& z) { z.h[2] = "0,4"; }, "no colour 1..5"},
      {"move colour past five", [](InkfoldLevelZip& z) { z.h[2] = "6,4"; }, "no colour 1..5"},
      {"move colour not a number", [](InkfoldLevelZip& z) { z.h[2] = "a,12"; }, "no colour 1..5"},
  };
  // The unchanged record has to pass, or the cases below could be refused for something other than
  // their own change.
  EXPECT_EQ(CheckLevel(ValidLevel(), Configs(), kCellCount, kVerticalItemCount), "");
  for (const Case& c : cases) {
    InkfoldLevelZip zip = ValidLevel();
    c.change(zip);
    const std::string reason = CheckLevel(zip, Configs(), kCellCount, kVerticalItemCount);
    EXPECT_NE(reason.find(c.reason), std::string::npos) << c.what << ": " << reason;
  }
}

TEST(InkfoldLevelList, KeepsRefusedLevelsInPlaceAndNamesWhy) {
  InkfoldLevelZip good = ValidLevel();
  InkfoldLevelZip bad = ValidLevel();
  bad.ci = 7;
  std::string text = WriteLevelList({good, bad, good});
  std::vector<std::string> errors;
  auto levels = ParseLevelList(text, Configs(), kCellCount, kVerticalItemCount, &errors);
  ASSERT_EQ(levels.size(), 3u);
  EXPECT_EQ(levels[0], good);
  EXPECT_FALSE(levels[1].has_value());
  EXPECT_EQ(levels[2], good);
  ASSERT_EQ(errors.size(), 1u);
  // Levels are counted from 0 in the message. rfind with start 0 matches only at the front of the
  // string.
  EXPECT_EQ(errors[0].rfind("level 1: palette index 7", 0), 0u) << errors[0];

  const struct {
    const char* text;
    const char* error;
  } broken[] = {
      {"", "not valid JSON"},
      {"{\"list\": [", "not valid JSON"},
      {"[1, 2]", "not a JSON object"},
      {"{\"list\": 4}", "no \"list\""},
      {"{\"list\": [3]}", "not an object"},
      {"{\"list\": [{\"ci\": \"0\", \"cs\": \"\"}]}", "\"ci\""},
      {"{\"list\": [{\"ci\": 0, \"cs\": 5}]}", "\"cs\""},
      {"{\"list\": [{\"ci\": 0, \"cs\": \"1\", \"h\": [1]}]}", "not a string"},
      {"{\"list\": [{\"ci\": 99999999999, \"cs\": \"1\"}]}", "out of range"},
  };
  for (const auto& b : broken) {
    errors.clear();
    auto parsed = ParseLevelList(b.text, Configs(), kCellCount, kVerticalItemCount, &errors);
    ASSERT_FALSE(errors.empty()) << b.text;
    EXPECT_NE(errors[0].find(b.error), std::string::npos) << b.text << " -> " << errors[0];
    // The list may come back empty or with empty entries; either way no level may appear in it.
    for (const auto& level : parsed) EXPECT_FALSE(level.has_value());
  }
}

TEST(InkfoldLevelList, WritesKeysInRecordOrder) {
  InkfoldLevelZip zip{2, {"1,3", "4,5"}, "0123"};
  EXPECT_EQ(WriteLevelRecord(zip), R"({"ci":2,"h":["1,3","4,5"],"cs":"0123"})");
  std::string error;
  // Four digits do not fill a board, yet the record is read back whole: reading checks the form,
  // and CheckLevel the size.
  EXPECT_EQ(ReadLevelRecord(WriteLevelRecord(zip), &error), zip);
}

}  // namespace
}  // namespace Inkfold
