/*
 * Stores the path as links between cells and provides the steps that extend, test and undo it.
 * LinkTo moves forward and StepBack moves back, and both hand over to the hole's EnterFrom and
 * LeaveBack when a hole is the neighbour on the path. A link is written at both ends, as next in
 * the earlier cell and head in the later one, so the two must change together. Cross cells send
 * their links through SetLink, which picks the pass, while holes trace a whole jump before
 * changing anything.
 */
#include "games/pathdraw/fill/model/fill_vertex.h"

#include <algorithm>
#include <functional>

namespace fill {

namespace {

bool Contains(const std::vector<FillVertex*>& list, const FillVertex* v) {
  return std::find(list.begin(), list.end(), v) != list.end();
}

void RemoveOne(std::vector<FillVertex*>& list, const FillVertex* v) {
  auto it = std::find(list.begin(), list.end(), v);
  if (it != list.end()) list.erase(it);
}

}  // namespace

FillHoleVertex* FillVertex::AsHole() { return IsHole() ? static_cast<FillHoleVertex*>(this) : nullptr; }
const FillHoleVertex* FillVertex::AsHole() const {
  return IsHole() ? static_cast<const FillHoleVertex*>(this) : nullptr;
}
FillCrossVertex* FillVertex::AsCross() { return IsCross() ? static_cast<FillCrossVertex*>(this) : nullptr; }
const FillCrossVertex* FillVertex::AsCross() const {
  return IsCross() ? static_cast<const FillCrossVertex*>(this) : nullptr;
}

std::vector<FillVertex*> FillVertex::GetCandidates(bool ignoreSearchVisit) const {
  std::vector<FillVertex*> result;
  const auto& tried = TriedList();
  for (FillVertex* n : Edges) {
    if (!n->CanEnterFrom(this)) continue;
    if (!ignoreSearchVisit && Contains(tried, n)) continue;
    result.push_back(n);
  }
  return result;
}

void FillVertex::ResetState() {
  searchVisitedVertex.clear();
  SetHead(nullptr);
  SetNext(nullptr);
  regionVisited = false;
}

// A normal start cell counts as filled even without links, so the path cannot run back into it.
bool FillVertex::CanEnterFrom(const FillVertex* vertex) const { return !IsFilled() && HasEdge(vertex); }

FillVertex* FillVertex::StepBack() {
  FillVertex* h = GetHead();
  FillVertex* r = nullptr;
  // LeaveBack also clears this cell's own head, so only the plain branch has to do it here.
  if (FillHoleVertex* hole = h ? h->AsHole() : nullptr) {
    r = hole->LeaveBack(this);
  } else if (h) {
    h->SetNext(nullptr);
    SetHead(nullptr);
    r = h;
  }
  TriedList().clear();
  return r;
}

// Does not ask CanEnterFrom when `other` is no hole, so the caller has to check first. Stepping
// back out of `other` clears the tried list of `other`, not this one, so a search that returns
// here skips it.
FillVertex* FillVertex::LinkTo(FillVertex* other) {
  TriedList().push_back(other);
  if (FillHoleVertex* hole = other->AsHole()) return hole->EnterFrom(this);
  SetNext(other);
  other->SetHead(this);
  return other;
}

FillVertex* FillVertex::FindEdgeAt(CellPos pos) const {
  for (FillVertex* n : Edges)
    if (n->position == pos) return n;
  return nullptr;
}

bool FillVertex::HasEdge(const FillVertex* vertex) const { return vertex && Contains(Edges, vertex); }

std::string FillVertex::ToString() const {
  return std::to_string(position.row) + "," + std::to_string(position.column);
}

// The separator keeps positions apart: without it (1,12) and (11,2) would both give "112".
std::string FillVertex::HashKey() const {
  return std::to_string(position.row) + "_" + std::to_string(position.column);
}

// Hashes the position, not the pointer, because FillVertexEqual treats cells of two boards at one
// position as equal and equal keys must hash alike.
std::size_t FillVertexHash::operator()(const FillVertex* v) const { return std::hash<std::string>{}(v->HashKey()); }

// --- Blocked ----------------------------------------------------------------------------

void FillBlockedVertex::ResetState() {
  searchVisitedVertex.clear();
  regionVisited = false;
}

// --- Cross ------------------------------------------------------------------------------

// One end of a cross cell's links (previous or next): the first pass fills `first`, the second
// `second`; none removes the later one.
void FillCrossVertex::SetLink(FillVertex*& first, FillVertex*& second, FillVertex* value) {
  if (value) {
    (first ? second : first) = value;
    // The list must follow the slots, since IsFilled compares its size with Edges: with four
    // neighbours, two passes add 2 + 2 entries and the cell is full.
    connectedVertex.push_back(value);
  } else if (second) {
    RemoveOne(connectedVertex, second);
    second = nullptr;
  } else if (first) {
    RemoveOne(connectedVertex, first);
    first = nullptr;
  }
}

void FillCrossVertex::SetHead(FillVertex* value) { SetLink(_head, _head1, value); }

void FillCrossVertex::SetNext(FillVertex* value) { SetLink(_next, _next1, value); }

// A neighbour linked in the first pass is refused, so the second pass has to use the remaining
// ones.
bool FillCrossVertex::CanEnterFrom(const FillVertex* vertex) const {
  return vertex && !IsFilled() && !Contains(connectedVertex, vertex) && HasEdge(vertex);
}

std::vector<FillVertex*> FillCrossVertex::GetCandidates(bool ignoreSearchVisit) const {
  std::vector<FillVertex*> result;
  // The passes keep separate tried lists, so a neighbour tried in the first pass may be tried
  // again in the second.
  const auto& tried = _head1 ? searchVisitedVertex1 : searchVisitedVertex;
  for (FillVertex* n : Edges) {
    if (!n->CanEnterFrom(this)) continue;
    if (!ignoreSearchVisit && Contains(tried, n)) continue;
    result.push_back(n);
  }
  return result;
}

void FillCrossVertex::ResetState() {
  // The second-pass links go first: the base reset calls each setter once with null, and that
  // removes only the later link, which would leave the first pass in place.
  _head1 = nullptr;
  _next1 = nullptr;
  FillVertex::ResetState();
  connectedVertex.clear();
  searchVisitedVertex1.clear();
}

FillVertex* FillCrossVertex::StepBack() {
  // Cleared before unlinking, because TriedList picks its list by the second-pass links. Once
  // _head1 is gone it could return the first pass's list and wipe that instead.
  TriedList().clear();
  FillVertex* h = GetHead();
  if (!h) return nullptr;
  if (FillHoleVertex* hole = h->AsHole()) return hole->LeaveBack(this);
  h->SetNext(nullptr);
  SetHead(nullptr);
  return h;
}

// Unlike StepBack, this leaves the previous cell's next link and the tried lists as they are.
FillVertex* FillCrossVertex::PopHead() {
  FillVertex* h = GetHead();
  SetHead(nullptr);
  return h;
}

// --- Hole -------------------------------------------------------------------------------

FillVertex* FillHoleVertex::GetExit(const FillVertex* vertex) const {
  if (!vertex || !targetHole) return nullptr;
  // Example: from (2,1) into a hole at (2,2) the direction is (0,1), so with the partner at (5,4)
  // the exit is (5,5). A position outside the grid matches no edge and gives none.
  const CellPos d{position.row - vertex->position.row, position.column - vertex->position.column};
  const CellPos exit{targetHole->position.row + d.row, targetHole->position.column + d.column};
  return targetHole->FindEdgeAt(exit);
}

FillVertex* FillHoleVertex::TraceJump(const FillVertex* vertex, std::vector<FillHoleVertex*>* entries) const {
  // Iterative, with the pairs passed so far: a chain of holes whose exits lead back into one of
  // its own pairs would otherwise be followed for ever, or be linked half-way and then refused.
  std::vector<const FillVertex*> passed;
  const FillHoleVertex* hole = this;
  const FillVertex* from = vertex;
  while (true) {
    if (!hole->targetHole || hole->IsFilled() || hole->targetHole->IsFilled()) return nullptr;
    // Tracing links nothing, so IsFilled cannot tell that a pair is already part of this jump.
    if (std::find(passed.begin(), passed.end(), hole) != passed.end() ||
        std::find(passed.begin(), passed.end(), hole->targetHole) != passed.end())
      return nullptr;
    passed.push_back(hole);
    passed.push_back(hole->targetHole);
    // Entries collected before a refusal stay in the list, so a caller must look at the returned
    // exit first.
    if (entries) entries->push_back(const_cast<FillHoleVertex*>(hole));
    FillVertex* exit = hole->GetExit(from);
    if (!exit) return nullptr;
    if (const FillHoleVertex* next = exit->AsHole()) {
      // The partner is the cell the next hole is entered from, which keeps the direction the same
      // along the chain.
      from = hole->targetHole;
      hole = next;
      continue;
    }
    return exit->CanEnterFrom(hole->targetHole) ? exit : nullptr;
  }
}

bool FillHoleVertex::CanEnterFrom(const FillVertex* vertex) const {
  if (!vertex || IsFilled()) return false;
  // Tracing from the partner would always be refused, since its exit works out as this hole's own
  // position.
  if (vertex == targetHole) return true;
  return TraceJump(vertex, nullptr) != nullptr;
}

std::vector<FillVertex*> FillHoleVertex::GetCandidates(bool) const {
  std::vector<FillVertex*> result;
  for (FillVertex* n : Edges)
    if (n->CanEnterFrom(this)) result.push_back(n);
  if (targetHole && !IsFilled()) result.push_back(targetHole);
  return result;
}

FillVertex* FillHoleVertex::EnterFrom(FillVertex* vertex) {
  if (!vertex || vertex == targetHole) return nullptr;
  std::vector<FillHoleVertex*> entries;
  FillVertex* exit = TraceJump(vertex, &entries);
  if (!exit) return nullptr;
  // The whole chain was checked before anything is linked, so the step is all or nothing.
  FillVertex* before = vertex;
  for (FillHoleVertex* h : entries) {
    FillHoleVertex* t = h->targetHole;
    // With two pairs the links run: vertex, entry, partner, second entry, second partner, exit.
    // SetNext is virtual here because `vertex` may be a cross cell, which must record the link in
    // its current pass.
    before->SetNext(h);
    h->_head = before;
    h->_next = t;
    t->SetHead(h);
    before = t;
  }
  before->SetNext(exit);
  exit->SetHead(before);
  return exit;
}

// Walks the chain backwards from the last partner to the first entry. When another pair precedes,
// the entry's head is left for the next round, which clears it as `after`.
FillVertex* FillHoleVertex::LeaveBack(FillVertex* vertex) {
  FillHoleVertex* t = this;
  FillVertex* after = vertex;
  while (true) {
    FillHoleVertex* h = t->targetHole;
    after->SetHead(nullptr);
    t->_next = nullptr;
    t->_head = nullptr;
    if (!h) return nullptr;
    h->SetNext(nullptr);
    FillVertex* p = h->GetHead();
    if (FillHoleVertex* chained = p ? p->AsHole() : nullptr) {
      t = chained;
      after = h;
      continue;
    }
    // If this is a cross cell, only its latest next link is dropped and an earlier pass survives.
    if (p) p->SetNext(nullptr);
    h->SetHead(nullptr);
    return p;
  }
}

}  // namespace fill
