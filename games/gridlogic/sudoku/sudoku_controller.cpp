/*
 * Puts the play of one board on the screen and passes taps, number buttons and shell events to it.
 * The input handlers call play first and then redraw the cells from its state. AfterInput serves
 * both entered digits and hints, and starts the sweeps and the win animation. Taps, digits and
 * hints are ignored until BuildBoard has run, and the guide hand is pointed at play.GuideTarget()
 * again when a tap or a digit moves the guide on.
 */
#include "games/gridlogic/sudoku/sudoku_controller.h"

#include <memory>

#include "app/audio/audio_manager.h"
#include "app/views/context_manager.h"
#include "data/content/level_manager.h"
#include "engine/core/game_time.h"
#include "engine/core/object.h"
#include "engine/core/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/text.h"
#include "engine/world/camera.h"
#include "frontend/shell/guide_hand.h"
#include "games/gridlogic/sudoku/sudoku_level_store.h"
#include "games/gridlogic/sudoku/sudoku_tip_view.h"
#include "games/kit/model/random.h"

using Sudoku::SudokuCell;

namespace {

engine::Handle<SudokuController>& Live() {
  static engine::Handle<SudokuController> live;
  return live;
}

// The gap between cells, wider between boxes.
float Offset(int i) { return static_cast<float>(i) * SudokuController::kCellSize + static_cast<float>(i / 3) * 6; }

}  // namespace

SudokuController* SudokuController::Instance() { return Live().Get(); }

void SudokuController::OnWake() {
  BaseGameController::OnWake();
  Live() = HandleAs<SudokuController>();
}

void SudokuController::OnDestroy() {
  // Another controller may have woken before this one is destroyed; its entry in Live() must then
  // stay.
  if (Live().RawTarget() == this) Live() = {};
  BaseGameController::OnDestroy();
}

void SudokuController::OnStart() {
  BuildBoard();
  if (LevelManager::IsGuideLevel()) {
    play.StartGuide();
    StartRoutine(GuideStartRoutine());
  }
}

void SudokuController::reloadData() {
  // BuildBoard resets the board but not the completed flag, so without this call a level loaded
  // after a win would refuse every entry.
  play.ReloadData(SudokuLevelStore::GetLevel());
  if (guideHand) guideHand->StopGuideAnim();
  StopAllRoutines();
  BuildBoard();
}

void SudokuController::BuildBoard() {
  play.BuildBoard(SudokuLevelStore::GetLevel());
  for (engine::Object* o : cellCache) {
    if (o) engine::Object::Destroy(o);
  }
  cellCache.fill(nullptr);
  textCache.fill(nullptr);
  imageCache.fill(nullptr);
  // Offset(9) counts a gap of 6 after each of the three boxes, 18 in all, but nothing follows the
  // last box. Taking 6 off leaves nine cells and two gaps, the true width, so the positions below
  // are centred around zero.
  const float side = Offset(9) - 6;
  for (int r = 0; r < Sudoku::kSize; ++r) {
    for (int c = 0; c < Sudoku::kSize; ++c) {
      const SudokuCell cell{r, c};
      engine::Object* o = engine::Instantiate(engine::Templates::Load(kCellTemplate), group);
      // A cell that can't be made leaves null in all three caches, which Refresh and
      // CellScreenPoint check for.
      if (o == nullptr) continue;
      o->SetName("cell" + std::to_string(cell.Index()));
      o->rectTransform()->SetAnchoredPosition(
          {-side / 2 + Offset(c) + kCellSize / 2, side / 2 - Offset(r) - kCellSize / 2});
      auto* image = o->GetComponent<engine::UIImage>();
      auto* text = o->FindChild("Text")->GetComponent<engine::UIText>();
      image->color = cellNormal;
      const int code = play.Code(cell);
      text->text = code <= 9 ? std::to_string(code) : "";
      text->color = txtNormal;
      if (auto* button = o->GetComponent<engine::Button>()) {
        // The click holds a handle instead of a bare pointer, and does nothing once Get() returns
        // null.
        button->onClick.Add([h = HandleAs<SudokuController>(), cell] {
          if (SudokuController* s = h.Get()) s->SelectCell(cell);
        });
      }
      const auto i = static_cast<std::size_t>(cell.Index());
      cellCache[i] = o;
      textCache[i] = text;
      imageCache[i] = image;
    }
  }
  built_ = true;
}

engine::Color SudokuController::ColourOf(SudokuCell c) const {
  switch (play.TintOf(c)) {
    case Sudoku::SudokuTint::Hint: return cellHint;
    case Sudoku::SudokuTint::Select: return cellSelect;
    case Sudoku::SudokuTint::Region: return cellRegion;
    case Sudoku::SudokuTint::Normal: break;
  }
  return cellNormal;
}

// All the cells are redrawn, because one entry can change the Wrong ink of others and a selection
// recolours a row, a column and a box.
void SudokuController::Refresh() {
  for (int i = 0; i < Sudoku::kCells; ++i) {
    const SudokuCell c = SudokuCell::OfIndex(i);
    const auto k = static_cast<std::size_t>(i);
    if (!imageCache[k]) continue;
    imageCache[k]->color = ColourOf(c);
    const int shown = play.Shown(c);
    textCache[k]->text = shown == 0 ? "" : std::to_string(shown);
    switch (play.InkOf(c)) {
      case Sudoku::SudokuInk::Wrong: textCache[k]->color = txtWrong; break;
      case Sudoku::SudokuInk::Input: textCache[k]->color = txtInput; break;
      case Sudoku::SudokuInk::Normal: textCache[k]->color = txtNormal; break;
    }
  }
}

void SudokuController::SelectCell(SudokuCell pos) {
  if (!built_) return;
  // Read before the call, as play moves the guide on by itself. An ignored tap leaves the step as
  // it was, and the hand goes on with its animation.
  const int step = play.GuideStep();
  play.SelectCell(pos, engine::Time::realTimeSinceStart());
  Refresh();
  if (play.IsGuide() && play.GuideStep() != step) ShowGuide();
}

void SudokuController::onNumberClick(const std::string& numberStr) {
  if (!built_) return;
  int n = 0;
  try {
    n = std::stoi(numberStr);
  } catch (const std::exception&) {
    return;
  }
  const int step = play.GuideStep();
  const Sudoku::SudokuInput input = play.InputNumber(n, false);
  AfterInput(input);
  if (play.IsGuide() && play.GuideStep() != step) ShowGuide();
}

void SudokuController::AfterInput(const Sudoku::SudokuInput& input) {
  if (!input.applied) return;
  if (input.sound) AudioManager::PlayOneShot(AudioId::sudoku_number);
  // Done before the sweeps start, so that the redraw doesn't wipe their first flash colours.
  Refresh();
  if (input.correct && play.selectedPos()) {
    const SudokuCell pos = *play.selectedPos();
    if (input.rowDone) StartRoutine(SweepRoutine(Sudoku::SudokuPlay::RowSweep(pos)));
    if (input.columnDone) StartRoutine(SweepRoutine(Sudoku::SudokuPlay::ColumnSweep(pos)));
    if (input.boxDone) StartRoutine(SweepRoutine(Sudoku::SudokuPlay::BoxSweep(pos)));
  }
  if (input.completed) {
    ReportWin(kWinSeconds);
    StartRoutine(WinRoutine());
  }
}

// The steps are taken by value because the callers pass temporaries: the coroutine then owns them
// across its waits, where a reference would dangle. A flash lasts about 0.04 seconds and the next
// step starts after 0.02, so neighbouring steps overlap.
engine::Routine SudokuController::SweepRoutine(std::vector<std::vector<SudokuCell>> steps) {
  for (const auto& step : steps) {
    for (const SudokuCell c : step) StartRoutine(CellFlashRoutine(c));
    co_await engine::WaitSeconds(0.02f);
  }
}

engine::Routine SudokuController::CellFlashRoutine(SudokuCell cell) {
  engine::UIImage* image = Background(cell);
  if (image == nullptr) co_return;
  // A rebuild of the board can destroy the image during a wait, so it is fetched again through the
  // handle after each one.
  engine::Handle<engine::UIImage> h = image->HandleAs<engine::UIImage>();
  image->color = animColor1;
  co_await engine::WaitSeconds(0.02f);
  if (engine::UIImage* i = h.Get()) i->color = animColor2;
  co_await engine::WaitSeconds(0.02f);
  // The colour is worked out now, not saved at the start: the selection may have moved meanwhile,
  // and row, column and box sweeps can flash the same cell together, so a saved colour could be a
  // flash colour.
  if (engine::UIImage* i = h.Get()) i->color = ColourOf(cell);
}

engine::Routine SudokuController::WinRoutine() {
  co_await engine::WaitSeconds(0.3f);
  AudioManager::PlayOneShot(AudioId::weave_win);
  // Every solved digit, bottom row first, grows to 1.5 times its size and shrinks back (the
  // size is the text's own, which the text draws at).
  std::vector<std::pair<engine::Handle<engine::UIText>, float>> digits;
  for (int r = Sudoku::kSize - 1; r >= 0; --r) {
    for (int c = 0; c < Sudoku::kSize; ++c) {
      if (Sudoku::IsSolvedCode(play.Code({r, c})) && Digit({r, c})) {
        digits.emplace_back(Digit({r, c})->HandleAs<engine::UIText>(), Digit({r, c})->fontSize);
      }
    }
  }
  // Scales from the size stored at the start, so the frames don't build on one another.
  const auto scaleAll = [&](float s) {
    for (auto& [text, size] : digits) {
      if (engine::UIText* t = text.Get()) t->fontSize = size * s;
    }
  };
  for (float t = 0; t < 0.5f; t += engine::Time::frameDelta()) {
    // Grows for 0.3 seconds and shrinks for 0.2: t = 0.15 gives 1.25, t = 0.3 gives 1.5 and t =
    // 0.4 gives 1.25 again.
    scaleAll(t < 0.3f ? 1 + 0.5f * t / 0.3f : 1.5f - 0.5f * (t - 0.3f) / 0.2f);
    co_await engine::NextFrame();
  }
  // The loop's last frame falls short of 0.5 seconds, so the exact size is restored here.
  scaleAll(1);
}

void SudokuController::OnHintEvent(UIEvent&) {
  if (!built_ || play.completed()) return;
  Sudoku::SudokuInput input;
  if (!play.Hint(kit::Random::Default(), engine::Time::realTimeSinceStart(), &input)) return;
  AfterInput(input);
}

void SudokuController::OnResetEvent(UIEvent&) {
  if (!play.Reset(SudokuLevelStore::GetLevel())) return;
  if (guideHand) guideHand->StopGuideAnim();
  BuildBoard();
}

void SudokuController::OnSkipGuideEvent(UIEvent&) {
  play.SkipGuide();
  if (guideHand) guideHand->StopGuideAnim();
}

// ---- the guide -------------------------------------------------------------------------------

engine::Vector2 SudokuController::CellScreenPoint(SudokuCell cell) const {
  engine::Object* o = cellCache[static_cast<std::size_t>(cell.Index())];
  return o ? engine::ScreenCenter(*o->rectTransform()) : engine::Vector2{};
}

engine::Vector2 SudokuController::NumberScreenPoint(int digit) const {
  if (digit < 1 || digit > 9 || numberInputs[static_cast<std::size_t>(digit - 1)] == nullptr) return {};
  return engine::ScreenCenter(*numberInputs[static_cast<std::size_t>(digit - 1)]->object().rectTransform());
}

engine::Vector3 SudokuController::WorldOf(engine::Vector2 screen) const {
  engine::WorldCamera* camera = engine::WorldCamera::Main();
  if (camera == nullptr) return {};
  engine::Vector3 w = camera->ScreenToWorld(screen);
  w.z = 0;
  return w;
}

bool SudokuController::IsGuideHandShown() const { return guideHand != nullptr && guideHand->IsHandVisible(); }

engine::Routine SudokuController::GuideStartRoutine() {
  co_await engine::EndOfFrame();
  engine::Object* hand = engine::Instantiate(engine::Templates::Load(kHandTemplate), nullptr);
  if (hand != nullptr) guideHand = hand->GetComponent<GuideHand>();
  ShowGuide();
}

void SudokuController::ShowGuide() {
  if (guideHand == nullptr) return;
  // The previous tap animation is stopped first, since the Tips and None targets start no new one
  // to replace it.
  guideHand->StopGuideAnim();
  const Sudoku::SudokuGuideTarget& target = play.GuideTarget();
  switch (target.kind) {
    case Sudoku::SudokuGuideTarget::Kind::Cell:
      guideHand->StartTapAnim(WorldOf(CellScreenPoint(target.cell)), 1.5f);
      break;
    case Sudoku::SudokuGuideTarget::Kind::Number:
      guideHand->StartTapAnim(WorldOf(NumberScreenPoint(target.digit)), 1.5f);
      break;
    case Sudoku::SudokuGuideTarget::Kind::Tips:
      ContextManager::Instance().Push(std::make_shared<SudokuTipViewContext>());
      break;
    case Sudoku::SudokuGuideTarget::Kind::None:
      break;
  }
}
