// What the levels of each pipe section hold: board size, water networks and their colours, and
// how much of the board the paths cover. The sections grow from small one-colour boards to
// large boards of several networks where colours mix.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "games/pipe/plumber/model/level_maker.h"

namespace plumber_levels {

constexpr int kSections = 4;
constexpr int kLevelsPerSection = 30;

Plumber::LevelPlan PlanFor(int section, int index);

// The seed the committed packs were made with.
constexpr std::uint64_t kDefaultSeed = 20261230;

// Makes one section with the editor's model; none (with the reason in `error`) when a level
// could not be made. `scratch` receives the editor's working file.
std::optional<Plumber::PlumberSectionData> MakeSection(int section, std::uint64_t seed,
                                                      const std::filesystem::path& scratch, std::string& error);

// The section as committed: one level per line, so the text stays readable and diffs small.
std::string SectionText(const Plumber::PlumberSectionData& section);

}  // namespace plumber_levels
