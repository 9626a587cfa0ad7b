/*
 * Turns level text into a linked grid and back, and keeps the links that make up the player's
 * lines. Parse splits the text, has CreateGrid make the cells, then pairs the ends of each path
 * through target; Serialize writes the answer out again. A line is a doubly linked chain through
 * _head and _next. SetHead and CutNext change both sides together with the reachable flag, so code
 * that edits one field alone breaks the walks in GetLineStart and LastInLine.
 */
#include "games/linelink/flow/model/flow_graph.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <unordered_set>

namespace flow {

namespace {

LogSink& Sink() {
  static LogSink sink;
  return sink;
}

// Empty pieces are kept, so the result has at least one entry even for empty text, and Parse may
// index the first. The pieces are views into `text`, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  std::size_t begin = 0;
  while (true) {
    std::size_t at = text.find(separator, begin);
    if (at == std::string_view::npos) {
      pieces.push_back(text.substr(begin));
      return pieces;
    }
    pieces.push_back(text.substr(begin, at - begin));
    begin = at + 1;
  }
}

// A decimal integer that fills the whole text, with an optional leading minus.
bool ReadInt(std::string_view text, int& value) {
  if (text.empty()) return false;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  auto [end, ec] = std::from_chars(first, last, value);
  // from_chars stops at the first character it can't use: "12x" stores 12 but ends short of `last`
  // and is refused, so a false result doesn't mean `value` was left alone.
  return ec == std::errc() && end == last;
}

std::unique_ptr<FlowGraph> Refuse(std::string* error, std::string reason) {
  if (error) *error = std::move(reason);
  return nullptr;
}

}  // namespace

std::vector<std::string_view> SplitLevelLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t begin = 0;
  // The loop runs one step past the text so that a last line without a line break is still stored.
  // With "ab\r\ncd" the gap between the two break characters is empty and gives no piece.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == '\r' || text[i] == '\n') {
      if (i > begin) lines.push_back(text.substr(begin, i - begin));
      begin = i + 1;
    }
  }
  return lines;
}

void SetLogSink(LogSink sink) { Sink() = std::move(sink); }

void Log(const std::string& line) {
  if (Sink()) Sink()(line);
}

// --- Vertex ---------------------------------------------------------------------------------

FlowGraph::Vertex::Vertex(std::string vertexName) : name(std::move(vertexName)) {}

int FlowGraph::Vertex::Index() const {
  int value = -1;
  ReadInt(name, value);
  return value;
}

// Links both directions and marks both cells as taken. An earlier head keeps its _next, so a cell
// already on a line has to be cut from it before it is linked elsewhere.
void FlowGraph::Vertex::SetHead(Vertex* vertex) {
  _head = vertex;
  reachable = false;
  if (vertex) {
    vertex->_next = this;
    vertex->reachable = false;
  }
}

FlowGraph::Vertex* FlowGraph::Vertex::GetLineStart() const {
  if (!_head) return IsEndpoint() ? const_cast<Vertex*>(this) : nullptr;
  // A line is at most as long as the board; the bound keeps a damaged chain from looping.
  std::size_t guard = 0;
  // The walk begins at the head, not at this cell: a partner that closes a line is an end point
  // too and would otherwise name itself as the start.
  for (Vertex* at = _head; at && guard < 100000; at = at->_head, ++guard) {
    if (at->IsEndpoint()) return at;
  }
  return nullptr;
}

// The freed cell keeps its own _next, so calling CutNext on each returned cell unravels the rest:
// in the chain 0, 1, 2 the calls return 1, then 2, then none.
FlowGraph::Vertex* FlowGraph::Vertex::CutNext() {
  Vertex* next = _next;
  _next = nullptr;
  if (next) {
    next->_head = nullptr;
    next->reachable = true;
  }
  if (!_head) reachable = true;
  return next;
}

FlowGraph::Vertex* FlowGraph::Vertex::LastInLine() {
  Vertex* at = this;
  std::size_t guard = 0;
  while (at->_next && at->_next != this && guard < 100000) {
    at = at->_next;
    ++guard;
  }
  return at;
}

// Only line and search state goes; target, edge and location stay, so the same puzzle can be
// played again.
void FlowGraph::Vertex::ResetState() {
  reachable = true;
  _next = nullptr;
  AHead = nullptr;
  _head = nullptr;
  pathChildReached.clear();
  regionVisited = false;
}

bool FlowGraph::Vertex::IsNeighbour(const Vertex* other) const {
  for (const Vertex* v : edge) {
    if (v == other) return true;
  }
  return false;
}

// --- Path -----------------------------------------------------------------------------------

FlowGraph::Vertex* FlowGraph::Path::Get(int index) const {
  if (path.empty()) return nullptr;
  if (index == -1) return path.back();
  if (index < 0 || static_cast<std::size_t>(index) >= path.size()) return nullptr;
  return path[static_cast<std::size_t>(index)];
}

FlowGraph::Vertex* FlowGraph::Path::Pop() {
  if (path.empty()) return nullptr;
  Vertex* last = path.back();
  path.pop_back();
  return last;
}

// --- Graph ----------------------------------------------------------------------------------

std::unique_ptr<FlowGraph> FlowGraph::CreateGrid(int n) {
  auto graph = std::make_unique<FlowGraph>();
  graph->type = 0;
  if (n <= 0) return graph;
  graph->vertexList.reserve(static_cast<std::size_t>(n) * static_cast<std::size_t>(n));
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      auto vertex = std::make_unique<Vertex>(std::to_string(r * n + c));
      vertex->location = {static_cast<float>(r), static_cast<float>(c)};
      graph->vertexList.push_back(std::move(vertex));
    }
  }
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      Vertex* v = graph->VertexAt(r * n + c);
      // Up, left, down, right: the solver's tie-breaks depend on this order.
      if (r > 0) v->edge.push_back(graph->VertexAt((r - 1) * n + c));
      if (c > 0) v->edge.push_back(graph->VertexAt(r * n + c - 1));
      if (r < n - 1) v->edge.push_back(graph->VertexAt((r + 1) * n + c));
      if (c < n - 1) v->edge.push_back(graph->VertexAt(r * n + c + 1));
    }
  }
  return graph;
}

std::unique_ptr<FlowGraph> FlowGraph::Parse(std::string_view line, std::string* error) {
  std::vector<std::string_view> pieces = Split(line, ',');
  if (pieces.size() < 2) return Refuse(error, "no \",\" between the header and the paths");
  std::vector<std::string_view> header = Split(pieces[0], '|');
  int kind = -1;
  if (header.size() != 2 || !ReadInt(header[0], kind)) return Refuse(error, "the header is not \"type|side\"");
  if (kind != 0) return Refuse(error, "board type " + std::string(header[0]) + " is not 0");
  int n = 0;
  if (!ReadInt(header[1], n) || n < 1 || n > kMaxSide) {
    return Refuse(error, "side " + std::string(header[1]) + " is not a whole number from 1 to " +
                             std::to_string(kMaxSide));
  }
  auto graph = CreateGrid(n);
  std::unordered_set<const Vertex*> used;
  for (std::string_view pathText : Split(pieces[1], '|')) {
    Path path;
    for (std::string_view name : Split(pathText, '&')) {
      Vertex* vertex = graph->GetVertex(name);
      if (!vertex) return Refuse(error, "\"" + std::string(name) + "\" is not a cell of the board");
      // One set serves all paths, so a repeat inside a path and a cell shared by two paths are
      // both caught here.
      if (!used.insert(vertex).second) return Refuse(error, "cell " + vertex->name + " is used twice");
      path.Add(vertex);
    }
    // A path of one cell would make a lone end point with no partner.
    if (path.Count() < 2) return Refuse(error, "the path \"" + std::string(pathText) + "\" has fewer than two cells");
    Vertex* first = path.Get(0);
    Vertex* last = path.Get(-1);
    first->target = last;
    last->target = first;
    graph->answer.push_back(std::move(path));
  }
  return graph;
}

// A graph with no answer gives "0|3," for side 3, which Parse refuses because the empty name is no
// cell.
std::string FlowGraph::Serialize(const FlowGraph& graph) {
  std::string text;
  if (graph.type == 0) text = "0|" + std::to_string(graph.Side());
  text += ",";
  for (std::size_t p = 0; p < graph.answer.size(); ++p) {
    if (p > 0) text += "|";
    const Path& path = graph.answer[p];
    for (std::size_t i = 0; i < path.path.size(); ++i) {
      if (i > 0) text += "&";
      text += path.path[i]->name;
    }
  }
  return text;
}

int FlowGraph::Side() const {
  // The small addend keeps a root that lands just under a whole number from being cut to one less.
  return static_cast<int>(std::sqrt(static_cast<double>(vertexList.size())) + 1e-9);
}

FlowGraph::Vertex* FlowGraph::GetVertex(std::string_view name) const {
  // Names are the row-major indices, so a canonical name finds its cell directly.
  int index = -1;
  if (ReadInt(name, index)) {
    // "07" reads as 7 but differs from the stored name "7", so it is refused; each cell has a
    // single spelling.
    Vertex* v = VertexAt(index);
    if (v && v->name == name) return v;
  }
  return nullptr;
}

FlowGraph::Vertex* FlowGraph::VertexAt(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= vertexList.size()) return nullptr;
  return vertexList[static_cast<std::size_t>(index)].get();
}

std::vector<FlowGraph::Vertex*> FlowGraph::FreeNeighbours(const Vertex* vertex, const Vertex* target) const {
  std::vector<Vertex*> result;
  for (Vertex* v : vertex->edge) {
    if (!v->reachable) continue;
    // Without a target every free neighbour counts; with one, all other end points are left out so
    // that a route cannot pass through them.
    if (target == nullptr || !v->IsEndpoint() || v == target) result.push_back(v);
  }
  return result;
}

FlowGraph& FlowGraph::ResetState() {
  for (auto& v : vertexList) v->ResetState();
  return *this;
}

bool FlowGraph::AppendToFile(const std::string& file) const {
  std::ofstream out(file, std::ios::app | std::ios::binary);
  if (!out) return false;
  out << Serialize(*this) << '\n';
  return static_cast<bool>(out);
}

}  // namespace flow
