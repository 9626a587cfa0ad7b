/*
 * Lets other code reach the tip panel and the result panel through Instance(), which gives null
 * while no such panel is registered, so callers test it first. Each panel registers itself on
 * waking and clears the entry when destroyed, unless a newer panel has taken it.
 */
#include "games/pipe/plumber/main_ui.h"

#include "app/base/game_const.h"
#include "app/views/scene_manager.h"
#include "data/content/level_manager.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "games/pipe/plumber/level_generator.h"

namespace Plumber {

namespace {

engine::Handle<MainUi>& CurrentPanel() {
  static engine::Handle<MainUi> panel;
  return panel;
}

engine::Handle<Levelresult>& CurrentResult() {
  static engine::Handle<Levelresult> result;
  return result;
}

}  // namespace

MainUi* MainUi::Instance() { return CurrentPanel().Get(); }

void MainUi::OnWake() { CurrentPanel() = HandleAs<MainUi>(); }

void MainUi::OnDestroy() {
  if (CurrentPanel().Get() == this) CurrentPanel() = {};
}

void MainUi::SetTipText(const std::string& text) {
  if (txtTip) txtTip->text = text;
}

void MainUi::SetHasMulColor(bool isMulColor) {
  if (goMulColorTip) goMulColorTip->SetActive(isMulColor);
}

void MainUi::OnBtnBackClicked() {
  SceneManager::LoadScene(std::string(GameConst::SCENE_HOME));
  object().SetActive(false);
}

void MainUi::OnBtnNextClicked() { LevelManager::NextLevel(nullptr); }

Levelresult* Levelresult::Instance() { return CurrentResult().Get(); }

void Levelresult::OnWake() {
  CurrentResult() = HandleAs<Levelresult>();
  // Hidden from the start, but already registered, so Instance() still finds the panel and Show
  // can bring it up.
  object().SetActive(false);
}

void Levelresult::OnDestroy() {
  if (CurrentResult().Get() == this) CurrentResult() = {};
}

void Levelresult::Show() { object().SetActive(true); }

void Levelresult::OnBtnNextClicked() {
  // Asks for no delay; the panel closes even when there is no board to load.
  if (LevelGenerator* board = LevelGenerator::Instance()) board->LoadNextLevel(0);
  object().SetActive(false);
}

}  // namespace Plumber
