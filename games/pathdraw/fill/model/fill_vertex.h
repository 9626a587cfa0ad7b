// The cells of a fill board and the rules of one step of the path.
//
// The player draws one path from the start cell that covers every cell: a normal cell once, a
// blocked cell never, a cross cell twice (once per pass, linked to every neighbour in the end),
// and a hole pair in one jump: stepping into an entry hole continues out of its partner hole in
// the same direction. The cells themselves hold the path as links (previous and next cell; a
// cross cell one pair of links per pass), so the player's moves, the hints and the solver all
// step and undo through the same few operations.
//
// Cells are owned by their board (FillGraph) and refer to one another by plain pointers that
// live as long as the board. Within one board a cell is identified by its grid position; the
// equality and hash below say so for cells that come from two boards.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace fill {

// A grid position: the row counts downwards, the column to the right.
struct CellPos {
  int row = 0;
  int column = 0;
  friend bool operator==(CellPos, CellPos) = default;
};

enum class FillKind { Normal, Blocked, Cross, Hole };

class FillHoleVertex;
class FillCrossVertex;

class FillVertex {
 public:
  FillVertex(int row, int column) : position{row, column} {}
  virtual ~FillVertex() = default;
  FillVertex(const FillVertex&) = delete;
  FillVertex& operator=(const FillVertex&) = delete;

  CellPos position;
  bool isStart = false;
  // The grid neighbours up, right, down, left (those inside the grid, blocked ones included);
  // a blocked cell has none.
  std::vector<FillVertex*> Edges;
  // The neighbours already tried from this cell in the current branch of a search.
  std::vector<FillVertex*> searchVisitedVertex;
  // Scratch mark of the solver's region test.
  bool regionVisited = false;

  virtual FillKind Kind() const { return FillKind::Normal; }
  bool IsBlocked() const { return Kind() == FillKind::Blocked; }
  bool IsCross() const { return Kind() == FillKind::Cross; }
  bool IsHole() const { return Kind() == FillKind::Hole; }
  FillHoleVertex* AsHole();
  const FillHoleVertex* AsHole() const;
  FillCrossVertex* AsCross();
  const FillCrossVertex* AsCross() const;

  virtual FillVertex* GetNext() const { return _next; }
  // The neighbours the path may step into from here, in Edges order; the tried ones left out
  // unless `ignoreSearchVisit`.
  virtual std::vector<FillVertex*> GetCandidates(bool ignoreSearchVisit) const;
  virtual FillVertex* GetHead() const { return _head; }
  virtual void SetHead(FillVertex* value) { _head = value; }
  virtual void ResetState();
  virtual void SetNext(FillVertex* value) { _next = value; }
  // Whether the path, ending at `vertex`, may step into this cell.
  virtual bool CanEnterFrom(const FillVertex* vertex) const;
  virtual bool IsFilled() const { return isStart || _head != nullptr || _next != nullptr; }
  // Undoes the latest link into this cell; the cell before it, or none.
  virtual FillVertex* StepBack();
  // Steps the path from this cell into `other`; the cell at which the path now ends (beyond a
  // hole pair: its exit cell), or none when `other` refuses the step (nothing is changed then).
  virtual FillVertex* LinkTo(FillVertex* other);

  // The first neighbour at `pos`, or none.
  FillVertex* FindEdgeAt(CellPos pos) const;
  bool HasEdge(const FillVertex* vertex) const;
  // "row,column", the name of the cell's view.
  std::string ToString() const;
  // "row_column", the text the hash is taken from.
  std::string HashKey() const;

  // Two cells are the same cell when their positions are equal.
  bool Equals(const FillVertex& other) const { return position == other.position; }

 protected:
  // The tried list of the pass the path is in at this cell.
  virtual std::vector<FillVertex*>& TriedList() { return searchVisitedVertex; }
  virtual const std::vector<FillVertex*>& TriedList() const { return searchVisitedVertex; }

  FillVertex* _head = nullptr;
  FillVertex* _next = nullptr;

  friend class FillHoleVertex;
};

// A blocked ("unfill") cell: never entered, always counts as covered.
class FillBlockedVertex final : public FillVertex {
 public:
  using FillVertex::FillVertex;
  FillKind Kind() const override { return FillKind::Blocked; }
  FillVertex* GetNext() const override { return nullptr; }
  std::vector<FillVertex*> GetCandidates(bool) const override { return {}; }
  FillVertex* GetHead() const override { return nullptr; }
  void SetHead(FillVertex*) override {}
  void SetNext(FillVertex*) override {}
  void ResetState() override;
  bool CanEnterFrom(const FillVertex*) const override { return false; }
  bool IsFilled() const override { return true; }
  FillVertex* StepBack() override { return nullptr; }
  FillVertex* LinkTo(FillVertex*) override { return nullptr; }
};

// A cross cell: passed twice. The first pass links through _head/_next, the second through
// _head1/_next1; undoing always removes the later link first. It is full when it is linked to
// every neighbour, so a cross cell next to a blocked cell can never be full.
class FillCrossVertex final : public FillVertex {
 public:
  using FillVertex::FillVertex;
  FillKind Kind() const override { return FillKind::Cross; }

  // Every cell currently linked to this one, as previous or next cell, in either pass.
  std::vector<FillVertex*> connectedVertex;
  // The tried list of the second pass.
  std::vector<FillVertex*> searchVisitedVertex1;

  FillVertex* GetHead() const override { return _head1 ? _head1 : _head; }
  FillVertex* GetNext() const override { return (_next1 || _head1) ? _next1 : _next; }
  void SetHead(FillVertex* value) override;
  void SetNext(FillVertex* value) override;
  bool IsFilled() const override { return connectedVertex.size() == Edges.size(); }
  bool CanEnterFrom(const FillVertex* vertex) const override;
  std::vector<FillVertex*> GetCandidates(bool ignoreSearchVisit) const override;
  void ResetState() override;
  FillVertex* StepBack() override;

  bool HasAnyLink() const { return GetHead() != nullptr || GetNext() != nullptr; }
  // Takes the previous cell of the latest pass and unlinks it.
  FillVertex* PopHead();
  // Whether the second pass has begun.
  bool InSecondPass() const { return _head1 != nullptr || _next1 != nullptr; }

 protected:
  std::vector<FillVertex*>& TriedList() override { return InSecondPass() ? searchVisitedVertex1 : searchVisitedVertex; }
  const std::vector<FillVertex*>& TriedList() const override {
    return InSecondPass() ? searchVisitedVertex1 : searchVisitedVertex;
  }

 private:
  void SetLink(FillVertex*& first, FillVertex*& second, FillVertex* value);
  FillVertex* _head1 = nullptr;
  FillVertex* _next1 = nullptr;
};

// A hole: one of a pair. Entering it from a neighbour continues out of the partner hole in the
// same direction, onto the exit cell; when the exit is a hole again, that pair is passed in the
// same step, and so on to the first cell that is not a hole.
class FillHoleVertex final : public FillVertex {
 public:
  using FillVertex::FillVertex;
  FillKind Kind() const override { return FillKind::Hole; }

  FillHoleVertex* targetHole = nullptr;

  bool CanEnterFrom(const FillVertex* vertex) const override;
  std::vector<FillVertex*> GetCandidates(bool ignoreSearchVisit) const override;

  // The partner's neighbour in the direction from `vertex` to this hole, or none.
  FillVertex* GetExit(const FillVertex* vertex) const;
  // Links `vertex`, this hole, its partner (and any chained pairs) and the exit cell in one
  // step; the exit cell, or none when the step is refused (nothing is linked then).
  FillVertex* EnterFrom(FillVertex* vertex);
  // Called on the exit hole before `vertex`: unlinks `vertex`, the pair and any chained pairs
  // before it; the cell before the first entry hole.
  FillVertex* LeaveBack(FillVertex* vertex);

 private:
  // The holes passed when the path enters this hole from `vertex` (entry holes, in order) and
  // the exit cell; the exit is none when the jump is refused: a missing partner or exit, a
  // covered hole, or a chain that comes back to a pair it already passed (it would never end).
  FillVertex* TraceJump(const FillVertex* vertex, std::vector<FillHoleVertex*>* entries) const;
};

struct FillVertexHash {
  std::size_t operator()(const FillVertex* v) const;
};
struct FillVertexEqual {
  bool operator()(const FillVertex* a, const FillVertex* b) const { return a->Equals(*b); }
};

}  // namespace fill
