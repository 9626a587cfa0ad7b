// NumberLinkGame: the board with the rules of the puzzle. It builds a level's numbered cells,
// keeps for every cell how many lines it still needs (the number the player sees), judges the
// board after every added or removed line, and gives hints from the level's stored solution.
//
// A level is won when every cell's remaining count is 0, no two links cross and all numbered
// cells form one network. Every judgement is reported through `gameMesssageEvent`; the win
// through `successEvent`, once per start of the level.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "games/linelink/numberlink/model/board.h"
#include "games/kit/model/random.h"

namespace NumberLink {

enum class GameState { Started = 0, Animing = 1, Ended = 2 };
enum class LinkError { None = 0, LineCrossed = 1, NumberNotAllLinked = 2, LineLimitExceeded = 3 };

// The sounds the board asks for (the app's audio ids).
constexpr int kSoundLineAdded = 28;    // audio_sokoban_qiu
constexpr int kSoundNumberTouched = 27;  // audio_shikaku_link1

class NumberLinkGame : public BaseGameLevel {
 public:
  explicit NumberLinkGame(int size = 5) : BaseGameLevel(size) {}

  std::optional<NumberLinkLevel> levelData;
  GameState gameState = GameState::Started;
  int hintLimit = 2;

  std::function<void()> successEvent;
  std::function<void(LinkError)> gameMesssageEvent;
  std::function<void(int)> playSound;
  // Picks the cells of hints.
  // Seeded with 1 until the caller seeds it: the same board gives the same choices.
  kit::Random random{1};

  // One frame of the primary pointer; the board takes input only while the level runs.
  void Update(const PointerFrame& frame) {
    if (gameState == GameState::Started) HandleTouch(frame);
  }
  void SetLevelData(std::optional<NumberLinkLevel> level);
  void ResetLevel();
  // One hint. Returns whether it changed a line. When no cell still needs lines but the board
  // is not the solution (two networks, or crossings), the first difference from the solution,
  // cells in column order, is mended instead.
  bool ShowHint();
  // Whether a hint would change anything: the level runs and the drawn lines differ from the
  // solution. The controller keeps the shell's hint button off otherwise, so that no hint is
  // paid for that does nothing.
  bool CanShowHint() const;
  void SaveHint();
  void RestoreHint();
  int GetPointItemValue(const Point& p) const { return Inside(p) ? GetItemValue(p) : 0; }
  void CheckLevel();
  bool CheckLineLimit();
  void SendGameMessage(LinkError error);

  const std::vector<Point>& NoZeroPoints() const { return noZeroPointList; }
  const std::map<Point, NumberValue>& Solution() const { return numberValueHintDict; }
  const std::map<PairKey, int>& SavedHints() const { return hintPointLineDict; }

 protected:
  void OnLineAdded(const Point& p, Side side) override;
  void OnLineRemoved(const Point& p, Side side) override;
  bool CanRemoveLine(const Line& line) const override { return line.colour != LineColour::Hint; }
  void OnNumberTouched() override;

 private:
  void AfterCountChange(const Point& p);
  bool HasNegativeValue() const;
  bool RevealHintSegment(const Point& p, Side side);
  int DrawnCount(const Point& p, Side side) const;

  std::map<Point, NumberValue> numberValueHintDict;
  std::vector<Point> noZeroPointList;
  std::map<PairKey, int> hintPointLineDict;
};

}  // namespace NumberLink
