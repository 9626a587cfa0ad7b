// The number-link game on the games' test kit: the road of a level through the shell and
// autoplay of every shipped level through the input path, at both phone sizes.
#include "games/linelink/numberlink/model/generator.h"
#include "games/linelink/numberlink/numberlink_board_view.h"
#include "games/linelink/numberlink/numberlink_game_board.h"
#include "games/linelink/numberlink/numberlink_game_controller.h"
#include "games/linelink/numberlink/numberlink_level_loader.h"
#include "tests/support/games/game_road.h"

#include <map>

namespace {

using NumberLink::Point;
using NumberLink::Side;

struct NumberLinkAdapter : game_kit_test::GameAdapter {
  GameType Type() const override { return GameType::NUMBERLINK; }
  NumberLinkGameController* Game() const { return NumberLinkGameController::Instance(); }
  NumberLink::NumberLinkGame& Board() const { return Game()->numberLinkGame->game; }
  engine::Vector2 At(const Point& p) const { return Game()->numberLinkGame->view->CellScreenPoint(p); }

  bool Ready() override { return Game() != nullptr && Board().levelData.has_value(); }
  bool Won() override { return Board().gameState == NumberLink::GameState::Ended; }
  double WinSeconds() const override { return 0.6; }

  // The stored solution's links, each drawn as often as it has lines.
  std::vector<std::pair<Point, Point>> Drags() const {
    const NumberLink::NumberLinkLevel& level = *Board().levelData;
    std::vector<std::pair<Point, Point>> drags;
    for (const auto& v : level.hints) {
      const Point p = NumberLink::IndexToPoint(v.index, level.size);
      for (Side side : {Side::Right, Side::Bottom}) {
        auto partner = NumberLink::FindPartnerInLevel(level, p, side);
        for (int i = 0; i < v.GetValue(side) && partner; ++i) drags.emplace_back(p, *partner);
      }
    }
    return drags;
  }
  void Drag(engine::InputDriver& driver, const Point& from, const Point& to, float part = 1) const {
    const engine::Vector2 a = At(from), b = At(to);
    driver.Down(a);
    for (int i = 1; i <= 3; ++i) driver.MoveTo(a + (b - a) * (part * static_cast<float>(i) / 3.0f));
    if (part >= 1) driver.Up();
  }
  void PlayToWin(engine::InputDriver& driver) override {
    // A guide level's tutorial locks the board to its own steps: the shell's skip ends it. The
    // lines it placed stay: a link with more lines than the solution's loses them by taps on a
    // cell it crosses, and the solution's missing lines are drawn.
    if (Game()->isGuideLevel) UIEventCenter::Instance().SendEvent(UIEventType::UI_Skip_NewbieGuide);
    std::map<std::pair<Point, Point>, int> needed;
    for (const auto& drag : Drags()) ++needed[drag];
    for (const auto& [link, count] : needed) {
      const auto& [from, to] = link;
      const Point crossed(from.x + (to.x > from.x) - (to.x < from.x), from.y + (to.y > from.y) - (to.y < from.y));
      for (int extra = Board().LineCount(from, to) - count; extra > 0; --extra) driver.TapAt(At(crossed));
      for (int missing = count - Board().LineCount(from, to); missing > 0; --missing) Drag(driver, from, to);
    }
  }
  void PlayHalfMove(engine::InputDriver& driver) override {
    const auto drags = Drags();
    if (!drags.empty()) Drag(driver, drags.front().first, drags.front().second, 0.5f);
  }
};

class NumberLinkKitRoad : public game_kit_test::GameRoad {
 protected:
  void SetUp() override {
    NumberLinkLevelLoader::ResetShared();
    NumberLinkLevelLoader::ResetGuideLevels();
    GameRoad::SetUp();
  }
  void TearDown() override {
    GameRoad::TearDown();
    NumberLinkLevelLoader::ResetShared();
    NumberLinkLevelLoader::ResetGuideLevels();
  }
};

TEST_P(NumberLinkKitRoad, ALevelFromTheSectionListToTheNextLevel) {
  NumberLinkAdapter game;
  RunRoad(game);
}

TEST_P(NumberLinkKitRoad, EveryShippedLevelIsWonThroughTheInputPath) {
  NumberLinkAdapter game;
  RunAutoplay(game);
}

INSTANTIATE_TEST_SUITE_P(Sizes, NumberLinkKitRoad, game_kit_test::kPhoneSizes, game_kit_test::SizeName);

}  // namespace
