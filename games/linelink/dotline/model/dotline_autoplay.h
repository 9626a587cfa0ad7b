// Plays a level's hints through pointer frames at the dots' screen positions, as a player
// would: a press on the line, a pull to the dot, a release; two taps for a switch. The level
// tool keeps only levels that play this way on the game's screen layout.
#pragma once

#include "games/linelink/dotline/model/dotline_layout.h"
#include "games/linelink/dotline/model/dotline_level.h"

namespace DotLine {

// The board of the game scene on a 1080x1920 screen.
BoardLayout GameScreenLayout();

// True when the hints, played through the touch handling, win the level.
bool PlayLevelByTouch(const DotLineLevel& level, const BoardLayout& layout);

}  // namespace DotLine
