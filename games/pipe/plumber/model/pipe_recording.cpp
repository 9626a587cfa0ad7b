/*
 * Keeps one graph per colour beside the full grid of the board. The four add and remove methods
 * wrap the graph call in the two events; queries raise none, and neither does a change made
 * directly on the graph that GetGraph returns. SetBaseDirectedDenseGraph has to come first,
 * because it sets the sizes that new colour graphs and the neighbour lookups use.
 */
#include "games/pipe/plumber/model/pipe_recording.h"

namespace Plumber {

CellGraph& PipeRecording::baseDirectedDenseGraph() {
  static CellGraph graph(0);
  return graph;
}

std::map<PipeColorType, CellGraph>& PipeRecording::dictionaryColorGraph() {
  static std::map<PipeColorType, CellGraph> graphs;
  return graphs;
}

void PipeRecording::SetBaseDirectedDenseGraph(int maxRow, int maxCell) {
  MaxRow = maxRow;
  MaxCell = maxCell;
  // A board of 3 rows and 4 columns gets capacity 12. Colour graphs that exist already are left as
  // they are.
  VerticesCount = maxRow * maxCell;
  CellGraph graph(VerticesCount);
  // Vertices go in before edges, as an edge needs both its ends present.
  for (int v : PipeGraphUtils::GridVertices(maxRow, maxCell)) graph.AddVertex(v);
  for (auto [a, b] : PipeGraphUtils::GridEdges(maxRow, maxCell)) graph.AddEdge(a, b);
  baseDirectedDenseGraph() = std::move(graph);
}

CellGraph& PipeRecording::GetGraph(PipeColorType eColor) {
  auto& graphs = dictionaryColorGraph();
  auto it = graphs.find(eColor);
  // Capacity is fixed here, so a graph made for a smaller board keeps its old limit until Clear
  // drops it. Even a query such as HasEdge creates the colour's empty graph.
  if (it == graphs.end()) it = graphs.emplace(eColor, CellGraph(VerticesCount)).first;
  return it->second;
}

bool PipeRecording::AddVertex(PipeColorType eColor, int vertex) {
  CallGraphBeforeChanged(eColor);
  const bool added = GetGraph(eColor).AddVertex(vertex);
  CallGraphChanged(eColor);
  return added;
}

bool PipeRecording::RemoveVertext(PipeColorType eColor, int vertex) {
  CallGraphBeforeChanged(eColor);
  const bool removed = GetGraph(eColor).RemoveVertex(vertex);
  CallGraphChanged(eColor);
  return removed;
}

bool PipeRecording::AddEdge(PipeColorType eColor, int source, int destination) {
  CallGraphBeforeChanged(eColor);
  // Fetched after the before-handlers have run, since a handler that calls Clear would leave an
  // earlier reference dangling.
  CellGraph& graph = GetGraph(eColor);
  if (graph.HasEdge(source, destination)) return false;
  const bool added = graph.AddEdge(source, destination);
  CallGraphChanged(eColor);
  return added;
}

bool PipeRecording::RemoveEdge(PipeColorType eColor, int source, int destination) {
  CallGraphBeforeChanged(eColor);
  const bool removed = GetGraph(eColor).RemoveEdge(source, destination);
  CallGraphChanged(eColor);
  return removed;
}

bool PipeRecording::ContainsVertext(PipeColorType eColor, int vertext) { return GetGraph(eColor).HasVertex(vertext); }

bool PipeRecording::HasEdge(PipeColorType eColor, int source, int destination) {
  return GetGraph(eColor).HasEdge(source, destination);
}

bool PipeRecording::ValidEdge(int source, int destination) {
  return baseDirectedDenseGraph().HasEdge(source, destination);
}

void PipeRecording::CallGraphBeforeChanged(PipeColorType color) {
  if (OnGraphBeforeChanged.HasHandlers()) OnGraphBeforeChanged(color);
}

void PipeRecording::CallGraphChanged(PipeColorType color) {
  if (OnGraphChanged.HasHandlers()) OnGraphChanged(color);
}

InsertionMap<int, std::vector<Direction>> PipeRecording::GetGreaterTwo(PipeColorType eColor) {
  InsertionMap<int, std::vector<Direction>> all =
      ComponentExtensions::GetGridNeighbours(GetGraph(eColor), MaxRow, MaxCell, nullptr);
  InsertionMap<int, std::vector<Direction>> result;
  for (const auto& [cell, directions] : all) {
    // A cell in the middle of a path has two directions and stays; a path's end has one and is
    // dropped.
    if (directions.size() >= 2) result[cell] = directions;
  }
  return result;
}

InsertionMap<int, std::vector<Direction>> PipeRecording::GetEndPointsDirections(PipeColorType eColor,
                                                                                PipeKind ePipeType) {
  std::vector<int> cells;
  for (const DragPipeData& point : pathEndPoints) {
    if (point.ePipeType == ePipeType && point.eColor == eColor) cells.push_back(point.Value);
  }
  // With no match this points to an empty list, which differs from the null that GetGreaterTwo
  // passes to cover the whole graph.
  return ComponentExtensions::GetGridNeighbours(GetGraph(eColor), MaxRow, MaxCell, &cells);
}

// Raises no event. References taken earlier from GetGraph dangle afterwards.
void PipeRecording::Clear() {
  pathEndPoints.clear();
  dictionaryColorGraph().clear();
}

void PipeRecording::ResetForTests() {
  Clear();
  OnGraphBeforeChanged.Clear();
  OnGraphChanged.Clear();
  VerticesCount = MaxRow = MaxCell = 0;
  baseDirectedDenseGraph() = CellGraph(0);
}

}  // namespace Plumber
