// Water colours: the mixing rule and the colour table.
#include <gtest/gtest.h>

#include "app/core/core_log.h"
#include "engine/base/log.h"
#include "games/pipe/plumber/model/pipe_color.h"

namespace {

using namespace Plumber;
using C = PipeColorType;

TEST(PipeColors, ColourOfASetOfWaters) {
  struct Case { std::vector<C> in; C out; };
  // Two different colours out of blue, yellow and red mix in either order. Every other row yields
  // its last entry, so order matters there: blue then green stays green, green then blue turns
  // blue, and red then white turns white. Three waters do not mix either.
  const Case cases[] = {
      {{C::Blue, C::Yellow}, C::Green},  {{C::Yellow, C::Blue}, C::Green},   {{C::Blue, C::Red}, C::Purple},
      {{C::Red, C::Blue}, C::Purple},    {{C::Yellow, C::Red}, C::Orange},   {{C::Red, C::Yellow}, C::Orange},
      {{C::Blue, C::Green}, C::Green},   {{C::Green, C::Blue}, C::Blue},     {{C::Blue, C::Blue}, C::Blue},
      {{C::White, C::Red}, C::Red},      {{C::Red, C::White}, C::White},     {{C::Blue, C::Yellow, C::Red}, C::Red},
      {{C::Yellow}, C::Yellow},          {{C::White}, C::White},
  };
  for (const Case& c : cases) EXPECT_EQ(PipeColor::GetColor(c.in), c.out) << PipeColorName(c.out);
}

TEST(PipeColors, NoWaterIsWhiteAndOneErrorLine) {
  // The capture must exist before the call, or the error line would not be counted.
  engine::LogCapture capture;
  EXPECT_EQ(PipeColor::GetColor(std::vector<C>{}), C::White);
  EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1);
  EXPECT_TRUE(capture.Contains("输入的颜色值为空", engine::LogLevel::Error));
}

TEST(PipeColors, MixedColoursAreTheThreeMixes) {
  for (C c : {C::Blue, C::Yellow, C::Red, C::White}) EXPECT_FALSE(PipeColor::isMulColor(c));
  for (C c : {C::Green, C::Purple, C::Orange}) EXPECT_TRUE(PipeColor::isMulColor(c));
}

TEST(PipeColors, TableColours) {
  EXPECT_EQ(PipeColor::GetColorHex(C::Blue), "0ec9ffff");
  EXPECT_EQ(PipeColor::GetColorHex(C::Orange), "ff9600ff");
  // White water has its own grey, not the background of a tappable cell.
  EXPECT_EQ(PipeColor::GetColorHex(C::White), "dddcdcff");
  // A value outside the enum falls back to the colour of white water.
  EXPECT_EQ(PipeColor::GetColorHex(static_cast<C>(42)), "dddcdcff");
  // Seven entries: blue, yellow, red, white and the three mixes.
  EXPECT_EQ(PipeColor::dictionaryColors().size(), 7u);
}

}  // namespace
