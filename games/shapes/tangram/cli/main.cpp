// tangram_levelgen: tangram chapters from a fixed seed, cut by the game's random generator.
// Every level is snapped to the grid and checked to tile it as the game judges pieces before it
// is kept; a chapter of 50 or 100 levels is picked through the level selector's model.
//
//   tangram_levelgen --pieces P[-Q] --seed S --count N --out FILE
//                    [--obstacles A[-B]] [--chapter C] [--attempts M]
//
// Pieces and obstacles ramp from the first number to the second over the chapter. Each level
// gets at most M tries (default 1000); a level that does not come out in them stops the tool
// with the reason, and nothing is written.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "games/shapes/tangram/model/tangram_chapter_files.h"
#include "games/shapes/tangram/model/tangram_sections.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: tangram_levelgen --pieces P[-Q] --seed S --count N --out FILE [--obstacles A[-B]] [--chapter C] "
               "[--attempts M]\n");
  return 2;
}

bool ParseInt(const std::string& text, long& out) {
  char* end = nullptr;
  out = std::strtol(text.c_str(), &end, 10);
  return !text.empty() && end == text.c_str() + text.size();
}

// "P" or "P-Q" into [from, to].
bool ParseRange(const std::string& text, int& from, int& to) {
  const std::size_t dash = text.find('-', 1);
  long a = 0, b = 0;
  if (dash == std::string::npos) {
    if (!ParseInt(text, a)) return false;
    b = a;
  } else if (!ParseInt(text.substr(0, dash), a) || !ParseInt(text.substr(dash + 1), b)) {
    return false;
  }
  if (a < 0 || b < a || b > 1000) return false;
  from = static_cast<int>(a);
  to = static_cast<int>(b);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Tangram::ChapterPlan plan;
  long seed = -1, count = -1, chapter = 1, attempts = 1000;
  bool havePieces = false;
  std::string out;
  if (argc % 2 == 0) return Usage();
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string arg = argv[i], value = argv[i + 1];
    bool ok = true;
    if (arg == "--pieces") {
      ok = havePieces = ParseRange(value, plan.minPieces, plan.maxPieces);
    } else if (arg == "--obstacles") {
      ok = ParseRange(value, plan.minObstacles, plan.maxObstacles);
    } else if (arg == "--seed") {
      ok = ParseInt(value, seed) && seed >= 0;
    } else if (arg == "--count") {
      ok = ParseInt(value, count) && count >= 1 && count <= 1000;
    } else if (arg == "--chapter") {
      ok = ParseInt(value, chapter);
    } else if (arg == "--attempts") {
      ok = ParseInt(value, attempts) && attempts >= 1 && attempts <= 1000000;
    } else if (arg == "--out") {
      out = value;
    } else {
      ok = false;
    }
    if (!ok) return Usage();
  }
  if (!havePieces || plan.minPieces < 1 || seed < 0 || count < 1 || out.empty()) return Usage();
  plan.count = static_cast<int>(count);
  plan.chapterIndex = static_cast<int>(chapter);
  plan.attemptsPerLevel = static_cast<int>(attempts);

  Tangram::RandomSource random(static_cast<std::uint64_t>(seed));
  Tangram::ChapterResult result = Tangram::MakeChapter(plan, random);
  if (!result.chapter) {
    std::fprintf(stderr, "tangram_levelgen: %s\n", result.error.c_str());
    return 1;
  }
  std::string error;
  if (!Tangram::WriteFileAtomically(out, Tangram::WriteChapter(*result.chapter), &error)) {
    std::fprintf(stderr, "tangram_levelgen: %s\n", error.c_str());
    return 1;
  }
  std::printf("%zu levels written to %s (%d tries, %d refused by the snap, %d that did not tile)\n", result.chapter->levels.size(),
              out.c_str(), result.report.attempts, result.report.failures - result.report.untiled, result.report.untiled);
  return 0;
}
