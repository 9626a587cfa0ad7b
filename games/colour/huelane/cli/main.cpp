// huelane_levelgen: writes one shipped section of the colour-gradient game.
//   huelane_levelgen --section N [--seed S] --out FILE
// The same section and seed give the same file on every machine; without --seed the
// section's own seed is used (the one the committed files were made with).
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include "games/colour/huelane/model/huelane_generator.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: huelane_levelgen --section 1..4 [--seed S] --out FILE\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  int section = 0;
  std::string out;
  std::uint64_t seed = 0;
  bool seeded = false;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (i + 1 >= argc) return Usage();
    if (arg == "--section") {
      section = std::atoi(argv[++i]);
    } else if (arg == "--seed") {
      seed = std::strtoull(argv[++i], nullptr, 10);
      seeded = true;
    } else if (arg == "--out") {
      out = argv[++i];
    } else {
      return Usage();
    }
  }
  if (section < 1 || section > 4 || out.empty()) return Usage();
  auto levels = Huelane::GenerateSection(section, seeded ? seed : Huelane::SectionSeed(section));
  if (levels.empty()) {
    std::fprintf(stderr, "huelane_levelgen: section %d could not be made\n", section);
    return 1;
  }
  std::ofstream file(out, std::ios::binary | std::ios::trunc);
  file << Huelane::WriteSection(levels);
  if (!file.flush()) {
    std::fprintf(stderr, "huelane_levelgen: cannot write %s\n", out.c_str());
    return 1;
  }
  std::printf("huelane_levelgen: section %d, %zu levels -> %s\n", section, levels.size(), out.c_str());
  return 0;
}
