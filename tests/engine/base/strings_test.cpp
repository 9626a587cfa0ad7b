/*
 * Checks the ASCII string helpers with literal inputs, mixing in UTF-8 bytes to show that these
 * pass through untouched. Splitting gives string views, trimming and case handling look at ASCII
 * characters alone, and hex parsing reports bad input through its return value.
 */
#include "engine/base/strings.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace engine {
namespace {

using Pieces = std::vector<std::string_view>;

TEST(Strings, TrimsAsciiSpaceAtBothEndsOnly) {
  EXPECT_EQ(TrimAsciiSpace(""), "");
  EXPECT_EQ(TrimAsciiSpace(" \t\r\n\v\f"), "");
  EXPECT_EQ(TrimAsciiSpace("  a b \n"), "a b");
  EXPECT_EQ(TrimAsciiSpace("a"), "a");
  // U+3000 IDEOGRAPHIC SPACE is no ASCII space.
  EXPECT_EQ(TrimAsciiSpace("\xE3\x80\x80x"), "\xE3\x80\x80x");
}

TEST(Strings, SplitsAtAnySeparatorAndDropsEmptyPieces) {
  const std::string_view fullWidthComma = "\xEF\xBC\x8C";
  EXPECT_EQ(SplitNonEmpty("a,b", {","}), (Pieces{"a", "b"}));
  // Pieces are not trimmed, so the space before b stays, while the empty piece between the two
  // commas is dropped.
  EXPECT_EQ(SplitNonEmpty("a, b,,c", {","}), (Pieces{"a", " b", "c"}));
  EXPECT_EQ(SplitNonEmpty("FLOW\xEF\xBC\x8CSUDOKU,", {",", fullWidthComma}),
            (Pieces{"FLOW", "SUDOKU"}));
  EXPECT_EQ(SplitNonEmpty(",,\xEF\xBC\x8C", {",", fullWidthComma}), Pieces{});
  EXPECT_EQ(SplitNonEmpty("", {","}), Pieces{});
  EXPECT_EQ(SplitNonEmpty("no separator", {","}), Pieces{"no separator"});
  // With no separators the whole text is a single piece.
  EXPECT_EQ(SplitNonEmpty("a,b", {}), Pieces{"a,b"});
  // A multi-byte separator is matched whole: its first byte alone splits nothing.
  EXPECT_EQ(SplitNonEmpty("a\xEF" "b", {fullWidthComma}), Pieces{"a\xEF" "b"});
  // The literal is broken before 30 because a hex escape takes every hex digit that follows it and
  // would swallow the 3 and the 0.
  EXPECT_EQ(SplitNonEmpty("10:20\xEF\xBC\x9A" "30", {":", "\xEF\xBC\x9A"}),
            (Pieces{"10", "20", "30"}));
}

TEST(Strings, ReadsHexDigitsAndBytes) {
  struct Case {
    char c;
    int value;
  };
  // The characters slash, colon and at sign sit directly beside the digit and upper-case ranges,
  // so they catch bounds that are off by one.
  const Case digits[] = {{'0', 0}, {'9', 9}, {'a', 10}, {'f', 15}, {'A', 10}, {'F', 15},
                         {'g', -1}, {'G', -1}, {'/', -1}, {':', -1}, {'@', -1}, {' ', -1},
                         {'\0', -1}, {'\xEF', -1}};
  for (const Case& d : digits) EXPECT_EQ(HexDigitValue(d.c), d.value) << int(d.c);

  EXPECT_EQ(ParseHexByte('0', '0'), std::uint8_t{0});
  EXPECT_EQ(ParseHexByte('f', 'F'), std::uint8_t{255});
  // The first character is the high half: 2 * 16 + 8 = 40, which is 0x28.
  EXPECT_EQ(ParseHexByte('2', '8'), std::uint8_t{0x28});
  EXPECT_EQ(ParseHexByte('x', '0'), std::nullopt);
  EXPECT_EQ(ParseHexByte('0', 'x'), std::nullopt);
}

TEST(Strings, LowerCasesAndComparesAsciiLettersOnly) {
  EXPECT_EQ(ToLowerAscii("On-OFF_9"), "on-off_9");
  EXPECT_EQ(ToLowerAscii("\xC3\x84Z"), "\xC3\x84z") << "UTF-8 bytes stay as they are";
  EXPECT_TRUE(EqualsIgnoreAsciiCase("Coin", "cOIN"));
  EXPECT_FALSE(EqualsIgnoreAsciiCase("coin", "coins"));
  EXPECT_FALSE(EqualsIgnoreAsciiCase("\xC3\x84", "\xC3\xA4")) << "no case folding beyond ASCII";
}

}  // namespace
}  // namespace engine
