// flow_solve: solves colour-flow levels from their end points.
//
//   flow_solve FILE|- [--seconds 10] [--steps 0]
//
// Reads level lines in the game's format from FILE (or standard input for "-"); of each level
// only the end points of its paths are used. Each is solved by the pruned search within the
// time limit (and the step limit, when given), and one line is printed per level:
//
//   <the solved level line, or "unsolved", or "gave up: <reason>"> <steps> <microseconds>
//
// "unsolved" means the end points were proved to have no solution. Exits with 0 when every
// level was solved, 1 when one was not, 2 on a usage error or a file that cannot be read.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "games/kit/cli/cli_args.h"
#include "games/linelink/flow/model/flow_graph.h"
#include "games/linelink/flow/model/flow_search.h"

namespace {

std::string SolvedLine(int side, const std::vector<std::vector<int>>& paths) {
  std::string text = "0|" + std::to_string(side) + ",";
  for (std::size_t p = 0; p < paths.size(); ++p) {
    if (p > 0) text += "|";
    for (std::size_t i = 0; i < paths[p].size(); ++i) {
      if (i > 0) text += "&";
      text += std::to_string(paths[p][i]);
    }
  }
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  kit::cli::Args args("flow_solve", "Solves colour-flow level lines (FILE, or - for standard input) from their end points.");
  args.Int("seconds", 10, 1, 86400, "time limit per level");
  args.Int("steps", 0, 0, 0x7fffffffL, "step limit per level (0: none)");
  // The one positional argument is taken out before the options are read.
  std::vector<std::string> options;
  std::string source;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--seconds" || arg == "--steps") {
      options.push_back(arg);
      if (i + 1 < argc) options.emplace_back(argv[++i]);
    } else if ((arg == "-" || arg.rfind("--", 0) != 0) && source.empty()) {
      source = arg;
    } else {
      options.push_back(arg);
    }
  }
  if (!args.Parse(options)) return args.Fail();
  if (source.empty()) {
    std::fprintf(stderr, "flow_solve: give a FILE of level lines, or - for standard input\n%s", args.Usage().c_str());
    return 2;
  }
  std::string text;
  if (source == "-") {
    std::stringstream all;
    all << std::cin.rdbuf();
    text = all.str();
  } else {
    std::ifstream in(source, std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "flow_solve: cannot read %s\n", source.c_str());
      return 2;
    }
    std::stringstream all;
    all << in.rdbuf();
    text = all.str();
  }

  const double seconds = static_cast<double>(args.GetInt("seconds"));
  const long steps = args.GetInt("steps");
  bool allSolved = true;
  flow::FlowSearch search;
  for (std::string_view line : flow::SplitLevelLines(text)) {
    std::string error;
    auto graph = flow::FlowGraph::Parse(line, &error);
    if (!graph) {
      std::printf("gave up: not a level (%s) 0 0\n", error.c_str());
      allSolved = false;
      continue;
    }
    std::vector<int> ends;
    for (const flow::Path& p : graph->answer) {
      ends.push_back(p.Get(0)->Index());
      ends.push_back(p.Get(-1)->Index());
    }
    const auto begin = std::chrono::steady_clock::now();
    search.SetLimits(steps, seconds);
    search.Start(graph->Side(), ends);
    const flow::SearchStatus status = search.Run();
    const auto micros =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - begin).count();
    const std::string what = status == flow::SearchStatus::kSolved ? SolvedLine(graph->Side(), search.Paths())
                                                                   : flow::DescribeStatus(status);
    std::printf("%s %ld %lld\n", what.c_str(), search.steps(), static_cast<long long>(micros));
    allSolved = allSolved && status == flow::SearchStatus::kSolved;
  }
  return allSolved ? 0 : 1;
}
