// The colour-gradient level text: colours, cells and levels read and written, the range check
// and the reading of a section.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/random.h"
#include "games/colour/huelane/model/huelane_color.h"
#include "games/colour/huelane/model/huelane_level.h"

namespace Huelane {
namespace {

// Expected channels are the two-digit hex value over 255: "80" is 128, so 128 / 255.0f. The text
// carries no alpha, so it comes back as 1. Lower case is accepted, but ColorToHex prints upper
// case.
TEST(HuelaneColorTest, HexToColorAndBack) {
  struct Case {
    const char* hex;
    HuelaneColor color;
    const char* back;
  } cases[] = {
      {"FF0000", {1, 0, 0, 1}, "FF0000"},
      {"ff8000", {1, 128 / 255.0f, 0, 1}, "FF8000"},
      {"00FF00AA", {0, 1, 0, 1}, "00FF00"},  // characters after the sixth are ignored
      {"123456", {0x12 / 255.0f, 0x34 / 255.0f, 0x56 / 255.0f, 1}, "123456"},
  };
  for (const Case& c : cases) {
    HuelaneColor color = HuelaneColorUtils::HexToColor(c.hex);
    EXPECT_EQ(color, c.color) << c.hex;
    EXPECT_EQ(HuelaneColorUtils::ColorToHex(color), c.back) << c.hex;
  }
  // One colour in two cases is one colour, though the game compares the texts.
  EXPECT_EQ(HuelaneColorUtils::HexToColor("abcdef"), HuelaneColorUtils::HexToColor("ABCDEF"));
}

TEST(HuelaneColorTest, ColorToHexRoundsHalvesToEven) {
  EXPECT_EQ(HuelaneColorUtils::ColorToHex({0.5f, 0.5f, 0.5f, 1}), "808080");  // 127.5 -> 128
  EXPECT_EQ(HuelaneColorUtils::ColorToHex({0, 0.25f, 1, 0}), "0040FF");  // 63.75 -> 64; alpha dropped
  // Channels are brought into 0..1 before printing: -0.2 gives 00 and 1.3 gives FF. Unclamped, 1.3
  // * 255 is 331.5, which does not fit in two hex digits.
  EXPECT_EQ(HuelaneColorUtils::ColorToHex({-0.2f, 1.3f, 0, 1}), "00FF00");
}

// Alpha values of 3 and -1 lie outside 0..1 on purpose: they must come back unchanged while the
// three colour channels are limited.
TEST(HuelaneColorTest, ClampLeavesAlphaAlone) {
  EXPECT_EQ(HuelaneColorUtils::ClampColor({1.5f, -0.5f, 0.25f, 3}), (HuelaneColor{1, 0, 0.25f, 3}));
  EXPECT_EQ(HuelaneColorUtils::ClampColor({0.5f, 0, 1, -1}), (HuelaneColor{0.5f, 0, 1, -1}));
}

TEST(HuelaneColorTest, RandomColorsAreOpaqueWholeStepsBelowFull) {
  // The fixed seed makes the 200 draws the same on every run, so a failure can be repeated.
  engine::Random random(7);
  for (int i = 0; i < 200; ++i) {
    HuelaneColor c = HuelaneColorUtils::RandomColor(random);
    EXPECT_EQ(c.a, 1);
    for (float v : {c.r, c.g, c.b}) {
      EXPECT_GE(v, 0);
      EXPECT_LE(v, 254 / 255.0f);
      // Scaling back by 255 may miss the whole number by a rounding error, hence the tolerant
      // float comparison.
      EXPECT_FLOAT_EQ(v * 255, std::round(v * 255));
    }
  }
}

// Stricter than HexToColor, which reads "00FF00AA" by dropping the tail: here the length must be
// exactly six. "#FFFFF" and "12 456" do have six characters, so they are refused for the
// characters themselves.
TEST(HuelaneColorTest, HexColorCheck) {
  for (const char* good : {"000000", "FFFFFF", "a1B2c3"}) EXPECT_TRUE(HuelaneColorUtils::IsHexColor(good)) << good;
  for (const char* bad : {"", "FFFFF", "FFFFFFF", "GG0000", "#FFFFF", "12 456"}) {
    EXPECT_FALSE(HuelaneColorUtils::IsHexColor(bad)) << bad;
  }
}

// The text puts the index first, the struct puts it third: "3,1,2" is index 3 at x 1, y 2. The
// last field is true for "1"; "true" and an empty field both read as false and print as 0. The
// colour keeps the case it was written in.
TEST(HuelaneLevelTest, CellsParseAndPrint) {
  struct Case {
    const char* text;
    HuelaneCell cell;
    const char* printed;
  } cases[] = {
      {"3,1,2,-1,FF0000,1", {1, 2, 3, -1, true, "FF0000", ""}, "3,1,2,-1,FF0000,1"},
      {"0,0,0,5,00ff00,0", {0, 0, 0, 5, false, "00ff00", ""}, "0,0,0,5,00ff00,0"},
      {"7,2,1,-1,ABCDEF,true", {2, 1, 7, -1, false, "ABCDEF", ""}, "7,2,1,-1,ABCDEF,0"},
      {"7,2,1,-1,ABCDEF,", {2, 1, 7, -1, false, "ABCDEF", ""}, "7,2,1,-1,ABCDEF,0"},
      {"7,2,1,-1,ABCDEF,1,extra,9", {2, 1, 7, -1, true, "ABCDEF", ""}, "7,2,1,-1,ABCDEF,1"},
  };
  for (const Case& c : cases) {
    auto cell = HuelaneCell::Parse(c.text);
    ASSERT_TRUE(cell) << c.text;
    EXPECT_EQ(*cell, c.cell) << c.text;
    EXPECT_EQ(HuelaneCell::ToText(*cell), c.printed);
  }
}

TEST(HuelaneLevelTest, LevelsRoundTrip) {
  const std::string line = "1|5|0,0,0,4,FF0000,1;1,1,0,-1,CC3300,0;2,2,0,-1,996600,0;4,4,0,0,FF0000,0";
  auto level = HuelaneLevel::Parse(line);
  ASSERT_TRUE(level);
  EXPECT_EQ(level->gameType, 1);
  EXPECT_EQ(level->itemSize, 5);
  ASSERT_EQ(level->levelList.size(), 4u);
  // Position 3 in the list holds the cell whose index is 4; the list follows the order of the
  // text, not the cell indices.
  EXPECT_EQ(level->levelList[3].cloneIndex, 0);
  EXPECT_EQ(HuelaneLevel::ToText(*level), line);
  // Parts after the third are ignored.
  auto extra = HuelaneLevel::Parse(line + "|whatever");
  ASSERT_TRUE(extra);
  EXPECT_EQ(*extra, *level);
}

TEST(HuelaneLevelTest, MalformedTextIsRefusedWithAReason) {
  const char* cases[] = {
      "",                                   // no separators
      "0|5",                                // one separator
      "x|5|0,0,0,-1,FF0000,0",              // kind not a number
      "0|five|0,0,0,-1,FF0000,0",           // size not a number
      "0|5|0,0,0,-1,FF0000",                // five fields
      "0|5|0,a,0,-1,FF0000,0",              // x not a number
      "0|5|0,0,0,-1,FF0000,0;",             // an empty cell after the last ";"
      "0|5|0,0,0,1.5,FF0000,0",             // cloneIndex not an integer
      "0|5|99999999999,0,0,-1,FF0000,0",    // beyond 32 bits
  };
  for (const char* text : cases) {
    // Declared inside the loop so that a reason left by an earlier case cannot satisfy the check
    // for this one.
    std::string error;
    EXPECT_FALSE(HuelaneLevel::Parse(text, &error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

TEST(HuelaneLevelTest, RangeCheck) {
  // Dereferences without a check, so every text in the table has to parse; what is tested is the
  // range check that follows.
  auto level = [](std::string text) { return *HuelaneLevel::Parse(text); };
  // On a board of size 5, x and y run 0..4 and the index 0..24, so 5 and 25 are the first values
  // outside. Clone links must name an existing other cell, point back and share one colour; the
  // pair accepted under kind 1 is refused under kind 0.
  struct Case {
    const char* name;
    std::string text;
    bool ok;
  } cases[] = {
      {"fine", "0|5|0,0,0,-1,FF0000,1;1,1,0,-1,880000,0;2,2,0,-1,110000,0", true},
      {"kind 5", "5|5|0,0,0,-1,FF0000,1", false},
      {"kind -1", "-1|5|0,0,0,-1,FF0000,1", false},
      {"size 2", "0|2|0,0,0,-1,FF0000,1", false},
      {"size 11", "0|11|0,0,0,-1,FF0000,1", false},
      {"x outside", "0|5|0,5,0,-1,FF0000,1", false},
      {"y negative", "0|5|0,0,-1,-1,FF0000,1", false},
      {"index outside", "0|5|25,0,0,-1,FF0000,1", false},
      {"index twice", "0|5|3,0,0,-1,FF0000,1;3,1,0,-1,FF0000,1", false},
      {"place twice", "0|5|3,0,0,-1,FF0000,1;4,0,0,-1,FF0000,1", false},
      {"short colour", "0|5|0,0,0,-1,FF000,1", false},
      {"not hex", "0|5|0,0,0,-1,FF00ZZ,1", false},
      {"long colour", "0|5|0,0,0,-1,FF0000FF,1", false},
      {"clone pair", "1|5|0,0,0,2,FF0000,0;1,1,0,-1,880000,0;2,2,0,0,FF0000,0", true},
      {"clone on default", "0|5|0,0,0,2,FF0000,0;1,1,0,-1,880000,0;2,2,0,0,FF0000,0", false},
      {"clone outside", "1|5|0,0,0,30,FF0000,0", false},
      {"clone to no cell", "1|5|0,0,0,7,FF0000,0;1,1,0,-1,880000,0", false},
      {"clone to itself", "1|5|0,0,0,0,FF0000,0;1,1,0,-1,880000,0", false},
      {"clone one way", "1|5|0,0,0,2,FF0000,0;1,1,0,-1,880000,0;2,2,0,-1,FF0000,0", false},
      {"clone colours differ", "1|5|0,0,0,2,FF0000,0;1,1,0,-1,880000,0;2,2,0,0,FE0000,0", false},
  };
  for (const Case& c : cases) {
    std::string error = CheckLevel(level(c.text));
    EXPECT_EQ(error.empty(), c.ok) << c.name << ": " << error;
  }
}

// A refused line keeps an empty place in the result, so the levels after it do not move up by one.
TEST(HuelaneLevelTest, SectionsKeepLevelNumbersAcrossRefusedLines) {
  const std::string good = "0|5|0,0,0,-1,FF0000,1;1,1,0,-1,880000,0;2,2,0,-1,110000,0";
  for (const char* ends : {"\n", "\r\n", "\r"}) {
    std::string text = good + ends + ends + "0|5|oops" + ends + good + ends;
    std::vector<std::string> errors;
    auto levels = ReadSection(text, &errors);
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_TRUE(levels[0]);
    EXPECT_FALSE(levels[1]);
    EXPECT_TRUE(levels[2]);
    ASSERT_EQ(errors.size(), 1u);
    // rfind with start position 0 can match only at the beginning, so this tests for a prefix.
    EXPECT_EQ(errors[0].rfind("line 2: ", 0), 0u) << errors[0];
  }
  // The error list is optional: null is passed when the reasons are not wanted.
  EXPECT_TRUE(ReadSection("", nullptr).empty());
  EXPECT_TRUE(ReadSection("\r\n\n", nullptr).empty());
  auto levels = ReadSection(good, nullptr);
  ASSERT_EQ(levels.size(), 1u);
  // Each written level ends with "\n", the last one included, even though the text read above had
  // no line end.
  EXPECT_EQ(WriteSection({*levels[0], *levels[0]}), good + "\n" + good + "\n");
}

}  // namespace
}  // namespace Huelane
