// The contexts of the shell's views that games may name: a game tests whether the game view is
// on top (ContextManager::IsCurrentContext<GameViewContext>()) or opens the free-hint notice.
// The views themselves live in frontend/gameview, which games never include.
#pragma once

#include <string>
#include <utility>

#include "app/views/base_context.h"

class GameViewContext : public BaseContext {
 public:
  GameViewContext() : BaseContext(UIType::GameView) {}
  GameViewContext(std::string sectionName, int levelId)
      : BaseContext(UIType::GameView), SectionName(std::move(sectionName)), LevelId(levelId) {}
  // The current section's localized name and the level number shown (index + 1).
  std::string SectionName;
  int LevelId = 0;
};

class FreeHintViewContext : public BaseContext {
 public:
  FreeHintViewContext() : BaseContext(UIType::FreeHintView) {}
};
