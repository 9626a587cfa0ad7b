/*
 * Turns a press, the cells entered and the release into edits of two records that must agree: the
 * links between the vertices and the point lists in lines_, filed under each line's start. Extend,
 * CutAfter and Dissolve change both together, so the other methods go through them. drawingEnd_
 * carries the stroke from Press through Enter to Release, which clears it. Segments cut from other
 * lines wait in cuts_ until Enter puts them back or Release makes them final.
 */
#include "games/linelink/flow/model/flow_line_rules.h"

#include <algorithm>

namespace flow {

namespace {

const std::vector<std::vector<Vertex*>> kNoSegments;

}  // namespace

void LineRules::Bind(FlowGraph* graph) {
  graph_ = graph;
  ClearDrawing();
  // Only Bind reopens a closed board; Reset leaves closed_ as it is.
  closed_ = false;
}

void LineRules::Reset() {
  if (graph_ != nullptr) graph_->ResetState();
  ClearDrawing();
}

void LineRules::ClearDrawing() {
  lines_.clear();
  cuts_.clear();
  locked_.clear();
  drawingEnd_ = nullptr;
  down_ = false;
  reachedPartner_ = false;
}

std::size_t LineRules::PointCount(const Vertex* start) const {
  auto it = lines_.find(const_cast<Vertex*>(start));
  return it == lines_.end() ? 0 : it->second.size();
}

const std::vector<std::vector<Vertex*>>& LineRules::CutSegments(Vertex* start) const {
  auto it = cuts_.find(start);
  return it == cuts_.end() ? kNoSegments : it->second;
}

std::vector<Vertex*>* LineRules::LineOf(Vertex* vertex) {
  Vertex* start = vertex ? vertex->GetLineStart() : nullptr;
  if (start == nullptr) return nullptr;
  return &lines_[start];
}

void LineRules::Cover(Vertex* onLine, bool visible) {
  if (events.coverLine) events.coverLine(onLine, visible);
}

void LineRules::Extend(Vertex* pathEnd, Vertex* vertex) {
  if (vertex == nullptr) return;
  // Without a predecessor a new line starts here; its start stays free until a second cell
  // follows it.
  if (pathEnd != nullptr) vertex->SetHead(pathEnd);
  // The link has to be in place by now, since LineOf walks it back to the start under which the
  // point is stored.
  if (std::vector<Vertex*>* line = LineOf(vertex)) line->push_back(vertex);
}

std::vector<Vertex*> LineRules::CutAfter(Vertex* vertex) {
  std::vector<Vertex*> freed;
  if (vertex == nullptr) return freed;
  Vertex* start = vertex->GetLineStart();
  for (Vertex* next = vertex->CutNext(); next != nullptr; next = next->CutNext()) freed.push_back(next);
  if (start != nullptr) {
    // Points follow link order, so the freed cells are the tail of the list: with points 0, 1, 2,
    // 5, 4 a cut after 1 frees three and leaves 0, 1. The size test keeps the unsigned subtraction
    // from wrapping.
    if (std::vector<Vertex*>* line = LineOf(start)) line->resize(line->size() > freed.size() ? line->size() - freed.size() : 0);
  }
  return freed;
}

void LineRules::Dissolve(Vertex* endPoint) {
  if (endPoint == nullptr) return;
  // The line may have been drawn from either end, so both possible lists are emptied.
  for (Vertex* end : {endPoint, endPoint->target}) {
    if (end == nullptr) continue;
    if (auto it = lines_.find(end); it != lines_.end()) it->second.clear();
  }
  // The line that leaves this end point goes, or else the one that leaves its partner.
  Vertex* from = endPoint->GetNext() ? endPoint
                                     : (endPoint->target && endPoint->target->GetNext() ? endPoint->target : nullptr);
  if (from == nullptr) return;
  for (Vertex* next = from->CutNext(); next != nullptr; next = next->CutNext()) {
  }
}

void LineRules::CutOtherLine(Vertex* vertex) {
  Vertex* start = vertex->GetLineStart();
  if (start == nullptr) return;
  std::vector<Vertex*> segment;
  std::size_t guard = 0;
  const std::size_t bound = graph_ ? graph_->vertexList.size() : 0;
  // The segment is copied before the cut, which would erase the links being followed. It includes
  // `vertex` itself, since the drawing line takes that cell.
  for (Vertex* at = vertex; at != nullptr && guard <= bound; at = at->GetNext(), ++guard) segment.push_back(at);
  auto& segments = cuts_[start];
  segments.insert(segments.begin(), std::move(segment));
  CutAfter(vertex->GetHead());
}

void LineRules::RestoreCutSegments(const std::vector<Vertex*>& freed) {
  for (std::size_t i = freed.size(); i-- > 0;) {
    for (auto& [start, segments] : cuts_) {
      if (segments.empty() || segments.front().empty() || segments.front().front() != freed[i]) continue;
      Vertex* tail = start->LastInLine();
      for (Vertex* w : segments.front()) {
        Extend(tail, w);
        tail = w;
      }
      segments.erase(segments.begin());
    }
  }
}

void LineRules::CommitCuts() {
  for (auto& [start, segments] : cuts_) {
    for (const auto& segment : segments) {
      if (events.cutsCommitted) events.cutsCommitted(segment);
    }
    segments.clear();
  }
}

bool LineRules::Press(Vertex* vertex) {
  if (closed_ || vertex == nullptr) return false;
  if (guide_) {
    validGuideTouch_ = !guidePath_.empty() && vertex == guidePath_.front();
    if (!validGuideTouch_) return false;
  }
  if (IsLocked(vertex)) return false;
  if (vertex->reachable && !vertex->IsEndpoint()) return false;

  down_ = true;
  if (events.pressAccepted) events.pressAccepted(vertex);
  // Covers go off while the links still stand; after Dissolve or CutAfter the whole line through
  // this cell could no longer be followed.
  Cover(vertex, false);
  if (Vertex* start = vertex->GetLineStart(); start != nullptr && start->target != nullptr) Cover(start->target, false);
  if (vertex->IsEndpoint()) {
    const bool hasLine = vertex->GetNext() != nullptr || (vertex->target && vertex->target->GetNext() != nullptr);
    if (hasLine && events.lineCancelled) events.lineCancelled();
    Dissolve(vertex);
    Extend(nullptr, vertex);
  } else {
    // The freed cells are not kept in cuts_, so stepping back later in the stroke does not return
    // them.
    CutAfter(vertex);
  }
  drawingEnd_ = vertex;
  return true;
}

void LineRules::Enter(Vertex* cell, const FlowGraph::CostFunction& cost) {
  if (closed_ || cell == nullptr || graph_ == nullptr) return;
  if (guide_ && !validGuideTouch_) return;
  Vertex* end = drawingEnd_;
  if (end == nullptr) return;
  Vertex* start = end->GetLineStart();
  if (start == nullptr) return;

  if (reachedPartner_) {
    // Only the step back off the partner counts.
    if (cell == end->GetHead()) {
      CutAfter(cell);
      reachedPartner_ = false;
      drawingEnd_ = cell;
    }
    return;
  }
  if (IsLocked(cell)) return;

  if (!cell->reachable) {
    if (cell->GetLineStart() == start) {
      // Back along the own line: what follows goes, and the lines it had cut come back.
      RestoreCutSegments(CutAfter(cell));
      drawingEnd_ = cell;
      return;
    }
    if (cell->IsEndpoint() || !end->IsNeighbour(cell) || guide_) return;
    // The cell must leave its old line first, because SetHead does not clear the old head's link
    // to it.
    CutOtherLine(cell);
    Extend(end, cell);
    drawingEnd_ = cell;
    return;
  }

  if (!end->IsNeighbour(cell)) {
    if (cell->IsEndpoint() && cell != start->target) return;
    std::vector<Vertex*> route = graph_->FindPath(end, cell, cost);
    if (route.empty()) return;
    Vertex* at = end;
    // route[0] is the drawing end itself, already on the line, so joining starts at 1.
    for (std::size_t i = 1; i < route.size(); ++i) {
      Extend(at, route[i]);
      at = route[i];
    }
    drawingEnd_ = at;
    if (route.back() == start->target) reachedPartner_ = true;
    return;
  }
  if (cell->IsEndpoint()) {
    if (cell != start->target) return;
    Extend(end, cell);
    reachedPartner_ = true;
    drawingEnd_ = cell;
    return;
  }
  Extend(end, cell);
  drawingEnd_ = cell;
}

LineRules::GuideStep LineRules::Release(Vertex* pressed) {
  if (closed_) return GuideStep::None;
  if (guide_ && !validGuideTouch_) return GuideStep::None;
  down_ = false;

  if (Vertex* end = drawingEnd_) {
    if (Vertex* start = end->GetLineStart()) {
      Vertex* partner = start->target;
      std::vector<Vertex*>* line = LineOf(end);
      // The size test keeps a mere tap from joining a pair whose ends touch: the start alone is
      // one point.
      if (partner != nullptr && partner->reachable && end->IsNeighbour(partner) && line && line->size() > 1) {
        // Lifted next to the partner: the line ends there.
        Extend(end, partner);
        end = partner;
        if (events.lineEnded) events.lineEnded(true);
      } else if (end->IsEndpoint()) {
        const bool hasLine = end->GetNext() != nullptr || (end->target && end->target->GetNext() != nullptr);
        if (events.lineEnded) events.lineEnded(hasLine);
      }
      CommitCuts();
      Cover(end, true);
      if (const std::vector<Vertex*>* drawn = LineOf(end); drawn && drawn->size() == 1) {
        // A line of its start alone is no line.
        Cover(end, false);
        Dissolve(start);
      }
    }
  }
  drawingEnd_ = nullptr;
  reachedPartner_ = false;

  if (IsAllFilled()) return GuideStep::AllFilled;
  // closed_ is tested again because a lineEnded handler may have called Close.
  if (!guide_ || pressed == nullptr || closed_) return GuideStep::None;
  Vertex* at = pressed;
  bool matches = !guidePath_.empty();
  // `at` turns null when the line is shorter than the guide: with a guide of 0, 1, 2 and a line of
  // 0, 1 the third comparison fails.
  for (Vertex* expected : guidePath_) {
    if (at != expected) {
      matches = false;
      break;
    }
    at = at->GetNext();
  }
  if (matches) return GuideStep::Done;
  Cover(pressed, false);
  Dissolve(pressed);
  return GuideStep::Wrong;
}

const FlowGraph::Path* LineRules::HintPath() const {
  if (graph_ == nullptr) return nullptr;
  for (const FlowGraph::Path& path : graph_->answer) {
    const auto& cells = path.path;
    bool forward = true;
    bool backward = true;
    // A path 3, 6, 7 counts as drawn when the links run 3 to 6 to 7 or 7 to 6 to 3; if the same
    // pair is joined by another route, the path is still returned as a hint.
    for (std::size_t i = 0; i + 1 < cells.size(); ++i) {
      forward = forward && cells[i]->GetNext() == cells[i + 1];
      backward = backward && cells[i + 1]->GetNext() == cells[i];
    }
    if (!forward && !backward) return &path;
  }
  return nullptr;
}

bool LineRules::IsAllFilled() const {
  if (graph_ == nullptr) return false;
  return std::none_of(graph_->vertexList.begin(), graph_->vertexList.end(), [](const auto& v) { return v->reachable; });
}

bool LineRules::AllEndpointsLinked() const {
  if (graph_ == nullptr) return false;
  // An unfinished line leaves its partner free, and a press on either end dissolves the pair's
  // former line, so both ends taken means joined.
  return std::none_of(graph_->vertexList.begin(), graph_->vertexList.end(),
                      [](const auto& v) { return v->IsEndpoint() && v->reachable; });
}

int LineRules::CountLinkedPairs() const {
  if (graph_ == nullptr) return 0;
  const auto linked = std::count_if(graph_->vertexList.begin(), graph_->vertexList.end(),
                                    [](const auto& v) { return v->IsEndpoint() && !v->reachable; });
  return static_cast<int>(linked) / 2;
}

}  // namespace flow
