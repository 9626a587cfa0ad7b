// Every shipped one-stroke level: read by the game's reader and checked (ranges, links, its
// steps replayed to a win by the game's rules), then confirmed by a search written here apart
// from the game's rules: an Euler-trail search over the level's lines that honours one-way
// lines, wormholes and triggers. The level tool run again gives the committed files.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "games/pathdraw/onestroke/model/onestroke_board.h"
#include "games/pathdraw/onestroke/model/onestroke_generator.h"
#include "games/pathdraw/onestroke/model/onestroke_level.h"

namespace OneStroke {
namespace {

// Checks the level files twice, once with the game's own reader and rules and once with a separate
// backtracking search. ReadFigure turns a JSON record into edges with line counts, and TrailSearch
// tries to draw them all in one stroke from each node. Because the search shares no rule code with
// the game, a mistake in the game's rules cannot hide itself. A file that cannot be opened reads
// as an empty string.
std::string ReadSection(int section) {
  std::ifstream in(std::string(COGMERE_SOURCE_DIR) + "/content/levels/onestroke_" + std::to_string(section) + ".json");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The search's own picture of a level, from the JSON record alone.
struct Edge {
  // The two ends with a < b; parallel lines between the same nodes share one Edge and are counted
  // in left.
  int a = 0, b = 0;
  int left = 0;       // lines not yet drawn
  bool oneWay = false;
  int from = 0;       // one-way: the lines lead from `from`
};

struct Figure {
  std::vector<Edge> edges;
  std::map<int, int> partner;
  std::set<int> triggers;
  std::set<int> nodes;
};

// Gathers the lines by unordered node pair. The first listing of a pair fixes its kind and arrow,
// and later ones only raise the count. The record is const, so every field read here must be
// present, if only as null.
Figure ReadFigure(const nlohmann::json& record) {
  Figure figure;
  // Holds positions in figure.edges, not pointers, since the vector may move its elements as it
  // grows.
  std::map<std::pair<int, int>, std::size_t> byPair;
  for (const auto& [key, node] : record["nodes"].items()) {
    const int index = std::stoi(key);
    figure.nodes.insert(index);
    if (node["wormHoleIndex"].get<int>() != -1) figure.partner[index] = node["wormHoleIndex"].get<int>();
    if (node["triggerToChangeDirection"].get<bool>()) figure.triggers.insert(index);
    auto add = [&](int target, bool oneWay) {
      const std::pair<int, int> pair{std::min(index, target), std::max(index, target)};
      auto it = byPair.find(pair);
      if (it == byPair.end()) {
        it = byPair.emplace(pair, figure.edges.size()).first;
        figure.edges.push_back({pair.first, pair.second, 0, oneWay, index});
      }
      ++figure.edges[it->second].left;
    };
    // Two-way lines are listed at both ends: count them from the smaller end only.
    if (node["nextIndexsTwoWay"].is_array()) {
      for (int target : node["nextIndexsTwoWay"]) {
        if (index < target) add(target, false);
      }
    }
    if (node["nextIndexsOneWay"].is_array()) {
      for (int target : node["nextIndexsOneWay"]) add(target, true);
    }
  }
  return figure;
}

// Depth-first search that changes figure_ in place and undoes each move before returning, so every
// start begins from the same figure. States on a winning path also stay in failed_, so an object
// is good for one call of Found().
class TrailSearch {
 public:
  explicit TrailSearch(Figure figure) : figure_(std::move(figure)) {}

  bool Found() {
    for (int start : figure_.nodes) {
      if (From(start)) return true;
    }
    return false;
  }

 private:
  std::string State(int at) const {
    std::string state = std::to_string(at);
    for (const Edge& e : figure_.edges) state += "," + std::to_string(e.left) + (e.from == e.a ? "a" : "b");
    return state;
  }

  // Turning twice restores the arrows, which lets From undo a turn by calling this again.
  void Turn(int trigger) {
    for (Edge& e : figure_.edges) {
      if (e.oneWay && (e.a == trigger || e.b == trigger)) e.from = e.from == e.a ? e.b : e.a;
    }
  }

  bool From(int at) {
    bool done = true;
    for (const Edge& e : figure_.edges) done &= e.left == 0;
    if (done) return true;
    // The state is recorded before it is explored. That cannot cut off a path still in progress,
    // because each move lowers the number of lines left and so no path meets the same state twice.
    if (!failed_.insert(State(at)).second) return false;
    for (Edge& e : figure_.edges) {
      if (e.left == 0 || (e.a != at && e.b != at)) continue;
      const int to = e.a == at ? e.b : e.a;
      // The last line of a one-way pair goes only along its arrow.
      if (e.oneWay && e.left == 1 && e.from != at) continue;
      --e.left;
      // The trigger acts at the node where the line ends, before any jump, and also turns what is
      // left of the pair just used.
      if (figure_.triggers.contains(to)) Turn(to);
      auto jump = figure_.partner.find(to);
      // With 20 and 40 as partners, a line drawn from 12 to 20 goes on from 40.
      const bool won = From(jump == figure_.partner.end() ? to : jump->second);
      // Undone in reverse order, and before the result is looked at, so a win restores the figure
      // too.
      if (figure_.triggers.contains(to)) Turn(to);
      ++e.left;
      if (won) return true;
    }
    return false;
  }

  Figure figure_;
  std::set<std::string> failed_;
};

TEST(OneStrokeShippedLevelsTest, EveryLevelReadsChecksAndCanBeWon) {
  RuleFlags seen;
  for (int section = 1; section <= 4; ++section) {
    const std::string text = ReadSection(section);
    std::string error;
    std::optional<OneStrokeChapterData> chapter = ParseChapter(text, &error);
    ASSERT_TRUE(chapter) << section << ": " << error;
    EXPECT_EQ(chapter->chapterIndex, section);
    ASSERT_TRUE(chapter->levels);
    ASSERT_GE(chapter->levels->size(), 30u);
    const nlohmann::ordered_json doc = nlohmann::ordered_json::parse(text);
    for (std::size_t i = 0; i < chapter->levels->size(); ++i) {
      const OneStrokeLevelData& level = (*chapter->levels)[i];
      EXPECT_EQ(level.levelIndex, static_cast<int>(i)) << section;
      EXPECT_EQ(CheckLevel(level), "") << section << "/" << i;
      // The search, from the text itself.
      const auto& record = doc["levels"][i];
      for (const auto& [key, node] : record["nodes"].items()) {
        EXPECT_EQ(key, std::to_string(node["nodeIndex"].get<int>()));
        EXPECT_TRUE(node["nodeIndex"].get<int>() >= 0 && node["nodeIndex"].get<int>() <= 80);
      }
      Figure figure = ReadFigure(record);
      int lines = 0;
      for (const Edge& e : figure.edges) lines += e.left;
      // One step for the start and one for each line; a wormhole jump adds none. Steps 10, 11, 12,
      // 40, 41 draw four lines, the third ending in wormhole 20 with partner 40.
      EXPECT_EQ(record["steps"].size(), static_cast<std::size_t>(lines + 1)) << section << "/" << i;
      seen.hasWormHole |= !figure.partner.empty();
      seen.hasTriggerHole |= !figure.triggers.empty();
      for (const Edge& e : figure.edges) {
        seen.hasDirectionLine |= e.oneWay;
        seen.hasMoreThanOneLine |= e.left > 1;
      }
      EXPECT_TRUE(TrailSearch(figure).Found()) << section << "/" << i;
    }
  }
  EXPECT_EQ(seen, (RuleFlags{true, true, true, true})) << "the sections use every kind of line and node";
}

// Shows that the search can say no; otherwise its yes for the levels would prove nothing.
TEST(OneStrokeShippedLevelsTest, TheSearchRefusesAFigureWithoutATrail) {
  // Two separate lines, and a one-way star whose three arrows all leave its centre.
  nlohmann::json apart = nlohmann::json::parse(
      R"({"nodes":{"0":{"nodeIndex":0,"nextIndexsTwoWay":[1],"nextIndexsOneWay":null,"wormHoleIndex":-1,"triggerToChangeDirection":false},)"
      R"("1":{"nodeIndex":1,"nextIndexsTwoWay":[0],"nextIndexsOneWay":null,"wormHoleIndex":-1,"triggerToChangeDirection":false},)"
      R"("5":{"nodeIndex":5,"nextIndexsTwoWay":[6],"nextIndexsOneWay":null,"wormHoleIndex":-1,"triggerToChangeDirection":false},)"
      R"("6":{"nodeIndex":6,"nextIndexsTwoWay":[5],"nextIndexsOneWay":null,"wormHoleIndex":-1,"triggerToChangeDirection":false}}})");
  EXPECT_FALSE(TrailSearch(ReadFigure(apart)).Found());
  nlohmann::json star = nlohmann::json::parse(
      R"({"nodes":{"40":{"nodeIndex":40,"nextIndexsTwoWay":null,"nextIndexsOneWay":[39,41,49],"wormHoleIndex":-1,"triggerToChangeDirection":false},)"
      R"("39":{"nodeIndex":39,"nextIndexsTwoWay":null,"nextIndexsOneWay":null,"wormHoleIndex":-1,"triggerToChangeDirection":false},)"
      R"("41":{"nodeIndex":41,"nextIndexsTwoWay":null,"nextIndexsOneWay":null,"wormHoleIndex":-1,"triggerToChangeDirection":false},)"
      R"("49":{"nodeIndex":49,"nextIndexsTwoWay":null,"nextIndexsOneWay":null,"wormHoleIndex":-1,"triggerToChangeDirection":false}}})");
  // Whichever arrow is drawn first ends at a node with no way out, so two of the three remain.
  EXPECT_FALSE(TrailSearch(ReadFigure(star)).Found());
  // 39 -> 40 and 40 -> 41 with 40 a trigger: entering 40 turns 40 -> 41 into 41 -> 40, no way on.
  nlohmann::json turn = nlohmann::json::parse(
      R"({"nodes":{"39":{"nodeIndex":39,"nextIndexsTwoWay":null,"nextIndexsOneWay":[40],"wormHoleIndex":-1,"triggerToChangeDirection":false},)"
      R"("40":{"nodeIndex":40,"nextIndexsTwoWay":null,"nextIndexsOneWay":[41],"wormHoleIndex":-1,"triggerToChangeDirection":true},)"
      R"("41":{"nodeIndex":41,"nextIndexsTwoWay":null,"nextIndexsOneWay":null,"wormHoleIndex":-1,"triggerToChangeDirection":false}}})");
  // Starting on 40 does not fire its trigger, but then 40 -> 41 is drawn first and 39 -> 40 is out
  // of reach.
  EXPECT_FALSE(TrailSearch(ReadFigure(turn)).Found()) << "the trigger turns the second arrow against the stroke";
  // Only the flag changes, so the win by 39, 40, 41 shows that the trigger alone blocked the
  // stroke.
  turn["nodes"]["40"]["triggerToChangeDirection"] = false;
  EXPECT_TRUE(TrailSearch(ReadFigure(turn)).Found());
}

TEST(OneStrokeShippedLevelsTest, TheLevelToolGivesTheCommittedFilesAgain) {
  for (int section = 1; section <= 4; ++section) {
    // Each section has its own fixed seed, 7919 for the first and 15838 for the second. The
    // comparison is of the whole text, so a change to the generator or the writer's layout needs
    // the files made again.
    std::optional<OneStrokeChapterData> chapter = GenerateChapter(section, 30, static_cast<std::uint32_t>(section * 7919));
    ASSERT_TRUE(chapter) << section;
    EXPECT_EQ(WriteChapter(*chapter), ReadSection(section)) << section;
  }
}

}  // namespace
}  // namespace OneStroke
