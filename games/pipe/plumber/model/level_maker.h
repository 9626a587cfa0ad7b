// Makes pipe levels the way a designer makes them in the editor: it plans water paths on the
// board, draws them into the editor's model as strokes, drops the sources and destinations
// from the palette, lets the editor check the drawn board and shuffle it, and takes the
// editor's record. The same seed gives the same levels on every machine.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "games/kit/model/random.h"
#include "games/pipe/plumber/model/editor_board.h"
#include "games/pipe/plumber/model/level_data.h"

namespace Plumber {

// One connected run of water: one source and one or two destinations of its colour, or two
// sources of pure colours that meet and reach one destination of their mix.
struct NetworkPlan {
  std::vector<PipeColorType> sources;
  std::vector<PipeColorType> destinations;
};

struct LevelPlan {
  int size = 5;
  std::vector<NetworkPlan> networks;
  // The share of the board's cells the paths should cover (they may fall short).
  float coverage = 0.5f;
  // The guide level: every pipe one clockwise tap from its solution instead of shuffled.
  bool guide = false;
  // A path drawn as given (source first, destination last) in place of a random one; for a
  // plan of one network that needs to look a certain way, as the guide level does.
  std::vector<int> fixedPath;
};

class PathLevelMaker {
 public:
  // The editor's working file goes to `scratchFolder`; the maker never saves into it.
  PathLevelMaker(std::filesystem::path scratchFolder, std::uint64_t seed);

  // A checked, shuffled level with this Id, or none when no drawing of the plan passed the
  // editor's check within the attempts allowed (the reason is in LastError).
  std::optional<PlumberLevelData> Make(const LevelPlan& plan, int id);
  const std::string& LastError() const { return lastError_; }

 private:
  struct Drawing {
    std::vector<std::vector<int>> strokes;
    struct End { PipeKind kind; PipeColorType color; int cell; };
    std::vector<End> ends;
  };
  std::optional<Drawing> PlanDrawing(const LevelPlan& plan);
  std::vector<int> Walk(int from, int length, const std::vector<bool>& taken, int size);
  std::optional<PlumberLevelData> DrawAndFinish(const LevelPlan& plan, const Drawing& drawing, int id);

  kit::Random random_;
  EditorBoard editor_;
  std::string lastError_;
};

}  // namespace Plumber
