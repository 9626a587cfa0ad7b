// What a finger may do to the lines of a flow board. A press on an end point starts that
// colour's line afresh (dissolving the one it had), a press on a cell of a line cuts what
// follows it and draws on; entering a cell extends the line, steps it back, cuts another
// colour's line out of the way (the cut segment comes back when the finger goes back before
// the release), fills the free cells a jump skipped by the route search, and ends at the
// partner; the release joins a partner next to the finger, makes the cuts final and, on the
// tutorial level, tells whether the line drawn is the one the guide showed.
//
// The rules keep the drawn points of every line (the points the screen draws, in drawing
// order, by the line's start end point) and the cells a hint locked; the board's links
// (`Vertex::SetHead` and the rest) are the lines themselves. The game's controller maps its
// pointer events onto Press, Enter and Release and draws from the state; the few moments that
// change what is drawn beyond the lines (covers, sounds, the win check) are raised as events,
// in the order the steps take them.
//
// Plain C++ over the board model; the graph must outlive the binding, and its end points may
// change between presses (the level tools move them).
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "games/linelink/flow/model/flow_graph.h"

namespace flow {

class LineRules {
 public:
  struct Events {
    // A press was taken, before any line changes (the view shows its touch tip).
    std::function<void(Vertex* pressed)> pressAccepted;
    // The covers of the cells along the line through `onLine` go on or off.
    std::function<void(Vertex* onLine, bool visible)> coverLine;
    // A press on an end point dissolved the line its colour had.
    std::function<void()> lineCancelled;
    // The release ended a line at an end point; `joined` when it links a pair (or keeps a
    // line). The board may be full now: the game checks for the win here.
    std::function<void(bool joined)> lineEnded;
    // The release made these cut cells final: they lose their covers.
    std::function<void(const std::vector<Vertex*>& cells)> cutsCommitted;
  };

  // What the release meant on the tutorial level.
  enum class GuideStep {
    None,       // not the tutorial, or nothing to say
    AllFilled,  // the board is full
    Done,       // the line drawn is the path the guide showed
    Wrong,      // another line: it was taken away again
  };

  Events events;

  // A new board: every line, cut, lock and drawing state is forgotten (the guide too).
  void Bind(FlowGraph* graph);
  FlowGraph* Graph() const { return graph_; }
  // The board back at its start: links, lines, cuts, locks and the drawing state cleared; the
  // guide stays as it is.
  void Reset();

  // The finger goes down on `vertex`; true when the press starts or continues a line.
  bool Press(Vertex* vertex);
  // The finger enters `vertex` while down; `cost` weighs a route over free cells from the
  // drawing end (the lowest first, 10000 and above never).
  void Enter(Vertex* vertex, const FlowGraph::CostFunction& cost);
  // The finger is lifted; `pressed` is the cell the press began on.
  GuideStep Release(Vertex* pressed);

  // The first path of the stored answer that is not drawn on the board (either way round);
  // none when every path is.
  const FlowGraph::Path* HintPath() const;
  bool IsAllFilled() const;
  bool AllEndpointsLinked() const;
  int CountLinkedPairs() const;

  // A hint's cells take no press and no enter.
  void Lock(const Vertex* vertex) { locked_.insert(vertex); }
  bool IsLocked(const Vertex* vertex) const { return locked_.count(vertex) != 0; }

  // The tutorial: only the first cell of the shown path takes a press, and no other line is cut.
  void SetGuide(bool on) { guide_ = on; }
  bool IsGuide() const { return guide_; }
  void SetGuidePath(std::vector<Vertex*> path) { guidePath_ = std::move(path); }
  const std::vector<Vertex*>& GuidePath() const { return guidePath_; }
  bool ValidGuideTouch() const { return validGuideTouch_; }

  // A won board takes no more input until the next Bind.
  void Close() {
    closed_ = true;
    down_ = false;
  }
  bool IsClosed() const { return closed_; }

  // The drawing state of the stroke in progress.
  bool IsDown() const { return down_; }
  Vertex* DrawingEnd() const { return drawingEnd_; }
  // The line reached its partner during this stroke: only the step back off it counts.
  bool ReachedPartner() const { return reachedPartner_; }

  // The drawn points of every line that was drawn on this board, by start end point; a line
  // dissolved keeps its entry with no points.
  const std::map<Vertex*, std::vector<Vertex*>>& Lines() const { return lines_; }
  std::size_t PointCount(const Vertex* start) const;
  // For a line's start end point: the segments cut from it during the stroke, most recent first.
  const std::vector<std::vector<Vertex*>>& CutSegments(Vertex* start) const;

 private:
  // Lines, cuts, locks and the stroke in progress forgotten.
  void ClearDrawing();
  std::vector<Vertex*>* LineOf(Vertex* vertex);
  void Extend(Vertex* pathEnd, Vertex* vertex);
  std::vector<Vertex*> CutAfter(Vertex* vertex);
  void Dissolve(Vertex* endPoint);
  void CutOtherLine(Vertex* vertex);
  void RestoreCutSegments(const std::vector<Vertex*>& freed);
  void CommitCuts();
  void Cover(Vertex* onLine, bool visible);

  FlowGraph* graph_ = nullptr;
  std::map<Vertex*, std::vector<Vertex*>> lines_;
  std::map<Vertex*, std::vector<std::vector<Vertex*>>> cuts_;
  std::set<const Vertex*> locked_;
  Vertex* drawingEnd_ = nullptr;
  bool down_ = false;
  bool reachedPartner_ = false;
  bool guide_ = false;
  bool validGuideTouch_ = false;
  std::vector<Vertex*> guidePath_;
  bool closed_ = false;
};

}  // namespace flow
