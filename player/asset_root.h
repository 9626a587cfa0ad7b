// Where the desktop program finds its built-in resources.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace player {

// `given` (the --assets folder) when there is one. Otherwise it follows from where the program
// itself is, `self`: an installed program (PREFIX/bin/cogmere) reads PREFIX/share/cogmere, the
// place `cmake --install` puts them, when that folder exists; a program in the build tree
// (BUILD/player/cogmere) reads BUILD/assets, where the build assembles them. When neither
// exists the build tree's folder is named, so that the error message points somewhere useful.
std::filesystem::path FindAssetRoot(const std::optional<std::string>& given,
                                    const std::filesystem::path& self);

// The running program's own file, or an empty path when the system does not say.
std::filesystem::path ProgramPath();

}  // namespace player
