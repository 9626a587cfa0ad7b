#include "engine/render/text.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"

namespace engine {
namespace {

TEST(RichText, SplitsSpansByTagsAndKeepsWhatItDoesNotUnderstand) {
  const Color base = Color::Black();
  struct Case {
    const char* text;
    bool rich;
    std::vector<TextSpan> expected;
  };
  const Color red{1, 0, 0, 1};
  const Case cases[] = {
      {"plain <b>text</b>", false, {{"plain <b>text</b>", base, 20}}},
      {"a<color=#FF0000>b</color>c", true, {{"a", base, 20}, {"b", red, 20}, {"c", base, 20}}},
      {"<size=40>big<color=red>both</color></size>", true,
       {{"big", base, 40}, {"both", red, 40}}},
      {"<b>x</b><i>y</i>", true, {{"x", base, 20, true}, {"y", base, 20, false, true}}},
      {"<color=\"red\">q</color>", true, {{"q", red, 20}}},
      // Unknown tags, bad values and stray closings stay as text.
      {"<x>1<size=big>2</b>", true, {{"<x>1<size=big>2</b>", base, 20}}},
      {"open <color=red>to the end", true, {{"open ", base, 20}, {"to the end", red, 20}}},
      {"a < b > c", true, {{"a < b > c", base, 20}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseRichText(c.text, base, 20, c.rich), c.expected) << c.text;
  }
}

std::string LineText(const TextLine& line) {
  std::string text;
  for (const TextSpan& span : line.spans) text += span.text;
  return text;
}

TEST(TextLayout, WrapsGreedilyToTheWidthAtSpacesAndBetweenCjkCharacters) {
  TextStyle style;
  style.size = 24;
  const float oneLine = MeasureText("word", style).height;
  ASSERT_GT(oneLine, 0);

  struct Case {
    const char* text;
    float maxWidth;
    const char* joiner;  // what a break removed: a space, or nothing between CJK characters
  };
  const Case cases[] = {
      {"one two three four five six seven", 120, " "},
      {"\u4F60\u597D\u4E16\u754C\u4F60\u597D\u4E16\u754C\u4F60\u597D", 100, ""},
  };
  for (const Case& c : cases) {
    const TextLayout layout = LayoutText(c.text, style, c.maxWidth);
    ASSERT_GT(layout.lines.size(), 1u) << c.text;
    std::string joined;
    for (size_t i = 0; i < layout.lines.size(); ++i) {
      const std::string line = LineText(layout.lines[i]);
      EXPECT_LE(layout.lines[i].width, c.maxWidth) << line;
      EXPECT_NE(line.front(), ' ');
      EXPECT_NE(line.back(), ' ');
      joined += (i > 0 ? c.joiner : "") + line;
      if (i + 1 < layout.lines.size()) {
        // Greedy: the next line's first piece would not have fitted on this one.
        const std::string next = LineText(layout.lines[i + 1]);
        const std::string first = c.joiner[0] == ' ' ? next.substr(0, next.find(' '))
                                                     : next.substr(0, 3);
        EXPECT_GT(MeasureText(line + c.joiner + first, style).width, c.maxWidth) << line;
      }
    }
    EXPECT_EQ(joined, c.text) << "wrapping loses no text";
    EXPECT_NEAR(layout.height, oneLine * static_cast<float>(layout.lines.size()), 1.0f);
  }
}

TEST(TextLayout, BreaksAtNewlinesAndInsideWordsLongerThanALine) {
  TextStyle style;
  style.size = 24;
  EXPECT_EQ(LayoutText("first\nsecond\n\nfourth", style).lines.size(), 4u);
  EXPECT_EQ(LayoutText("one two three four five six", style).lines.size(), 1u);
  const TextLayout longWord = LayoutText("Supercalifragilisticexpialidocious", style, 80);
  ASSERT_GT(longWord.lines.size(), 2u);
  std::string joined;
  for (const TextLine& line : longWord.lines) {
    EXPECT_LE(line.width, 80);
    joined += LineText(line);
  }
  EXPECT_EQ(joined, "Supercalifragilisticexpialidocious");
  // Even a width narrower than one letter terminates, one letter a line.
  EXPECT_EQ(LayoutText("abc", style, 1).lines.size(), 3u);
}

TEST(TextLayout, MeasuresWiderAndTallerAtLargerSizesAndNothingForNoText) {
  const TextSize small = MeasureText("Level 12", "", 20);
  const TextSize large = MeasureText("Level 12", "", 40);
  EXPECT_GT(small.width, 0);
  EXPECT_NEAR(large.width, small.width * 2, small.width * 0.15f);
  EXPECT_GT(large.height, small.height);
  EXPECT_EQ(MeasureText("", "", 20).width, 0);
  // Rich-text tags take no room.
  TextStyle rich;
  rich.size = 20;
  rich.richText = true;
  EXPECT_FLOAT_EQ(MeasureText("<color=red>Level</color> 12", rich).width, small.width);
}

TEST(Fonts, CjkGlyphsComeFromTheFallbackFont) {
  EXPECT_TRUE(HasGlyph("", U'A'));
  EXPECT_TRUE(HasGlyph("", U'\u0418'));  // Cyrillic
  EXPECT_TRUE(HasGlyph("", U'\u011F'));  // Turkish g with breve
  EXPECT_TRUE(HasGlyph("", U'\u4F60'));  // from the CJK family
  EXPECT_FALSE(HasGlyph("", U'\uE000'));  // private use: in neither
}

TEST(Fonts, AFontThatCannotBeOpenedFallsBackToTheOtherFamilyWithALoggedError) {
  FontTable::Map("Broken", "/nonexistent/broken-font.ttf");
  LogCapture capture;
  const TextSize broken = MeasureText("Hello", "Broken", 30);
  const TextSize again = MeasureText("Hello again", "Broken", 30);
  EXPECT_GT(broken.width, 0);
  EXPECT_GT(again.width, broken.width);
  EXPECT_TRUE(capture.Contains("broken-font.ttf", LogLevel::Error));
  int mentions = 0;
  for (const auto& line : capture.Lines()) {
    mentions += line.text.find("broken-font.ttf") != std::string::npos ? 1 : 0;
  }
  EXPECT_LE(mentions, 2) << "the failure is reported once, not on every measure";
  FontTable::Reset();
}

TEST(Fonts, UnknownFontNamesUseTheDefaultFont) {
  EXPECT_EQ(FontTable::FileFor("NoSuchFontName"), FontTable::FileFor(""));
  FontTable::Map("Arial", kLatinBoldFontFile);
  EXPECT_EQ(FontTable::FileFor("Arial"), kLatinBoldFontFile);
  FontTable::Reset();
  EXPECT_EQ(FontTable::FileFor("Arial"), FontTable::FileFor(""));
}

}  // namespace
}  // namespace engine
