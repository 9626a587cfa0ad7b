// The pictures a reviewer looks at, at both phone sizes: a level at its start, the water half
// way, and a won level where colours mix. Written only when COGMERE_SHOTS names a folder; the
// checks run either way.
#include "play_fixture.h"

namespace plumber_play {
namespace {

class Shots540 : public PlumberPlayTest {
 protected:
  Shots540() : PlumberPlayTest({540, 960}) {}
};
class Shots1080 : public PlumberPlayTest {
 protected:
  Shots1080() : PlumberPlayTest({1080, 1920}) {}
};

template <class Fixture>
void Play(Fixture& t) {
  // A mixed level of the second section: start, half of the taps, the win.
  t.StartAt(2, 12);
  t.Shot("plumber_start");
  const auto taps = SolveByTaps(t.Model().CurrentLevel());
  ASSERT_TRUE(taps);
  for (size_t i = 0; i < taps->size() / 2; ++i) t.TapCell((*taps)[i]);
  t.Seconds(0.6);
  t.Shot("plumber_halfway");
  for (size_t i = taps->size() / 2; i < taps->size(); ++i) t.TapCell((*taps)[i]);
  t.Seconds(0.6);
  EXPECT_TRUE(t.Model().IsCompleted());
  t.Shot("plumber_mixed_win");
  t.StartAt(1, 0);
  t.Seconds(0.2);
  t.Shot("plumber_guide");
}

TEST_F(Shots540, StartHalfwayAndWin) {
  Play(*this);
}
TEST_F(Shots1080, StartHalfwayAndWin) { Play(*this); }

}  // namespace
}  // namespace plumber_play
