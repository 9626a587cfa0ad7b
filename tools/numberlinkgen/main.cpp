// numberlink_levelgen: number-link levels from a fixed seed, the generator board's placement and
// linking followed by an automatic thinning that keeps one solution. Appends to a level-list
// file (created when missing) or prints the list.
//
//   numberlink_levelgen --size 7 [--points 0] [--count 6] [--seed 1] [--double 40] [--extra 25]
//                       [--tries 200] [--out file] [--quiet]
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "app/core/json_helper.h"
#include "games/linelink/numberlink/model/generator.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: numberlink_levelgen --size N [--points P] [--count C] [--seed S] [--double PCT] "
               "[--extra PCT] [--tries T] [--out FILE] [--quiet]\n");
  return 2;
}

// Accepts a value only when strtol consumed the whole text: "12" leaves `end` on the terminator,
// "12x" leaves it on the x, and a text without digits leaves it at the start. `out` is overwritten
// even when the result is false, so callers must not go on with it then.
bool ParseInt(const char* text, long& out) {
  char* end = nullptr;
  out = std::strtol(text, &end, 10);
  return end != text && *end == '\0';
}

}  // namespace

int main(int argc, char** argv) {
  long size = 0, points = 0, count = 1, seed = 1, doubles = 40, extra = 25, tries = 200;
  std::string out;
  bool quiet = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--quiet") {
      quiet = true;
      continue;
    }
    if (i + 1 >= argc) return Usage();
    const char* value = argv[++i];
    long* target = arg == "--size"     ? &size
                   : arg == "--points" ? &points
                   : arg == "--count"  ? &count
                   : arg == "--seed"   ? &seed
                   : arg == "--double" ? &doubles
                   : arg == "--extra"  ? &extra
                   : arg == "--tries"  ? &tries
                                       : nullptr;
    // --out is the one flag whose value is text, so it has no number to point at and must be
    // handled before a null `target` is taken for an unknown flag.
    if (arg == "--out") {
      out = value;
    } else if (target == nullptr || !ParseInt(value, *target)) {
      return Usage();
    }
  }
  if (size < NumberLink::kMinBoardSize || size > NumberLink::kMaxBoardSize || points < 0 || count < 1 || tries < 1) {
    return Usage();
  }

  NumberLink::NumberLinkLevelList list;
  // Levels already in the file are loaded first, so the new ones follow them. A missing or empty
  // file gives an empty text and leaves the list empty. A file that does not parse ends the run
  // here, before it could be overwritten.
  if (!out.empty()) {
    std::ifstream in(out);
    std::stringstream text;
    text << in.rdbuf();
    if (!text.str().empty()) {
      try {
        list = NumberLink::ParseLevelList(text.str());
      } catch (const std::exception& e) {
        std::fprintf(stderr, "%s is not a level list: %s\n", out.c_str(), e.what());
        return 1;
      }
    }
  }

  // Made once, before the loop: seeding anew for each level would start each of them from the same
  // state.
  NumberLink::Random random(static_cast<std::uint64_t>(seed));
  NumberLink::LevelGenerator::ThinSettings settings{static_cast<int>(doubles), static_cast<int>(extra)};
  for (long i = 0; i < count; ++i) {
    NumberLink::GeneratedLevel made = NumberLink::GenerateUniqueLevel(static_cast<int>(size), static_cast<int>(points),
                                                                      settings, random, static_cast<int>(tries));
    // One level that cannot be made ends the whole run. The output file has not been opened for
    // writing yet, so it keeps its old content.
    if (!made.level) {
      std::fprintf(stderr, "level %ld: %s\n", i + 1, made.failure.c_str());
      return 1;
    }
    // Progress goes to standard error because standard output carries the list itself when no
    // --out is given.
    if (!quiet) {
      std::fprintf(stderr, "level %ld: %ld x %ld, %zu numbers, %d boards\n", i + 1, size, size,
                   made.level->hints.size(), made.tries);
    }
    list.list.push_back(*made.level);
  }
  // One level a line, so that the committed packs read (and diff) level by level.
  std::string text = "{\"list\":[";
  // The separator stands before each level, so none trails after the last: levels A and B give
  // "[", A on its own line with a comma, B on the next, then "]".
  for (std::size_t i = 0; i < list.list.size(); ++i) {
    text += (i == 0 ? "\n" : ",\n") + JsonHelper::ToJson(list.list[i]);
  }
  text += "\n]}";
  if (out.empty()) {
    std::cout << text << "\n";
  } else {
    std::ofstream file(out, std::ios::trunc);
    file << text;
    if (!file) {
      std::fprintf(stderr, "cannot write %s\n", out.c_str());
      return 1;
    }
  }
  return 0;
}
