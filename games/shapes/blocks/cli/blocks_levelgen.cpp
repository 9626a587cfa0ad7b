// blocks_levelgen: writes a chapter of random block-fitting levels from a fixed seed.
//
//   blocks_levelgen --shape all|-1|0..10[,..] --pieces N|A-B --seed S --count C --chapter K --out FILE
//
// --shape "all" walks through the eleven shapes level by level, a list walks through its
// shapes, -1 draws a shape per level. --pieces A-B grows the piece count from A to B over the
// chapter. The generator's passes are bounded: a count a shape cannot reach ends the run with
// the reason and a failing exit status, and nothing is written.
#include <climits>
#include <iostream>
#include <string>
#include <vector>

#include "games/kit/cli/cli_args.h"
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

}  // namespace

int main(int argc, char** argv) {
  kit::cli::Args args("blocks_levelgen", "Writes a chapter of random block-fitting levels from a fixed seed.");
  args.Text("shape", "all", "all, -1 (a shape drawn per level) or shapes 0 to 10 separated by commas");
  args.Text("pieces", "4", "pieces per level: N, or A-B growing over the chapter (2 to 40)");
  args.Int("seed", 1, 0, INT_MAX, "random seed");
  args.Int("count", Blocks::kBatchSize, 1, 1000, "levels");
  args.Int("chapter", 1, 0, INT_MAX, "the chapter's number");
  args.Text("out", "", "output file", /*required=*/true);
  if (!args.Parse(argc, argv)) return args.Fail();
  Options options;
  if (!ParseShapes(args.GetText("shape"), &options.shapes)) {
    std::cerr << "blocks_levelgen: --shape takes all, -1 or shapes 0 to 10\n" << args.Usage();
    return 2;
  }
  if (!ParsePieces(args.GetText("pieces"), &options.piecesLow, &options.piecesHigh)) {
    std::cerr << "blocks_levelgen: --pieces takes N or A-B, from 2 to 40\n" << args.Usage();
    return 2;
  }
  options.seed = static_cast<unsigned long long>(args.GetInt("seed"));
  options.count = static_cast<int>(args.GetInt("count"));
  options.chapter = static_cast<int>(args.GetInt("chapter"));
  options.out = args.GetText("out");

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
  std::string error;
  if (!kit::cli::WriteOutput(options.out, Blocks::WriteChapter(chapter), error)) {
    std::cerr << "blocks_levelgen: " << error << "\n";
    return 1;
  }
  std::cout << "blocks_levelgen: " << chapter.levels.size() << " levels to " << options.out << "\n";
  return 0;
}
