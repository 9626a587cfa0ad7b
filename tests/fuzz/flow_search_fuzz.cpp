// The colour-flow searches on level lines: a section text split into lines, each read by the
// game's reader; the end points of a level it accepts go to both searches within small bounds.
// A solution the pruned search gives must join every pair with lines of side neighbours that
// cover the board, and one the level order gives must cover it.
#include <string>
#include <vector>

#include "games/linelink/flow/model/flow_graph.h"
#include "games/linelink/flow/model/flow_search.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::Text(data, size);
  static flow::FlowSearch search;  // its tables are kept from one input to the next
  for (std::string_view line : flow::SplitLevelLines(text)) {
    std::string error;
    auto graph = flow::FlowGraph::Parse(line, &error);
    if (!graph) {
      if (error.empty()) __builtin_trap();  // every refusal says why
      continue;
    }
    std::vector<int> ends;
    std::vector<std::string> names;
    for (const flow::Path& p : graph->answer) {
      ends.push_back(p.Get(0)->Index());
      ends.push_back(p.Get(-1)->Index());
      names.push_back(p.Get(0)->name);
      names.push_back(p.Get(-1)->name);
    }
    const int side = graph->Side();
    search.SetLimits(300, 0);
    search.Start(side, ends);
    if (search.Run() == flow::SearchStatus::kSolved) {
      std::vector<int> seen(static_cast<std::size_t>(side * side), 0);
      const auto paths = search.Paths();
      if (paths.size() * 2 != ends.size()) __builtin_trap();
      for (std::size_t k = 0; k < paths.size(); ++k) {
        const std::vector<int>& p = paths[k];
        if (p.size() < 3 || p.front() != ends[k * 2] || p.back() != ends[k * 2 + 1]) __builtin_trap();
        for (std::size_t i = 0; i < p.size(); ++i) {
          if (seen[static_cast<std::size_t>(p[i])]++ != 0) __builtin_trap();
          if (i > 0 && std::abs(p[i] / side - p[i - 1] / side) + std::abs(p[i] % side - p[i - 1] % side) != 1) {
            __builtin_trap();
          }
        }
      }
      for (int count : seen) {
        if (count != 1) __builtin_trap();
      }
    }
    graph->ResetState();
    const auto answer = graph->Solve(names, 300);
    if (!answer.empty() && !graph->CoversAll(answer)) __builtin_trap();
  }
  return 0;
}
