/*
 * Works out what each pipe level should hold and turns a whole section into level data and then
 * JSON text. PlanFor depends on nothing but its section and index, so a plan can be changed
 * without touching the others. MakeSection feeds the plans in index order to one maker, and
 * SectionText writes the finished section out.
 */
#include "games/pipe/plumber/cli/level_plans.h"

#include "app/core/json_helper.h"

namespace plumber_levels {

using Plumber::LevelPlan;
using Plumber::NetworkPlan;
using C = Plumber::PipeColorType;

namespace {

const C kPure[] = {C::Blue, C::Yellow, C::Red};

// The index picks the colour in turn, so plans that pass i, i + 1 and i + 2 get three different
// pure colours: Single(4) is yellow to yellow, Single(5) red to red.
NetworkPlan Single(int n) { return NetworkPlan{{kPure[n % 3]}, {kPure[n % 3]}}; }
NetworkPlan Forked(int n) { return NetworkPlan{{kPure[n % 3]}, {kPure[n % 3], kPure[n % 3]}}; }
// Two pure waters and the colour they make.
NetworkPlan Mixed(int n) {
  switch (n % 3) {
    case 0: return NetworkPlan{{C::Blue, C::Yellow}, {C::Green}};
    case 1: return NetworkPlan{{C::Blue, C::Red}, {C::Purple}};
    default: return NetworkPlan{{C::Yellow, C::Red}, {C::Orange}};
  }
}

// Reaches `to` at index count - 1, not at count: Ramp(0.36, 0.56, 4, 9) is 0.36 + 0.2 * 4 / 8 =
// 0.46. The count must be at least 2, or the division is by zero.
float Ramp(float from, float to, int index, int count) {
  return from + (to - from) * static_cast<float>(index) / static_cast<float>(count - 1);
}

}  // namespace

LevelPlan PlanFor(int section, int i) {
  LevelPlan plan;
  switch (section) {
    case 1:
      if (i == 0) {
        // Cells are numbered row by row, so on a side of 5 the fixed path starts at the left edge
        // of row 1 and ends at cell 14, the right edge of row 2.
        plan.size = 5;
        plan.guide = true;
        plan.coverage = 0.24f;
        plan.networks = {Single(0)};
        // Across the middle with two bends: four pipes to tap, left to right.
        plan.fixedPath = {5, 6, 7, 12, 13, 14};
      } else if (i < 10) {
        plan.size = 5;
        plan.coverage = Ramp(0.36f, 0.56f, i - 1, 9);
        plan.networks = {Single(i)};
      } else if (i < 20) {
        plan.size = 6;
        plan.coverage = Ramp(0.45f, 0.6f, i - 10, 10);
        plan.networks = i < 15 ? std::vector<NetworkPlan>{Single(i)} : std::vector<NetworkPlan>{Single(i), Single(i + 1)};
      } else {
        plan.size = 6;
        plan.coverage = Ramp(0.55f, 0.65f, i - 20, 10);
        plan.networks = i < 24 ? std::vector<NetworkPlan>{Forked(i), Single(i + 1)}
                               : std::vector<NetworkPlan>{Mixed(i), Single(i + 1)};
      }
      break;
    case 2:
      plan.size = i < 10 ? 6 : i < 20 ? 7 : 8;
      // Coverage starts again at 0.55 whenever the board grows, at levels 10 and 20, so a larger
      // board first comes with looser paths.
      plan.coverage = Ramp(0.55f, 0.68f, i % 10, 10);
      if (i < 5) {
        plan.networks = {Single(i), Forked(i + 1)};
      } else if (i < 20) {
        plan.networks = {Mixed(i), Single(i + 1)};
      } else {
        plan.networks = {Mixed(i), Forked(i + 1), Single(i + 2)};
      }
      break;
    case 3:
      plan.size = i < 15 ? 8 : 9;
      plan.coverage = Ramp(0.6f, 0.72f, i % 15, 15);
      plan.networks = i < 10 ? std::vector<NetworkPlan>{Mixed(i), Single(i + 1), Forked(i + 2)}
                             : std::vector<NetworkPlan>{Mixed(i), Mixed(i + 1), Single(i + 2)};
      break;
    default:
      plan.size = i < 15 ? 9 : 10;
      plan.coverage = Ramp(0.65f, 0.78f, i % 15, 15);
      plan.networks = i < 10 ? std::vector<NetworkPlan>{Mixed(i), Mixed(i + 1), Forked(i + 2)}
                             : std::vector<NetworkPlan>{Mixed(i), Mixed(i + 1), Single(i + 2), Forked(i)};
      break;
  }
  return plan;
}

std::optional<Plumber::PlumberSectionData> MakeSection(int section, std::uint64_t seed,
                                                      const std::filesystem::path& scratch, std::string& error) {
  Plumber::PathLevelMaker maker(scratch, seed + static_cast<std::uint64_t>(section));
  Plumber::PlumberSectionData data;
  data.Id = section;
  for (int i = 0; i < kLevelsPerSection; ++i) {
    auto level = maker.Make(PlanFor(section, i), i);
    // One failed level gives up the whole section; the levels made before it are dropped and
    // `error` names the section and index.
    if (!level) {
      error = "section " + std::to_string(section) + " level " + std::to_string(i) + ": " + maker.LastError();
      return std::nullopt;
    }
    data.Levels.push_back(*level);
  }
  return data;
}

std::string SectionText(const Plumber::PlumberSectionData& section) {
  std::string text = "{\"Id\":" + std::to_string(section.Id) + ",\"Levels\":[\n";
  for (size_t i = 0; i < section.Levels.size(); ++i) {
    text += JsonHelper::ToJson(section.Levels[i]);
    text += i + 1 < section.Levels.size() ? ",\n" : "\n";
  }
  return text + "]}\n";
}

}  // namespace plumber_levels
