// The rules engine of the pipe board: which pipes join, which sources' water reaches each pipe,
// and whether the board is solved.
//
// The checker keeps a graph of the board's cells (grid neighbours) and a graph of its pipes
// (two neighbouring pipes join when each opens toward the other). RebuildGraph works out the
// water after every change of fronts; CheckLevel sorts the board into one outcome and reports
// it to the caller's action and to the callback (the board).
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "games/pipe/plumber/model/grid_graph.h"
#include "games/pipe/plumber/model/pipe_tile.h"

namespace Plumber {

enum class CheckResult : int { UnKnown = 0, Success = 1, NoConnectedAll = 2, HasNoColorPipes = 3, ColorError = 4 };

std::string_view CheckResultName(CheckResult result);

class LevelCheckCallback {
 public:
  virtual ~LevelCheckCallback() = default;
  virtual void OnLevelDataError(const std::string& msg) = 0;
  virtual void OnLevelCompleted() = 0;
  virtual void OnLevelCheckFailure(CheckResult e, const std::string& msg, const std::vector<PipeTile*>& failurePipes) = 0;
  virtual void OnConnectedNewPipe() = 0;
};

class LevelChecker {
 public:
  using Action = std::function<void(CheckResult, const std::string&, const std::vector<PipeTile*>&)>;
  // Turns a text key into the text shown; the board passes the language tables' lookup.
  using TextLookup = std::function<std::string(const std::string&)>;

  // `useVertices`: the cells that hold pipes; they become the first vertices of the cell graph.
  LevelChecker(LevelCheckCallback* callBack, int maxRow, int maxCell, const std::vector<int>& useVertices);

  void SetPipes(std::vector<PipeTile*> pipes);
  void SetTextLookup(TextLookup lookup) { textLookup_ = std::move(lookup); }

  // Works out the joins and the water. False when the direction records were inconsistent
  // (logged); the water is then left as the previous rebuild had it.
  bool RebuildGraph();
  void CheckLevel(const Action& action = nullptr);

  std::vector<PipeTile*> FindUnconnectedPipes() const;
  std::vector<PipeTile*> FindOpenPipes();
  std::vector<PipeTile*> FindWrongColorDestinations() const;

  int MaxRow() const { return maxRow_; }
  int MaxCell() const { return maxCell_; }
  const CellGraph& CellGraphOf() const { return mGraph; }
  const UndirectedGraph<PipeTile*>& PipeGraph() const { return mOperatGraph; }
  const std::vector<std::pair<int, int>>& Connected() const { return connected; }

  static constexpr const char* kAllPipesKey = "str_Connectallth";
  static constexpr const char* kOpenPipesKey = "str_Connectalltheblows";
  static constexpr const char* kColorKey = "str_Thecolorofwa";

 private:
  void ReportFailure(const Action& action, CheckResult result, const std::string& text,
                     const std::vector<PipeTile*>& list);
  std::string Text(const std::string& key) const { return textLookup_ ? textLookup_(key) : key; }

  CellGraph mGraph;
  UndirectedGraph<PipeTile*> mOperatGraph;
  int maxRow_;
  int maxCell_;
  std::vector<PipeTile*> pipes;
  std::vector<PipeTile*> sources;
  std::vector<PipeTile*> destinations;
  std::vector<VertexDirections> positions;
  std::vector<std::pair<int, int>> connected;
  LevelCheckCallback* callBack;
  TextLookup textLookup_;
};

}  // namespace Plumber
