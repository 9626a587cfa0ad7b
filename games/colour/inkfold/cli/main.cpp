// inkfold_levelgen: writes one section of colour-flood levels from a fixed seed.
//
//   inkfold_levelgen --section N --out FILE [--seed S] [--count C]
//
// The same arguments always give the same file.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "games/colour/inkfold/model/inkfold_sections.h"

int main(int argc, char** argv) {
  int section = 0;
  std::string out;
  std::uint64_t seed = 0;
  bool seeded = false;
  int count = Inkfold::kLevelsPerSection;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string key = argv[i];
    const std::string value = argv[i + 1];
    if (key == "--section") section = std::atoi(value.c_str());
    else if (key == "--out") out = value;
    else if (key == "--seed") seed = std::strtoull(value.c_str(), nullptr, 10), seeded = true;
    else if (key == "--count") count = std::atoi(value.c_str());
    else {
      std::fprintf(stderr, "unknown argument %s\n", key.c_str());
      return 2;
    }
  }
  if (section < 1 || section > 4 || out.empty() || count < 1) {
    std::fprintf(stderr, "usage: inkfold_levelgen --section 1..4 --out FILE [--seed S] [--count C]\n");
    return 2;
  }
  if (!seeded) seed = Inkfold::SectionSeed(section);
  std::string report;
  auto text = Inkfold::MakeSection(section, seed, count, &report);
  std::fputs(report.c_str(), stderr);
  if (!text) return 1;
  std::ofstream file(out, std::ios::binary | std::ios::trunc);
  file << *text;
  return file ? 0 : 1;
}
