// flow_solve from the command line: one line per level (the solved line, "unsolved" or "gave
// up"), its steps and microseconds, and the exit status.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "games/linelink/flow/model/flow_graph.h"

namespace {

// A status of -1 means the tool did not exit normally. `lines` holds standard output only.
struct ToolRun {
  int status = -1;
  std::vector<std::string> lines;
};

ToolRun Solve(const std::string& arguments, const std::string& input = "") {
  // The process id keeps parallel test runs apart. The name also differs from the directory a test
  // makes for its own level file, which the clean-up below must not delete.
  const auto dir = std::filesystem::temp_directory_path() / ("flow_solve_test_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string in = (dir / "in.txt").string();
  const std::string out = (dir / "out.txt").string();
  // The temporary stream closes at the end of this statement, so the input is on disk before the
  // tool starts.
  std::ofstream(in) << input;
  ToolRun run;
  const int raw = std::system((std::string(FLOW_SOLVE) + " " + arguments + " < " + in + " > " + out + " 2>/dev/null").c_str());
  // std::system returns a wait status, not the exit code: on Linux an exit with 1 arrives as 256
  // and has to be unpacked.
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  std::ifstream text(out);
  for (std::string line; std::getline(text, line);) run.lines.push_back(line);
  std::filesystem::remove_all(dir);
  return run;
}

// "<what> <steps> <microseconds>": the last two fields are whole numbers.
std::string WhatOf(const std::string& line) {
  std::istringstream fields(line);
  std::vector<std::string> words;
  for (std::string w; fields >> w;) words.push_back(w);
  EXPECT_GE(words.size(), 3U) << line;
  for (std::size_t i = words.size() - 2; i < words.size(); ++i) {
    EXPECT_EQ(words[i].find_first_not_of("0123456789"), std::string::npos) << line;
  }
  // The first part may contain spaces, so all words but the last two are joined again: "gave up:
  // step limit 1 35" gives "gave up: step limit".
  std::string what;
  for (std::size_t i = 0; i + 2 < words.size(); ++i) what += (i ? " " : "") + words[i];
  return what;
}

// A solved 5x5 level: its lines of 6, 3, 7, 6 and 3 cells cover all 25.
const char* kShipped = "0|5,2&1&0&5&10&15|20&21&22|3&4&9&14&19&24&23|7&12&17&16&11&6|8&13&18";

TEST(FlowSolveCli, PrintsTheSolvedLineStepsAndTimeForEachLevel) {
  // The level's own paths are ignored: only the end points count.
  const std::string endsOnly = "0|5,2&15|20&22|3&23|7&6|8&18";
  // The blank line must produce no output, hence two result lines below, and the carriage return
  // must not spoil the last level.
  ToolRun run = Solve("-", std::string(kShipped) + "\n\n" + endsOnly + "\r\n");
  EXPECT_EQ(run.status, 0);
  ASSERT_EQ(run.lines.size(), 2U);
  for (const std::string& line : run.lines) {
    const std::string what = WhatOf(line);
    auto solved = flow::FlowGraph::Parse(what);
    ASSERT_TRUE(solved) << what;
    EXPECT_TRUE(solved->CoversAll(solved->answer));
    ASSERT_EQ(solved->answer.size(), 5U);
    EXPECT_EQ(solved->answer[0].Get(0)->name, "2");
    EXPECT_EQ(solved->answer[0].Get(-1)->name, "15");
    for (const auto& p : solved->answer) {
      for (std::size_t i = 1; i < p.Count(); ++i) EXPECT_EQ(flow::FlowGraph::GridDistance(p.path[i - 1], p.path[i]), 1);
    }
  }
}

TEST(FlowSolveCli, SaysUnsolvedAndGaveUpAndExitsWithOne) {
  const auto dir = std::filesystem::temp_directory_path() / ("flow_solve_file_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string file = (dir / "levels.txt").string();
  // The diagonals of a 2x2 cross; "0|5,x" is no level.
  std::ofstream(file) << kShipped << "\n0|2,0&3|1&2\n0|5,x\n";
  // One failed level is enough for exit status 1, yet every level still gets its own line, in
  // input order.
  ToolRun run = Solve(file);
  EXPECT_EQ(run.status, 1);
  ASSERT_EQ(run.lines.size(), 3U);
  EXPECT_TRUE(flow::FlowGraph::Parse(WhatOf(run.lines[0])));
  EXPECT_EQ(WhatOf(run.lines[1]), "unsolved");
  // rfind from position 0 is a prefix test, so the tool may add detail after these words.
  EXPECT_EQ(WhatOf(run.lines[2]).rfind("gave up: not a level", 0), 0U) << run.lines[2];

  // A 9x9 that takes more than one step.
  ToolRun capped = Solve("- --steps 1 --seconds 5",
                     "0|9,36&18|45&7|37&2|34&68|41&74|66&53\n");
  EXPECT_EQ(capped.status, 1);
  ASSERT_EQ(capped.lines.size(), 1U);
  EXPECT_EQ(WhatOf(capped.lines[0]), "gave up: step limit");
  std::filesystem::remove_all(dir);
}

// Status 2 marks a call the tool refuses, distinct from 1 for a level left without a solution.
TEST(FlowSolveCli, RefusesBadArguments) {
  // Standard input is redirected even here, but the tool reads it only when given "-".
  EXPECT_EQ(Solve("").status, 2) << "no file";
  EXPECT_EQ(Solve("/nonexistent/levels.txt").status, 2);
  EXPECT_EQ(Solve("- --seconds 0").status, 2);
  EXPECT_EQ(Solve("- --colour red").status, 2);
}

}  // namespace
