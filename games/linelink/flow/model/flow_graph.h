// The colour-flow board: an n x n grid of cells, the pairs of end points, the stored solution,
// the player's lines as links between cells, and the two searches over it (the solver that
// makes and checks levels, and the route search that fills the cells a finger jumped over).
//
// This is plain C++ with no engine in it: the tools, the tests and the benchmarks use it
// alone. Cells are numbered row x n + column from the top left; a level is one line of text:
//
//     0|3,0&1&2&5&4|3&6&7&8
//
// the header "type|n", then one path per colour, "&" between cells, "|" between paths. The
// first and last cell of each path are that colour's end points.
//
// A graph owns its vertices; vertices refer to one another by plain pointers that stay valid
// for the graph's life (the graph is movable but never copied, so the cells never move).
// Vertex equality is identity within one graph, which is the same as equal names there.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace flow {

class LevelOrderSearch;

// Where the model writes its progress and failure lines ("success", "target fail:", ...).
// Empty by default; the game sets it to its logger, a test to a recorder.
using LogSink = std::function<void(const std::string&)>;
void SetLogSink(LogSink sink);
void Log(const std::string& line);

class FlowGraph {
 public:
  struct Vertex {
    explicit Vertex(std::string vertexName);

    std::string name;
    bool reachable = true;  // free: on no line (in the solver: on no path)
    std::vector<Vertex*> edge;  // up, left, down, right
    std::pair<float, float> location{0.0F, 0.0F};  // (row, column)
    Vertex* target = nullptr;  // the partner end point; none for a plain cell
    bool regionVisited = false;
    std::vector<Vertex*> pathChildReached;
    Vertex* _head = nullptr;
    Vertex* _next = nullptr;
    Vertex* AHead = nullptr;

    bool IsEndpoint() const { return target != nullptr; }
    int Index() const;  // the name as a number

    Vertex* GetHead() const { return _head; }
    Vertex* GetNext() const { return _next; }
    // Links this vertex after `vertex` (or makes it a line's start when none).
    void SetHead(Vertex* vertex);
    // The start end point of the line through this vertex, or none.
    Vertex* GetLineStart() const;
    // Detaches and frees the next vertex; frees this one too when it is a bare start.
    Vertex* CutNext();
    // The last vertex reached through the next links.
    Vertex* LastInLine();
    void ResetState();
    bool IsNeighbour(const Vertex* other) const;
  };

  struct Path {
    std::vector<Vertex*> path;

    // Index -1 is the last vertex; none when the path is empty or the index is out of range.
    Vertex* Get(int index) const;
    Vertex* Pop();
    void Add(Vertex* vertex) { path.push_back(vertex); }
    bool IsEmpty() const { return path.empty(); }
    std::size_t Count() const { return path.size(); }
  };

  // cost(end, candidate); the route search prefers the lowest value, 10000 and above never.
  using CostFunction = std::function<int(const Vertex*, const Vertex*)>;

  FlowGraph();
  ~FlowGraph();
  FlowGraph(const FlowGraph&) = delete;
  FlowGraph& operator=(const FlowGraph&) = delete;
  FlowGraph(FlowGraph&&) noexcept;
  FlowGraph& operator=(FlowGraph&&) noexcept;

  std::vector<std::unique_ptr<Vertex>> vertexList;
  std::vector<Path> answer;
  std::vector<Vertex*> targets;
  int type = 0;

  // The largest side a level may have; larger boards are refused as out of range.
  static constexpr int kMaxSide = 30;
  // The pruned search's steps for its proof in a Solve without a step limit, and the level
  // order's steps per cell before the proof is asked for.
  static constexpr long kProofSteps = 200000;
  static constexpr long kFirstStretch = 20;

  // One level line -> the board with its answer and end-point pairs. A line that is not a
  // well-formed type-0 level (see the file comment; every cell inside the board, no cell in
  // two paths or twice in one, every path at least two cells) gives none and, when `error` is
  // given, the reason.
  static std::unique_ptr<FlowGraph> Parse(std::string_view graphString, std::string* error = nullptr);
  static std::string Serialize(const FlowGraph& graph);
  static std::unique_ptr<FlowGraph> CreateGrid(int vertexCountPerLine);

  int Side() const;
  Vertex* GetVertex(std::string_view name) const;
  Vertex* VertexAt(int index) const;
  std::vector<Vertex*> FreeNeighbours(const Vertex* vertex, const Vertex* target) const;
  FlowGraph& ResetState();
  // Appends the level line and a line feed to `file` (created when missing); false when the
  // file cannot be written.
  bool AppendToFile(const std::string& file = "Assets/Resources/level.txt") const;

  // --- The solver and the route search ---------------------------------------------------

  // Paths joining every pair (names 2k and 2k+1) that cover the board, or an empty result.
  // The level order search decides the answer; when it has not ended after kFirstStretch
  // steps per cell, end points that the pruned search proves to have none (within `maxSteps`
  // of its own steps, or kProofSteps) fail at once with "logic fail". The level order search stops and fails after `maxSteps` steps (0: no limit),
  // logging "step limit:". A pair list of odd length, with a name that is no cell or with a
  // cell twice fails with "target fail:". On success the result is also the graph's answer.
  // The graph is changed: reset it before showing or solving it again.
  std::vector<Path> Solve(const std::vector<std::string>& colorPair, long maxSteps = 0);
  // True when the last Solve gave up at its step limit.
  bool HitStepLimit() const { return stepLimitHit; }
  long LastSolveSteps() const { return lastSolveSteps; }

  // Makes `cells` (paths of cell indices, each from one end point to its partner) the answer,
  // and their ends the only end points and `targets`.
  void SetAnswer(const std::vector<std::vector<int>>& cells);

  bool SetTargets(const std::vector<std::string>& colorPair);
  Vertex* PickStart() const;
  Vertex* FindNextVertex(Vertex* current, Vertex* target, Vertex* lastReachVertex);
  bool CheckRegions(Vertex* vertexInPath);
  bool CoversAll(const std::vector<Path>& result) const;
  static int GridDistance(const Vertex* vertex1, const Vertex* vertex2);
  // A route through free cells from `start` to `end` (both included), or empty.
  std::vector<Vertex*> FindPath(Vertex* start, Vertex* end, const CostFunction& cost);
  void ClearSearchLinks();

 private:
  struct SearchScratch;
  // The level order search loaded with the vertices' free flags and targets; none for a board
  // larger than kMaxSide.
  LevelOrderSearch* LoadLevelOrder();
  void SetTargetsOnly(const std::vector<int>& ends);
  std::vector<Path> ToPaths(const std::vector<std::vector<int>>& cells) const;

  bool stepLimitHit = false;
  long lastSolveSteps = 0;
  // The searches' arrays, made on the first solve and kept for the next.
  std::unique_ptr<SearchScratch> search_;
};

// The lines of a section text: split at every carriage return and line feed, empty pieces
// dropped.
std::vector<std::string_view> SplitLevelLines(std::string_view text);

using Vertex = FlowGraph::Vertex;
using Path = FlowGraph::Path;

}  // namespace flow
