// View identifiers: the table of view types (paths, object names, canvas and cut-out looks),
// the presets they share and the text forms.
#include <gtest/gtest.h>

#include "app/views/ui_type.h"

namespace {

// Names the two cut-out colours a view can have, so that the table below stays readable; the test
// turns them back into the colours of CutoutConfig. The table pins each view type to its path,
// name, canvas settings and cut-out, and the tests after it check the colour values and a type
// built without configs. A change to a view type therefore has to be made in the table as well.
enum class Look { Default, Black };

// Holds a pointer to the type, so the checks read the shared static object itself and not a copy.
struct Case {
  const UIType* type;
  const char* path;
  const char* name;
  CanvasCameraType camera;
  engine::ScreenMatchMode match;
  Look cutout;
};

TEST(UITypeTable, EachViewHasItsPathNameCanvasAndCutout) {
  using M = engine::ScreenMatchMode;
  constexpr auto N = CanvasCameraType::Normal;
  constexpr auto D = CanvasCameraType::Dialog;
  // The name is the last part of the path, not the name of the member: SolvingView has the path
  // "View/Other/Solving" and so the name "Solving".
  const Case cases[] = {
      {&UIType::LauncherView, "View/LauncherView", "LauncherView", N, M::MatchWidthOrHeight, Look::Default},
      {&UIType::HomeView, "View/HomeView", "HomeView", N, M::MatchWidthOrHeight, Look::Default},
      {&UIType::LevelSelectView, "View/LevelSelectView", "LevelSelectView", N, M::MatchWidthOrHeight, Look::Black},
      {&UIType::SectionSelectView, "View/SectionSelectView", "SectionSelectView", N, M::MatchWidthOrHeight, Look::Black},
      {&UIType::SettingView, "View/SettingView", "SettingView", N, M::MatchWidthOrHeight, Look::Black},
      {&UIType::TestInfoView, "View/Dialogs/TestInfoView", "TestInfoView", N, M::MatchWidthOrHeight, Look::Black},
      {&UIType::GameView, "View/GameView", "GameView", N, M::Expand, Look::Default},
      {&UIType::LevelSettleMentView, "View/LevelSettleMentView", "LevelSettleMentView", D, M::Expand, Look::Default},
      {&UIType::PauseView, "View/Dialogs/PauseView", "PauseView", D, M::Expand, Look::Default},
      {&UIType::CompensationNoAdsView, "View/Dialogs/CompensationNoAdsView", "CompensationNoAdsView", D, M::Expand, Look::Default},
      {&UIType::FaceboolFollowView, "View/Dialogs/FaceboolFollowView", "FaceboolFollowView", D, M::Expand, Look::Default},
      {&UIType::LanguageSettingView, "View/LanguageSettingView", "LanguageSettingView", N, M::Expand, Look::Default},
      {&UIType::SceneLoadingView, "View/SceneLoadingView", "SceneLoadingView", CanvasCameraType::Overlay, M::Expand, Look::Default},
      {&UIType::SolvingView, "View/Other/Solving", "Solving", N, M::MatchWidthOrHeight, Look::Default},
      {&UIType::SudokuTipView, "View/Dialogs/SudokuTip", "SudokuTip", D, M::Expand, Look::Default},
      {&UIType::LuckyWheelView, "View/LuckyWheel/LuckyWheelView", "LuckyWheelView", D, M::Expand, Look::Default},
  };
  const engine::Color gray = CutoutConfig::grayClolor();
  const engine::Color normal = CutoutConfig::normalColor();
  for (const Case& c : cases) {
    // Adds the path to each failure message, since all rows run through the same checks.
    SCOPED_TRACE(c.path);
    EXPECT_EQ(c.type->Path(), c.path);
    EXPECT_EQ(c.type->Name(), c.name);
    EXPECT_EQ(c.type->CanvasConfig().cameraType, c.camera);
    EXPECT_EQ(c.type->CanvasConfig().screenMatchMode, c.match);
    // The same for each row, so it has no column in the table.
    EXPECT_EQ(c.type->CanvasConfig().matchWidthOrHeight, 0.0f);
    EXPECT_EQ(c.type->CutoutConfig().imgCutout, "");
    const engine::Color expected = c.cutout == Look::Black ? gray : normal;
    EXPECT_EQ(c.type->CutoutConfig().colorForCutout.r, expected.r);
    EXPECT_EQ(c.type->CutoutConfig().colorForCutout.g, expected.g);
    EXPECT_EQ(c.type->CutoutConfig().colorForCutout.b, expected.b);
  }
}

TEST(UITypeTable, TheCutoutColoursAreTheirHexBytes) {
  struct Colour {
    engine::Color color;
    int r, g, b;
  };
  // Each byte is divided by 255: 0xF6 is 246, which gives about 0.965. Alpha is 1, fully opaque.
  for (const Colour& c : {Colour{CutoutConfig::normalColor(), 0xF6, 0xF6, 0xF6},
                          Colour{CutoutConfig::grayClolor(), 0x47, 0x4B, 0x4F}}) {
    EXPECT_FLOAT_EQ(c.color.r, c.r / 255.0f);
    EXPECT_FLOAT_EQ(c.color.g, c.g / 255.0f);
    EXPECT_FLOAT_EQ(c.color.b, c.b / 255.0f);
    EXPECT_FLOAT_EQ(c.color.a, 1.0f);
  }
}

TEST(UITypeTable, ViewTypesWithoutConfigsGetTheirOwnDefaultsAndTextForms) {
  const UIType bare("View/Dialogs/Plain");
  EXPECT_EQ(bare.Name(), "Plain");
  // Compares addresses: a type without a config owns its defaults, so it does not share the object
  // used by HomeView.
  EXPECT_NE(&bare.CanvasConfig(), &UIType::HomeView.CanvasConfig());
  EXPECT_EQ(bare.ToString(), "path : View/Dialogs/Plain name : Plain");
  CutoutConfig look("notch");
  // SetColor returns the object it was called on, so calls can be chained.
  EXPECT_EQ(&look.SetColor(CutoutConfig::grayClolor()), &look);
  // rfind with position 0 matches only at the start, so this checks the prefix and leaves the
  // colour's own text form open.
  EXPECT_EQ(look.ToString().rfind("imgCutout:notch,colorForCutout:", 0), 0u) << look.ToString();
}

}  // namespace
