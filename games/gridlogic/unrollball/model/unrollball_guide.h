// The tutorial level (the text resource "UnrollBall_guide_level") and its two steps. The level
// is a 4 x 4 board whose cells 8 and 14 start empty: the tile of cell 9 slides up into cell 8,
// then the tile of cell 10 slides right into cell 14, and the track runs from the start ray at
// the top left along the top row and down the right column to the end ray.
#pragma once

#include <array>

#include "games/gridlogic/unrollball/model/unrollball_board.h"

namespace UnrollBall {

inline constexpr const char* kGuideLevelResource = "UnrollBall_guide_level";

inline constexpr const char* kGuideLevelText =
    R"({"items":[7,1,1,5,11,1,4,1,0,11,10,1,3,10,0,8],)"
    R"("hints":[7,0,0,0,11,0,0,0,11,0,0,0,3,10,10,8],"start":0,"end":15,"locked":[0,15]})";

// The tutorial's steps by cell index: from, to.
struct GuideStep {
  int from;
  int to;
};
inline constexpr std::array<GuideStep, 2> kGuideSteps{{{9, 8}, {10, 14}}};

}  // namespace UnrollBall
