// The content packer: turns the readable sources under content/ into the built-in resources.
//
// Sources (paths relative to the content folder):
//   catalogue.txtpb    the game catalogue, protocol-buffers text format of pb.ResponseGames
//   settings.txtpb     the remote settings, protocol-buffers text format of pb.ServerData
//   configversion.txt  "<catalogue version>|<settings version>"
//   launcher.json      the launcher configuration, with the level-pack key and IV
//   levels/<file>.json or levels/<file>.txt
//                      the levels of the section whose Url ends in <file>, in its game's format
//   localization/<lang>.txt
//                      the language tables of the front end; each game's own texts
//                      (<games>/<group>/<game>/texts/<lang>.txt, when a games folder is given)
//                      are merged into them
// Resources written (relative to the output folder):
//   pb_game.bytes, pb_data.bytes, configversion.bytes, sections.bytes, launcher.json,
//   leveldata/<file>.bytes (one enciphered pack per section that has levels) and
//   localization/bytes/<lang>.txt (the merged language tables).
//
// The packer refuses, with a message naming the file and the section, a catalogue it cannot
// trust: an unknown game type, a game listed twice, a duplicate section id within a game, a
// section without a file name, a section whose Count differs from the number of levels in its
// pack, a pack that is not in its game's format, a version file that disagrees with the
// catalogue, a game text file of a language that has no table, and a text key defined twice. Nothing is written unless every check passes.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "games/kit/model/pack_format.h"

namespace packer {

struct Options {
  std::filesystem::path contentDir;
  std::filesystem::path outDir;
  // The games' folder, whose games' texts are merged into the language tables; none when empty.
  std::filesystem::path gamesDir;
};

struct Result {
  bool ok = false;
  std::vector<std::string> errors;    // why the content was refused
  std::vector<std::string> warnings;  // worth a look, not fatal
  int packsWritten = 0;
};

Result Pack(const Options& options);

using ::PackFormat;

// The format of each game's packs, as the games registry states it; false for a name that is
// no game type.
bool FormatOfGame(std::string_view gameTypeName, PackFormat& format);

// Counts the levels of a pack text in the given format. Returns -1 and sets `error` when the
// text is not in that format.
int CountLevels(PackFormat format, std::string_view text, std::string& error);

// The language tables of content/localization with every game's texts merged in, by file name
// ("en.txt"). Refusals go to `errors`.
std::map<std::string, std::string> MergeTexts(const std::filesystem::path& contentDir,
                                              const std::filesystem::path& gamesDir,
                                              std::vector<std::string>& errors);

}  // namespace packer
