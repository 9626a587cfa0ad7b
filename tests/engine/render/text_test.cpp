/*
 * Checks how text is split into styled spans, broken into lines, measured and shrunk to fit a box,
 * and which font supplies its glyphs. Nothing is drawn: the tests look at spans, lines and sizes,
 * and mostly compare one measurement with another instead of with fixed pixel numbers, so they
 * lean little on a font's exact metrics. The font table and the font cache are shared by the whole
 * process. Tests that map a font name therefore reset the table at their end, and the one that
 * counts open fonts clears the cache first.
 */
#include "engine/render/text.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/log.h"
#include "engine/render/font_cache.h"

namespace engine {
namespace {

TEST(RichText, SplitsSpansByTagsAndKeepsWhatItDoesNotUnderstand) {
  const Color base = Color::Black();
  struct Case {
    const char* text;
    bool rich;
    // Spans are written as text, colour and size, then bold and italic, which are left out where
    // they are off.
    std::vector<TextSpan> expected;
  };
  const Color red{1, 0, 0, 1};
  // Tags nest: inside the size tag the red span keeps size 40 and changes just its colour. Without
  // the rich flag the tags are ordinary characters, and a tag that is not closed holds to the end
  // of the text.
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

// Puts the text of a line back together across its spans, so that it can be compared with the
// source string.
std::string LineText(const TextLine& line) {
  std::string text;
  for (const TextSpan& span : line.spans) text += span.text;
  return text;
}

TEST(TextLayout, WrapsGreedilyToTheWidthAtSpacesAndBetweenCjkCharacters) {
  TextStyle style;
  style.size = 24;
  // The height of one line serves as the unit for the wrapped heights below, whatever the font's
  // metrics are.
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
    // With a single line the greedy check below would have nothing to compare.
    ASSERT_GT(layout.lines.size(), 1u) << c.text;
    std::string joined;
    for (size_t i = 0; i < layout.lines.size(); ++i) {
      const std::string line = LineText(layout.lines[i]);
      EXPECT_LE(layout.lines[i].width, c.maxWidth) << line;
      EXPECT_NE(line.front(), ' ');
      EXPECT_NE(line.back(), ' ');
      // Puts back what each break removed, so the joined lines must equal the source exactly. The
      // first line has no break before it and gets no joiner.
      joined += (i > 0 ? c.joiner : "") + line;
      if (i + 1 < layout.lines.size()) {
        // Greedy: the next line's first piece would not have fitted on this one.
        const std::string next = LineText(layout.lines[i + 1]);
        // The first piece is the next line up to its first space, or all of it when it has none.
        // For the CJK case it is three bytes, the UTF-8 length of each of these characters.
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
  // Two newlines in a row give an empty line of their own: first, second, the empty one and fourth
  // make 4.
  EXPECT_EQ(LayoutText("first\nsecond\n\nfourth", style).lines.size(), 4u);
  // Without a width there is no wrapping, however long the text is.
  EXPECT_EQ(LayoutText("one two three four five six", style).lines.size(), 1u);
  const TextLayout longWord = LayoutText("Supercalifragilisticexpialidocious", style, 80);
  ASSERT_GT(longWord.lines.size(), 2u);
  // Set when a word had to be split. The text below also wraps at width 80, but at its spaces, and
  // leaves the flag off.
  EXPECT_TRUE(longWord.brokeWord);
  EXPECT_FALSE(LayoutText("one two three four five six", style, 80).brokeWord);
  // The pieces are joined with nothing between them, so a hyphen added at a break or a lost letter
  // would show.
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
  // Glyph widths need not scale exactly with the size, so double the size may miss double the
  // width by 15 percent of the small one.
  EXPECT_NEAR(large.width, small.width * 2, small.width * 0.15f);
  EXPECT_GT(large.height, small.height);
  EXPECT_EQ(MeasureText("", "", 20).width, 0);
  // Rich-text tags take no room.
  TextStyle rich;
  rich.size = 20;
  rich.richText = true;
  EXPECT_FLOAT_EQ(MeasureText("<color=red>Level</color> 12", rich).width, small.width);
}

// The test's own idea of fitting, built on LayoutText and not on FitTextSize, so it can judge that
// function's answers. A broken word counts as not fitting even if its pieces lie within the box.
// Width 0 asks for no wrapping, and half a pixel of excess is allowed.
bool FitsBox(std::string_view text, float size, float width, float height, bool wrap) {
  TextStyle style;
  style.size = size;
  const TextLayout layout = LayoutText(text, style, wrap ? width : 0);
  return !layout.brokeWord && layout.width <= width + 0.5f && layout.height <= height + 0.5f;
}

TEST(BestFit, TheLargestWholePixelSizeThatFitsDownToTheLeastSize) {
  struct Case {
    const char* text;
    float width;
    float height;
    bool wrap;
  };
  // Labels that overflowed their boxes at their design sizes: one word in a button, two words
  // that may take two lines, a number and a Chinese caption.
  const Case cases[] = {
      {"Kopieren", 100, 42, true},
      {"\u041A\u043E\u043F\u0438\u0440\u043E\u0432\u0430\u0442\u044C", 100, 42, true},
      {"\u0423\u0440\u043E\u0432\u0435\u043D\u044C \u0438\u0433\u0440\u043E\u043A\u0430", 150, 60, true},
      {"10000", 60, 30, false},
      {"\u590D\u5236\u94FE\u63A5\u5230\u526A\u8D34\u677F", 90, 40, true},
  };
  for (const Case& c : cases) {
    TextStyle style;
    style.size = 28;
    // Without an overflow the design size would come back unchanged and the search would go
    // untested.
    ASSERT_FALSE(FitsBox(c.text, 28, c.width, c.height, c.wrap)) << c.text << " must overflow at its design size";
    const float size = FitTextSize(c.text, style, c.width, c.height, 8, c.wrap);
    EXPECT_LT(size, 28) << c.text;
    EXPECT_EQ(size, std::round(size)) << "whole pixels";
    EXPECT_TRUE(FitsBox(c.text, size, c.width, c.height, c.wrap)) << c.text << " at " << size;
    // Together with the check above this pins the answer: a result of 19, say, means that 19 fits
    // and 20 does not.
    EXPECT_FALSE(FitsBox(c.text, size + 1, c.width, c.height, c.wrap)) << c.text << ": one pixel more would fit";
    // The same answer every time, also after the fonts were closed and opened again.
    EXPECT_EQ(FitTextSize(c.text, style, c.width, c.height, 8, c.wrap), size);
    FontTable::Reset();
    EXPECT_EQ(FitTextSize(c.text, style, c.width, c.height, 8, c.wrap), size);
  }
}

TEST(BestFit, TwoWordsTakeTwoLinesBeforeAnyWordIsBrokenOrShrunkFurther) {
  TextStyle style;
  style.size = 28;
  const char* text = "\u0423\u0440\u043E\u0432\u0435\u043D\u044C \u0438\u0433\u0440\u043E\u043A\u0430";
  const float size = FitTextSize(text, style, 150, 60, 8, true);
  // LayoutText measures at the style's size, so the fitted size has to be put in before the lines
  // are counted.
  style.size = size;
  const TextLayout layout = LayoutText(text, style, 150);
  EXPECT_EQ(layout.lines.size(), 2u);
  EXPECT_FALSE(layout.brokeWord);
  // Without best fit the same box breaks the word at the design size.
  style.size = 28;
  // The layout does not shrink anything by itself; it breaks the word and reports it.
  EXPECT_TRUE(LayoutText("Kopieren", style, 100).brokeWord);
}

TEST(BestFit, KeepsTheDesignSizeWhenItFitsAndStopsAtTheLeastSize) {
  TextStyle style;
  style.size = 27.5f;
  // A design size that fits comes back as it is, fraction included. Whole pixels apply to sizes
  // found by shrinking.
  EXPECT_EQ(FitTextSize("OK", style, 200, 60, 10, true), 27.5f);
  // Empty text fits even a box of one by one.
  EXPECT_EQ(FitTextSize("", style, 1, 1, 10, true), 27.5f);
  // Nothing fits a box this small: the least size, never below it.
  EXPECT_EQ(FitTextSize("A rather long caption for a tiny box", style, 20, 10, 12, true), 12);
  // A least size above the design size changes nothing.
  EXPECT_EQ(FitTextSize("A rather long caption", style, 20, 10, 40, true), 27.5f);
}

TEST(Fonts, CjkGlyphsComeFromTheFallbackFont) {
  // An empty name stands for the default font.
  EXPECT_TRUE(HasGlyph("", U'A'));
  EXPECT_TRUE(HasGlyph("", U'\u0418'));  // Cyrillic
  EXPECT_TRUE(HasGlyph("", U'\u011F'));  // Turkish g with breve
  EXPECT_TRUE(HasGlyph("", U'\u4F60'));  // from the CJK family
  EXPECT_FALSE(HasGlyph("", U'\uE000'));  // private use: in neither
}

// A face of the fallback family is opened for a size only when a text of that size needs one
// of its glyphs.
TEST(Fonts, TheFallbackFontOpensOnlyForAGlyphItGives) {
  render_detail::FontCache& fonts = render_detail::FontCache::Instance();
  // Fonts opened by earlier tests would otherwise be part of the counts below.
  fonts.Clear();
  EXPECT_GT(MeasureText("Plain text, accents \u00E9\u011F", "", 23).width, 0);
  EXPECT_EQ(fonts.OpenFonts(), 1u) << "the default family has all of these";
  const float cjk = MeasureText("\u4F60\u597D", "", 23).width;
  EXPECT_GT(cjk, 0);
  // One more than before: the default family's face and the fallback's, both at size 23.
  EXPECT_EQ(fonts.OpenFonts(), 2u);
  EXPECT_GT(MeasureText("\u4F60\u597D", "", 23).width, 0);
  EXPECT_EQ(fonts.OpenFonts(), 2u) << "opened once";
  EXPECT_FLOAT_EQ(MeasureText("\u4F60\u597D", "", 23).width, cjk);
}

TEST(Fonts, AFontThatCannotBeOpenedFallsBackToTheOtherFamilyWithALoggedError) {
  FontTable::Map("Broken", "/nonexistent/broken-font.ttf");
  // In place before the first measure, because the file is not tried until a text needs the font.
  LogCapture capture;
  const TextSize broken = MeasureText("Hello", "Broken", 30);
  const TextSize again = MeasureText("Hello again", "Broken", 30);
  EXPECT_GT(broken.width, 0);
  // The longer text is also wider, so the second measure still works with real glyph widths after
  // the failure.
  EXPECT_GT(again.width, broken.width);
  EXPECT_TRUE(capture.Contains("broken-font.ttf", LogLevel::Error));
  int mentions = 0;
  for (const auto& line : capture.Lines()) {
    mentions += line.text.find("broken-font.ttf") != std::string::npos ? 1 : 0;
  }
  EXPECT_LE(mentions, 2) << "the failure is reported once, not on every measure";
  // Drops the broken mapping so that later tests do not meet it.
  FontTable::Reset();
}

TEST(Fonts, UnknownFontNamesUseTheDefaultFont) {
  EXPECT_EQ(FontTable::FileFor("NoSuchFontName"), FontTable::FileFor(""));
  // A mapped name takes precedence over the default; after the reset it is an unknown name again
  // and leads back to the default file.
  FontTable::Map("Arial", kLatinBoldFontFile);
  EXPECT_EQ(FontTable::FileFor("Arial"), kLatinBoldFontFile);
  FontTable::Reset();
  EXPECT_EQ(FontTable::FileFor("Arial"), FontTable::FileFor(""));
}

}  // namespace
}  // namespace engine
