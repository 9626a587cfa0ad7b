// Screenshots of a fixed screen compared pixel by pixel with the pictures committed next to
// this file, so that a change to drawing that is meant to cost less cannot change what is
// drawn. COGMERE_WRITE_SCREENSHOTS=1 writes the pictures anew (after a change that is meant to
// change them); a mismatch writes what was drawn next to the test binary.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <filesystem>
#include <string>

#include "engine/render/image.h"
#include "engine/render/presenter.h"
#include "tests/engine/render/home_scene.h"

namespace {

struct Case {
  const char* name;
  bool dialog;
  int width;
  int height;
};

std::string Reference(const Case& c) {
  return std::string(COGMERE_SOURCE_DIR) + "/tests/engine/screenshot/" + c.name + ".png";
}

class Screenshots : public ::testing::TestWithParam<Case> {};

TEST_P(Screenshots, AreTheCommittedPicturePixelForPixel) {
  const Case& c = GetParam();
  engine::HeadlessScreen screen(c.width, c.height);
  home_scene::Stage stage(screen, c.dialog);
  stage.Runtime().StepFrames(2);  // a frame like the one before draws the same picture
  const engine::Image shot = stage.Presenter().CaptureLastFrame();
  ASSERT_EQ(shot.width, c.width);

  const char* write = std::getenv("COGMERE_WRITE_SCREENSHOTS");
  if (write != nullptr && std::string(write) == "1") {
    ASSERT_TRUE(engine::SavePng(shot, Reference(c)));
    GTEST_SKIP() << "wrote " << Reference(c);
  }
  std::optional<engine::Image> reference = engine::LoadImage(Reference(c));
  ASSERT_TRUE(reference) << Reference(c);
  ASSERT_EQ(reference->width, shot.width);
  ASSERT_EQ(reference->height, shot.height);
  std::size_t differing = 0;
  int firstX = -1;
  int firstY = -1;
  for (std::size_t i = 0; i < shot.pixels.size(); i += 4) {
    if (std::equal(shot.pixels.begin() + static_cast<std::ptrdiff_t>(i), shot.pixels.begin() + static_cast<std::ptrdiff_t>(i + 4),
                   reference->pixels.begin() + static_cast<std::ptrdiff_t>(i))) {
      continue;
    }
    if (differing++ == 0) {
      firstX = static_cast<int>(i / 4) % shot.width;
      firstY = static_cast<int>(i / 4) / shot.width;
    }
  }
  if (differing > 0) {
    const std::string drawn = std::string(c.name) + "-drawn.png";
    engine::SavePng(shot, drawn);
    ADD_FAILURE() << differing << " pixels differ from " << Reference(c) << ", the first at (" << firstX << ", "
                  << firstY << "); what was drawn is in " << std::filesystem::absolute(drawn);
  }
}

INSTANTIATE_TEST_SUITE_P(HomeScreen, Screenshots,
                         ::testing::Values(Case{"home_540x960", false, 540, 960},
                                           Case{"home_dialog_540x960", true, 540, 960},
                                           Case{"home_dialog_1080x1920", true, 1080, 1920}),
                         [](const ::testing::TestParamInfo<Case>& param) { return std::string(param.param.name); });

}  // namespace
