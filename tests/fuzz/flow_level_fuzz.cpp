// Flow sections as the level packs hold them: the text split into level lines, each read by
// the game's parser; a level it accepts writes back to the same line, its stored paths join
// the pairs they end in, and the route search that fills the cells a finger jumped over runs
// between every pair. (The solver belongs to the level tools, which bound it themselves.)
#include <string>

#include "games/linelink/flow/model/flow_graph.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  for (std::string_view line : flow::SplitLevelLines(fuzz::Text(data, size))) {
    std::string error;
    std::unique_ptr<flow::FlowGraph> graph = flow::FlowGraph::Parse(line, &error);
    if (!graph) {
      if (error.empty()) __builtin_trap();  // every refusal says why
      continue;
    }
    const std::string written = flow::FlowGraph::Serialize(*graph);
    std::unique_ptr<flow::FlowGraph> again = flow::FlowGraph::Parse(written);
    if (!again || flow::FlowGraph::Serialize(*again) != written) __builtin_trap();
    if (graph->Side() < 1 || graph->Side() > flow::FlowGraph::kMaxSide) __builtin_trap();
    for (const flow::FlowGraph::Path& path : graph->answer) {
      if (path.Count() < 2 || path.Get(0)->target != path.Get(-1)) __builtin_trap();
    }
    for (const flow::FlowGraph::Path& path : graph->answer) {
      (void)graph->ResetState().FindPath(path.Get(0), path.Get(-1), flow::FlowGraph::GridDistance);
    }
  }
  return 0;
}
