// How a game's level pack lays out its levels. Each game names its format in the games
// registry; the content packer counts and checks the packs by it.
#pragma once

enum class PackFormat {
  Unknown,        // no format stated: the packer refuses the game's packs
  Lines,          // one level per text line; empty lines do not count
  JsonList,       // {"list": [ level, ... ]}
  JsonChapter,    // {"chapterIndex": n, "levels": [ level, ... ]}
  JsonSection,    // {"Id": n, "Levels": [ level, ... ]}
};
