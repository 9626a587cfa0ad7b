// The level editor's record of what the designer has drawn: for each water colour a graph of
// board cells (which cells lie on a path, which neighbours are joined), the full grid of the
// board against which joins are tested, and the end points dropped from the palette.
//
// One record per process, shared by the editor's cells, palette and board rebuild, so all of
// it is static. Every change is announced (before and after) so that the editor can rebuild
// its board after each step; the announcements run inside the changing call.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "games/pipe/plumber/model/event.h"
#include "games/pipe/plumber/model/grid_graph.h"
#include "games/pipe/plumber/model/pipe_color.h"

namespace Plumber {

struct DragPipeData {
  DragPipeData(PipeColorType _eColor, int _value, PipeKind _ePipeType)
      : Value(_value), eColor(_eColor), ePipeType(_ePipeType) {}
  int Value;
  PipeColorType eColor;
  PipeKind ePipeType;
  std::string ToString() const { return std::to_string(Value); }
};

class PipeRecording {
 public:
  static inline int VerticesCount = 0;
  static inline int MaxRow = 0;
  static inline int MaxCell = 0;
  static inline Event<PipeColorType> OnGraphBeforeChanged;
  static inline Event<PipeColorType> OnGraphChanged;
  static inline std::vector<DragPipeData> pathEndPoints;

  // A new full grid of this size (every cell a vertex, every pair of neighbours an edge).
  static void SetBaseDirectedDenseGraph(int maxRow, int maxCell);
  static const CellGraph& BaseGraph() { return baseDirectedDenseGraph(); }

  // The colour's graph, made with the current board's capacity on first use.
  static CellGraph& GetGraph(PipeColorType eColor);
  static bool AddVertex(PipeColorType eColor, int vertex);
  static bool RemoveVertext(PipeColorType eColor, int vertex);
  // False without a change event when the edge exists already.
  static bool AddEdge(PipeColorType eColor, int source, int destination);
  static bool RemoveEdge(PipeColorType eColor, int source, int destination);
  static bool ContainsVertext(PipeColorType eColor, int vertext);
  static bool HasEdge(PipeColorType eColor, int source, int destination);
  // The two cells are grid neighbours.
  static bool ValidEdge(int source, int destination);
  static void CallGraphBeforeChanged(PipeColorType color);
  static void CallGraphChanged(PipeColorType color);

  // Recorded cells with at least two grid-adjacent recorded neighbours, with their directions.
  static InsertionMap<int, std::vector<Direction>> GetGreaterTwo(PipeColorType eColor);
  // The end points of that kind and colour, with the directions of their recorded neighbours.
  static InsertionMap<int, std::vector<Direction>> GetEndPointsDirections(PipeColorType eColor, PipeKind ePipeType);

  // Forgets every colour's graph and every end point (the base grid stays).
  static void Clear();
  // Back to a fresh run: no grid, no graphs, no end points, no subscribers (tests).
  static void ResetForTests();

 private:
  static CellGraph& baseDirectedDenseGraph();
  static std::map<PipeColorType, CellGraph>& dictionaryColorGraph();
};

}  // namespace Plumber
