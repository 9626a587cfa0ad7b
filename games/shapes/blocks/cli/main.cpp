// blocks_levelgen: writes a chapter of random block-fitting levels from a fixed seed.
//
//   blocks_levelgen --shape all|-1|0..10[,..] --pieces N|A-B --seed S --count C --chapter K --out FILE
//
// --shape "all" walks through the eleven shapes level by level, a list walks through its
// shapes, -1 draws a shape per level. --pieces A-B grows the piece count from A to B over the
// chapter. The generator's passes are bounded: a count a shape cannot reach ends the run with
// the reason and a failing exit status, and nothing is written.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "games/shapes/blocks/model/blocks_generator.h"
#include "games/shapes/blocks/model/blocks_tools.h"

namespace {

struct Options {
  std::vector<int> shapes{0};
  int piecesLow = 4;
  int piecesHigh = 4;
  unsigned long long seed = 1;
  int count = Blocks::kBatchSize;
  int chapter = 1;
  std::string out;
};

bool ParseShapes(const std::string& text, std::vector<int>* shapes) {
  shapes->clear();
  if (text == "all") {
    for (int s = 0; s < Blocks::kShapeCount; ++s) shapes->push_back(s);
    return true;
  }
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t comma = text.find(',', start);
    const auto value = Blocks::ReadWholeNumber(std::string_view(text).substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (!value || *value < Blocks::kRandomShape || *value >= Blocks::kShapeCount) return false;
    shapes->push_back(*value);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return !shapes->empty();
}

bool ParsePieces(const std::string& text, int* low, int* high) {
  const std::size_t dash = text.find('-');
  const auto a = Blocks::ReadWholeNumber(std::string_view(text).substr(0, dash));
  const auto b = dash == std::string::npos ? a : Blocks::ReadWholeNumber(std::string_view(text).substr(dash + 1));
  if (!a || !b || *a < 2 || *b < *a || *b > 40) return false;
  *low = *a;
  *high = *b;
  return true;
}

int Usage(const char* why) {
  std::cerr << "blocks_levelgen: " << why << "\n"
            << "usage: blocks_levelgen --shape all|-1|0..10[,..] --pieces N|A-B --seed S --count C --chapter K --out FILE\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string flag = argv[i];
    if (i + 1 >= argc) return Usage(("missing value for " + flag).c_str());
    const std::string value = argv[++i];
    if (flag == "--shape") {
      if (!ParseShapes(value, &options.shapes)) return Usage("--shape takes all, -1 or shapes 0 to 10");
    } else if (flag == "--pieces") {
      if (!ParsePieces(value, &options.piecesLow, &options.piecesHigh)) return Usage("--pieces takes N or A-B, from 2 to 40");
    } else if (flag == "--seed") {
      const auto seed = Blocks::ReadWholeNumber(value);
      if (!seed || *seed < 0) return Usage("--seed takes a whole number");
      options.seed = static_cast<unsigned long long>(*seed);
    } else if (flag == "--count") {
      const auto count = Blocks::ReadWholeNumber(value);
      if (!count || *count < 1 || *count > 1000) return Usage("--count takes 1 to 1000");
      options.count = *count;
    } else if (flag == "--chapter") {
      const auto chapter = Blocks::ReadWholeNumber(value);
      if (!chapter) return Usage("--chapter takes a whole number");
      options.chapter = *chapter;
    } else if (flag == "--out") {
      options.out = value;
    } else {
      return Usage(("unknown option " + flag).c_str());
    }
  }
  if (options.out.empty()) return Usage("--out is required");

  kit::Random random(options.seed);
  Blocks::BlocksLevelGenerator generator(random);
  Blocks::BlocksChapterData chapter;
  chapter.chapterIndex = options.chapter;
  const int span = options.piecesHigh - options.piecesLow + 1;
  for (int i = 0; i < options.count; ++i) {
    const int shape = options.shapes[static_cast<std::size_t>(i) % options.shapes.size()];
    const int pieces = options.piecesLow + i * span / options.count;
    Blocks::BlocksLevelGenerator::Batch batch = generator.generate(pieces, shape, 1);
    if (!batch.gaveUp.empty()) {
      std::cerr << "blocks_levelgen: level " << i + 1 << " (shape " << shape << ", " << pieces << " pieces): " << batch.gaveUp << "\n";
      return 1;
    }
    chapter.levels.push_back(std::move(batch.levels.front()));
  }

  // Written beside the target and renamed over it, so a failed write leaves the old file.
  const std::filesystem::path target(options.out);
  const std::filesystem::path temporary = target.string() + ".tmp";
  {
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    file << Blocks::WriteChapter(chapter);
    if (!file.flush()) {
      std::cerr << "blocks_levelgen: cannot write " << temporary << "\n";
      return 1;
    }
  }
  std::error_code error;
  std::filesystem::rename(temporary, target, error);
  if (error) {
    std::cerr << "blocks_levelgen: cannot rename " << temporary << ": " << error.message() << "\n";
    return 1;
  }
  std::cout << "blocks_levelgen: " << chapter.levels.size() << " levels to " << options.out << "\n";
  return 0;
}
