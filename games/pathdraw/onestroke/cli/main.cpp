// onestroke_levelgen: one-stroke chapters from a fixed seed, made by the level designer's model
// (a random walk pressed into the designer with its wormholes, triggers and one-way lines
// marked, then saved). Every level is checked by the game's rules (its steps replay to a win)
// before it is written.
//
//   onestroke_levelgen --section N [--count 30] [--seed S] --out FILE
//
// The section (1 .. 4) sets the size of the figures and which kinds of line and node they use.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "games/pathdraw/onestroke/model/onestroke_generator.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: onestroke_levelgen --section 1..4 [--count C] [--seed S] --out FILE\n");
  return 2;
}

bool ParseInt(const char* text, long& out) {
  char* end = nullptr;
  out = std::strtol(text, &end, 10);
  return end != text && *end == '\0';
}

}  // namespace

int main(int argc, char** argv) {
  long section = 0, count = 30, seed = 1;
  std::string out;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string arg = argv[i];
    if (arg == "--out") {
      out = argv[i + 1];
    } else if (arg == "--section") {
      if (!ParseInt(argv[i + 1], section)) return Usage();
    } else if (arg == "--count") {
      if (!ParseInt(argv[i + 1], count)) return Usage();
    } else if (arg == "--seed") {
      if (!ParseInt(argv[i + 1], seed)) return Usage();
    } else {
      return Usage();
    }
  }
  if (section < 1 || section > 4 || count < 1 || count > 200 || out.empty()) return Usage();
  auto chapter = OneStroke::GenerateChapter(static_cast<int>(section), static_cast<int>(count),
                                            static_cast<std::uint32_t>(seed));
  if (!chapter) {
    std::fprintf(stderr, "onestroke_levelgen: no chapter for section %ld with seed %ld\n", section, seed);
    return 1;
  }
  const std::string tmp = out + ".tmp";
  {
    std::ofstream file(tmp, std::ios::binary | std::ios::trunc);
    file << OneStroke::WriteChapter(*chapter);
    if (!file.flush()) {
      std::fprintf(stderr, "onestroke_levelgen: cannot write %s\n", tmp.c_str());
      return 1;
    }
  }
  if (std::rename(tmp.c_str(), out.c_str()) != 0) {
    std::fprintf(stderr, "onestroke_levelgen: cannot replace %s\n", out.c_str());
    return 1;
  }
  std::printf("%s: %zu levels\n", out.c_str(), chapter->levels->size());
  return 0;
}
