/*
 * Decides whether the pipes as they are now turned carry each colour where it belongs. SetPipes
 * hands over the pipes, RebuildGraph joins those whose openings meet and writes into each pipe
 * which sources reach it, and CheckLevel judges the board from those marks. The order matters:
 * CheckLevel does not rebuild, so after a pipe is turned or replaced its answer is current only
 * once RebuildGraph has run again. Results go to the action passed with the call and to the
 * callback given at construction, and either may be null.
 */
#include "games/pipe/plumber/model/level_checker.h"

#include <algorithm>
#include <unordered_map>

#include <fmt/format.h>

#include "app/core/core_log.h"

namespace Plumber {

std::string_view CheckResultName(CheckResult result) {
  switch (result) {
    case CheckResult::UnKnown: return "UnKnown";
    case CheckResult::Success: return "Success";
    case CheckResult::NoConnectedAll: return "NoConnectedAll";
    case CheckResult::HasNoColorPipes: return "HasNoColorPipes";
    case CheckResult::ColorError: return "ColorError";
  }
  return "";
}

LevelChecker::LevelChecker(LevelCheckCallback* callBack_, int maxRow, int maxCell, const std::vector<int>& useVertices)
    : mGraph(maxRow * maxCell),
      mOperatGraph(maxRow * maxCell),
      maxRow_(maxRow),
      maxCell_(maxCell),
      callBack(callBack_) {
  // Walking the board's cells instead of useVertices ignores numbers off the board and takes
  // duplicates once. Edges are not added here; RebuildGraph puts them in.
  for (int cell = 0; cell < maxRow * maxCell; ++cell) {
    if (PipePathFinder::Contains(useVertices, cell)) mGraph.AddVertex(cell);
  }
}

// Stores plain pointers, so the pipes must outlive their use here. The graph and the pairs
// remembered in connected are left as they were until the next RebuildGraph.
void LevelChecker::SetPipes(std::vector<PipeTile*> list) {
  pipes = std::move(list);
  sources.clear();
  destinations.clear();
  for (PipeTile* pipe : pipes) {
    if (pipe->GetBasePipe().IsSource()) sources.push_back(pipe);
    if (pipe->GetBasePipe().IsDestination()) destinations.push_back(pipe);
  }
}

namespace {

std::vector<PipeTile*> PipesInCell(const std::vector<PipeTile*>& pipes, int cell) {
  std::vector<PipeTile*> result;
  for (PipeTile* pipe : pipes) {
    if (pipe->Vertex == cell) result.push_back(pipe);
  }
  return result;
}

bool Has(const std::vector<Direction>& list, Direction d) { return std::find(list.begin(), list.end(), d) != list.end(); }

}  // namespace

bool LevelChecker::RebuildGraph() {
  // The pipe graph holds more pipes than cells only when the level stacks more than two pipes
  // in cells; it is then made large enough for all of them.
  if (static_cast<int>(pipes.size()) > mOperatGraph.Capacity()) {
    mOperatGraph = UndirectedGraph<PipeTile*>(static_cast<int>(pipes.size()));
  }
  mOperatGraph.Clear();
  for (PipeTile* pipe : pipes) mOperatGraph.AddVertex(pipe);

  // Adds any board cell and grid edge still lacking in mGraph, which the neighbour walk below and
  // FindOpenPipes rely on.
  positions = PipePathFinder::BuildDirectionRecords(mGraph, nullptr, maxRow_, maxCell_, false, true, true);
  std::unordered_map<int, const VertexDirections*> recordOf;
  for (const VertexDirections& record : positions) recordOf[record.Vertex] = &record;

  std::unordered_map<const PipeTile*, std::size_t> positionOf;
  for (std::size_t i = 0; i < pipes.size(); ++i) positionOf[pipes[i]] = i;
  std::unordered_map<int, std::vector<PipeTile*>> pipesByCell;
  for (PipeTile* pipe : pipes) pipesByCell[pipe->Vertex].push_back(pipe);

  const std::size_t n = pipes.size();
  // An n by n table indexed by position in pipes. Both orders of a pair are marked, because q
  // would otherwise meet p again when its own turn comes.
  std::vector<bool> examined(n * n, false);
  for (PipeTile* p : mOperatGraph.Vertices()) {
    const std::vector<Direction> meeting = p->GetBasePipe().GetConnectDirections();
    const std::size_t pi = positionOf.at(p);
    // Only neighbouring cells are searched, so the two pipes of a crossing are not joined to each
    // other here.
    for (int neighbourCell : mGraph.Neighbours(p->Vertex)) {
      auto found = pipesByCell.find(neighbourCell);
      if (found == pipesByCell.end()) continue;
      for (PipeTile* q : found->second) {
        const std::size_t qi = positionOf.at(q);
        if (examined[pi * n + qi] || examined[qi * n + pi]) continue;
        examined[pi * n + qi] = examined[qi * n + pi] = true;
        auto record = recordOf.find(q->Vertex);
        // d is the side of q's cell on which p lies. With p in cell 7 and q in cell 6, d is East:
        // q must open to the East, and p must list East among the directions in which it can be
        // met.
        const Direction* d = record == recordOf.end() ? nullptr : record->second->v2direction.Find(p->Vertex);
        if (d == nullptr) {
          CoreLog::LogError(fmt::format("在[{0}]的临边中，没有[{1}],{2}", q->Vertex, p->Vertex,
                                         record == recordOf.end() ? "no record" : "no such neighbour"));
          // Stops before the water is traced, so the pipes keep their earlier source marks and
          // connected its earlier pairs.
          return false;
        }
        const std::vector<Direction> openings = q->GetBasePipe().GetDirections(q->GetBasePipe().CurrentFront());
        if (Has(meeting, *d) && Has(openings, *d)) mOperatGraph.AddEdge(p, q);
      }
    }
  }

  std::vector<std::pair<int, int>> satisfied;
  // Each source gets its own search, and each pipe that is not a source gains or loses that
  // source's mark. Removing matters as much as adding: a pipe cut off by a turn would otherwise
  // still count as filled.
  for (PipeTile* source : sources) {
    UndirectedGraph<PipeTile*>::Search search(mOperatGraph, source);
    for (PipeTile* target : pipes) {
      if (!mOperatGraph.HasVertex(target) || target->GetBasePipe().IsSource()) continue;
      if (!search.HasPathTo(target)) {
        target->RemoveConnComp(source);
        continue;
      }
      target->AddConnComp(source);
      if (target->GetBasePipe().IsDestination() && target->GetConnEColor() == target->eColor()) {
        std::pair<int, int> pair{source->Vertex, target->Vertex};
        // Pairs hold cell numbers, not pipes, so end pipes sharing a cell could yield the same
        // pair twice without this test.
        if (std::find(satisfied.begin(), satisfied.end(), pair) == satisfied.end()) satisfied.push_back(pair);
      }
    }
  }
  // Compares with the previous rebuild, so the callback comes at most once per rebuild, however
  // many pairs are new. Going from {(0,6)} to {(0,6), (0,18)} announces; going back does not. A
  // pair that is lost and later regained is announced again.
  const bool newPair = std::any_of(satisfied.begin(), satisfied.end(), [&](const auto& pair) {
    return std::find(connected.begin(), connected.end(), pair) == connected.end();
  });
  if (newPair && callBack) callBack->OnConnectedNewPipe();
  connected = std::move(satisfied);
  return true;
}

std::vector<PipeTile*> LevelChecker::FindUnconnectedPipes() const {
  std::vector<PipeTile*> result;
  for (PipeTile* pipe : pipes) {
    // Reads the marks left by RebuildGraph. End pipes are left out here; destinations are judged
    // by colour instead.
    if (pipe->GetBasePipe().IsNormal() && pipe->GetConnComps().empty()) result.push_back(pipe);
  }
  return result;
}

std::vector<PipeTile*> LevelChecker::FindOpenPipes() {
  std::vector<PipeTile*> result;
  // With all three flags false the graph is only read, and neighbours are recorded whether joined
  // or not.
  const auto records = PipePathFinder::BuildDirectionRecords(mGraph, nullptr, maxRow_, maxCell_, false, false, false);
  std::unordered_map<int, const VertexDirections*> recordOf;
  for (const VertexDirections& record : records) recordOf[record.Vertex] = &record;
  for (PipeTile* pipe : pipes) {
    auto record = recordOf.find(pipe->Vertex);
    if (record == recordOf.end()) continue;
    for (Direction d : pipe->GetBasePipe().GetDirections(pipe->GetBasePipe().CurrentFront())) {
      const int* neighbour = record->second->diretion2v.Find(d);
      // An opening that faces the board's edge can never be answered, so one is enough to list the
      // pipe and stop.
      if (neighbour == nullptr) {
        result.push_back(pipe);
        break;
      }
      bool answered = false;
      // One fitting pipe in the neighbouring cell is enough, whichever pipe of a crossing it is.
      // The loop carries on afterwards, so a pipe can be listed once per unanswered opening.
      for (PipeTile* other : PipesInCell(pipes, *neighbour)) {
        if (Has(other->GetBasePipe().GetConnectDirections(), d)) answered = true;
      }
      if (!answered) result.push_back(pipe);
    }
  }
  return result;
}

std::vector<PipeTile*> LevelChecker::FindWrongColorDestinations() const {
  std::vector<PipeTile*> result;
  for (PipeTile* pipe : destinations) {
    if (pipe->GetConnEColor() != pipe->eColor()) result.push_back(pipe);
  }
  return result;
}

// Runs the three tests in a fixed order and reports only the first that fails, so a board with
// both a loose pipe and a wrong colour yields NoConnectedAll.
void LevelChecker::CheckLevel(const Action& action) {
  const std::vector<PipeTile*> unconnected = FindUnconnectedPipes();
  if (!unconnected.empty()) {
    const auto filled = std::count_if(destinations.begin(), destinations.end(),
                                      [](PipeTile* d) { return d->GetConnEColor() == d->eColor(); });
    // Requiring at least one filled destination keeps a board without destinations from counting
    // as filled. With two destinations, both filled, a leftover dry pipe brings the kAllPipesKey
    // text; with one filled, the result code is the same but the text is empty.
    const bool allFilled = filled >= 1 && filled == static_cast<long>(destinations.size());
    ReportFailure(action, CheckResult::NoConnectedAll, allFilled ? Text(kAllPipesKey) : std::string(), unconnected);
    return;
  }
  const std::vector<PipeTile*> open = FindOpenPipes();
  if (!open.empty()) {
    ReportFailure(action, CheckResult::NoConnectedAll, Text(kOpenPipesKey), open);
    return;
  }
  const std::vector<PipeTile*> wrong = FindWrongColorDestinations();
  if (!wrong.empty()) {
    ReportFailure(action, CheckResult::ColorError, Text(kColorKey), wrong);
    return;
  }
  // The caller's action hears of the result before the shared callback, the same order as in
  // ReportFailure.
  if (action) action(CheckResult::Success, "", {});
  if (callBack) callBack->OnLevelCompleted();
}

void LevelChecker::ReportFailure(const Action& action, CheckResult result, const std::string& text,
                                 const std::vector<PipeTile*>& list) {
  if (action) action(result, text, list);
  if (callBack) callBack->OnLevelCheckFailure(result, text, list);
}

}  // namespace Plumber
