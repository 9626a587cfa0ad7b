// The fill game's completion on the game clock: the board goes at 0.2 s, the path's pieces turn
// into animation pieces one per 0.01 s in the order they were laid, 1 s later the laid path goes
// and the forward camera draws the animation over the shell while the next-level animation
// plays, and LevelComplete comes 1 s after that. Then the lucky wheel's event and the next
// level's reset, and the pictures of the line styles.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "app/base/ui_event_center.h"
#include "engine/core/game_time.h"
#include "engine/core/object.h"
#include "engine/render/sprites.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/world/camera.h"
#include "engine/world/renderers.h"
#include "games/pathdraw/fill/fill_game_controller.h"
#include "games/pathdraw/fill/fill_line_anima.h"
#include "games/pathdraw/fill/fill_line_art.h"
#include "tests/games/pathdraw/fill/game/fill_game_fixture.h"

namespace {

class FillCompletion : public fill_test::FillGameFixture {
 protected:
  // Draws the whole stored answer: the board is full after it.
  void DrawAnswer() { FillGameFixture::DrawAnswer(C()->Play()->Board().answer.size()); }
  engine::Object* Cont() { return C()->lineAnimaCont.Get(); }
  std::size_t AnimaPieces() { return Cont()->Children(false).size(); }
  engine::Canvas* AnimaCanvas() { return C()->lineAnimaParent.Get()->GetComponent<engine::Canvas>(); }
  float CanvasDepth() { return AnimaCanvas()->worldCamera()->Depth(); }
};

// When each step happened, in seconds after the board was found full.
struct Seen {
  double boardHidden = -1, lastPiece = -1, pathHidden = -1, forward = -1, complete = -1;
};

TEST_P(FillCompletion, TheSequenceRunsInOrderOnTheGameClock) {
  Open(1, 3);
  const int style = C()->LineBodyIndex();
  DrawAnswer();
  ASSERT_TRUE(C()->IsCompleted());
  const float full = engine::Time::time();
  const std::vector<engine::Object*> laid = C()->NewLineFollowParent()->Children(false);
  const std::size_t n = laid.size();
  ASSERT_EQ(n, C()->Play()->Board().answer.size());  // one piece per cell of the one line
  const double pieces = 0.01 * static_cast<double>(n);
  EXPECT_NEAR(C()->WinDelay(), 0.2 + pieces + 2.0, 1e-4);
  const int before = completions;

  Seen seen;
  const double frame = 0.05;
  for (int k = 0; k < 120 && completions == before; ++k) {
    runtime.Step();
    const double t = engine::Time::time() - full;
    if (seen.boardHidden < 0 && !C()->BlockParent()->IsActiveSelf()) {
      seen.boardHidden = t;
      EXPECT_FALSE(C()->CrossLineParent()->IsActiveSelf());
    }
    // The animation pieces come one per 0.01 s from 0.2 s on, while the laid path still shows.
    if (seen.boardHidden >= 0 && seen.lastPiece < 0) {
      const double due = std::floor((t - 0.2 + 1e-6) / 0.01) + 1;
      EXPECT_EQ(AnimaPieces(), static_cast<std::size_t>(std::min<double>(due, static_cast<double>(n)))) << "at " << t;
      EXPECT_TRUE(C()->NewLineFollowParent()->IsActiveSelf());
      if (AnimaPieces() == n) seen.lastPiece = t;
    }
    if (seen.pathHidden < 0 && !C()->NewLineFollowParent()->IsActiveSelf()) seen.pathHidden = t;
    if (seen.forward < 0 && CanvasDepth() == FillLineAnimaTemplates::kForwardDepth) seen.forward = t;
    if (completions > before) seen.complete = t;
  }
  EXPECT_NEAR(seen.boardHidden, 0.2, frame / 2);
  EXPECT_NEAR(seen.lastPiece, 0.2 + 0.01 * static_cast<double>(n - 1), frame);
  EXPECT_NEAR(seen.pathHidden, 0.2 + pieces + 1.0, frame);
  EXPECT_EQ(seen.forward, seen.pathHidden);
  EXPECT_NEAR(seen.complete, 0.2 + pieces + 2.0, frame);
  EXPECT_EQ(completions, before + 1);

  // The animation pieces sit over the laid pieces in their order, with the last frame of the
  // animation set of the style the level was drawn in; the container has flown up and shrunk.
  const std::vector<engine::Object*> anima = Cont()->Children(false);
  ASSERT_EQ(anima.size(), n);
  for (std::size_t k = 0; k < n; ++k) {
    fill::PieceKind kind = fill::PieceKind::Angle;
    for (fill::PieceKind k2 : {fill::PieceKind::One, fill::PieceKind::Start, fill::PieceKind::Middle, fill::PieceKind::End})
      if (laid[k]->GetComponent<LineAnima>()->name == fill::PieceName(k2)) kind = k2;
    EXPECT_EQ(anima[k]->GetComponent<engine::UIImage>()->sprite,
              FillLineArt::AnimaSprite(style, kind, FillLineArt::kAnimaFrames - 1))
        << k;
  }
  EXPECT_NEAR(Cont()->transform().localScale().x, LineNextLevelAnimaController::kEndScale, 1e-3);
  EXPECT_NEAR(Cont()->transform().localPosition().y, LineNextLevelAnimaController::kEndY, 1e-2);
  EXPECT_NE(engine::Object::Find("ForwardUICamera"), nullptr);
}

TEST_P(FillCompletion, AnAnimationPiecePopsThroughItsFrames) {
  Open(1, 3);
  DrawAnswer();
  StepSeconds(0.2);
  while (AnimaPieces() == 0) runtime.Step();
  engine::Object* first = Cont()->Children(false).front();
  auto* image = first->GetComponent<engine::UIImage>();
  const std::vector<std::string>& frames = first->GetComponent<LineAnimaPiece>()->Frames();
  ASSERT_EQ(frames.size(), static_cast<std::size_t>(FillLineArt::kAnimaFrames));
  EXPECT_EQ(image->sprite, frames[0]);
  EXPECT_LT(first->transform().localScale().x, 0.8f);
  std::set<std::string> shown{image->sprite};
  for (int k = 0; k < 10; ++k) {
    runtime.Step();
    shown.insert(image->sprite);
  }
  EXPECT_EQ(shown, std::set<std::string>(frames.begin(), frames.end()));
  EXPECT_EQ(image->sprite, frames.back());
  EXPECT_NEAR(first->transform().localScale().x, 1.0f, 1e-3);
}

TEST_P(FillCompletion, TheWheelHidesTheAnimationAndTheNextLevelStartsClean) {
  Open(1, 3);
  DrawAnswer();
  StepSeconds(C()->WinDelay() + 0.1);
  Shot("FILL_completion_over_settlement_" + Size());
  StepSeconds(1.5);  // the settlement's views have all started
  Shot("FILL_completion_settled_" + Size());
  UIEventCenter::Instance().SendEvent(UIEventType::UI_Disable_LineAnima);
  EXPECT_FALSE(C()->lineAnimaParent.Get()->IsActiveSelf());
  // The next level: the animation canvas is back under the main camera, empty and in place.
  Open(1, 4);
  EXPECT_TRUE(C()->lineAnimaParent.Get()->IsActiveSelf());
  EXPECT_EQ(AnimaPieces(), 0u);
  EXPECT_EQ(engine::Object::Find("ForwardUICamera"), nullptr);
  EXPECT_EQ(CanvasDepth(), engine::WorldCamera::Main()->depth);
  EXPECT_EQ(Cont()->transform().localScale().x, 1.0f);
  EXPECT_EQ(Cont()->transform().localPosition().y, 0.0f);
  EXPECT_TRUE(C()->BlockParent()->IsActiveSelf());
  // Its path is laid in the style chosen at the last completion.
  const int style = C()->LineBodyIndex();
  std::vector<engine::Object*> laid = C()->NewLineFollowParent()->Children(false);
  ASSERT_EQ(laid.size(), 1u);
  EXPECT_EQ(laid[0]->GetComponent<engine::WorldSprite>()->sprite, FillLineArt::PieceSprite(style, fill::PieceKind::One));
}

// Pictures of the sequence at its steps (COGMERE_SHOTS): the animation pieces over the path,
// the path flying off over the shell.
TEST_P(FillCompletion, ShotsOfTheSequence) {
  Open(3, 14);
  CloseGuidePages();
  DrawAnswer();
  ASSERT_TRUE(C()->IsCompleted());
  runtime.Step();
  Shot("FILL_completion_full_" + Size());
  StepSeconds(0.3);
  Shot("FILL_completion_pieces_" + Size());
  for (int k = 0; k < 60 && C()->NewLineFollowParent()->IsActiveSelf(); ++k) runtime.Step();
  StepSeconds(0.4);
  Shot("FILL_completion_flying_" + Size());
  EXPECT_TRUE(Cont()->GetComponent<LineNextLevelAnimaController>()->IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(Phone, FillCompletion, game_kit_test::kPhoneSizes, game_kit_test::SizeName);

TEST(FillLineArtTest, EveryStyleHasItsPiecesAndAnimationSet) {
  FillLineArt::Register();
  const fill::PieceKind kinds[] = {fill::PieceKind::One, fill::PieceKind::Start, fill::PieceKind::Middle,
                                   fill::PieceKind::Angle, fill::PieceKind::End};
  for (int style = 0; style < FillLineArt::kStyleCount; ++style) {
    const LineAnimaBodyImage set = LineAnimaBodyImage::OfStyle(style);
    for (fill::PieceKind kind : kinds) {
      EXPECT_TRUE(engine::SpriteRegistry::Instance().Has(FillLineArt::PieceSprite(style, kind)));
      const auto& frames = set.Source(fill::PieceName(kind));
      ASSERT_EQ(frames.size(), static_cast<std::size_t>(FillLineArt::kAnimaFrames));
      for (int f = 0; f < FillLineArt::kAnimaFrames; ++f) {
        EXPECT_EQ(frames[static_cast<std::size_t>(f)], FillLineArt::AnimaSprite(style, kind, f));
        EXPECT_TRUE(engine::SpriteRegistry::Instance().Has(frames[static_cast<std::size_t>(f)]));
      }
    }
    // A name that is no piece's takes the corner's frames.
    EXPECT_EQ(set.Source("Other"), set.Angle);
  }
  std::set<int> drawn;
  for (int k = 0; k < 200; ++k) drawn.insert(FillGameController::RandomLineBody());
  EXPECT_EQ(drawn, (std::set<int>{0, 1, 2}));
}

}  // namespace
