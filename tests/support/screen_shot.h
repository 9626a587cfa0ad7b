// A fixture's screenshot: the frame a presenter draws, written only when COGMERE_SHOTS names
// a folder, as <folder>/<name>_<width>x<height>.png.
#pragma once

#include <cstdlib>
#include <string>

#include "engine/core/runtime.h"
#include "engine/core/math.h"
#include "engine/render/image.h"
#include "engine/render/presenter.h"

namespace test_support {

inline void ShotIfAsked(engine::Runtime& runtime, engine::Presenter& presenter, engine::Vector2 screen,
                        const std::string& name) {
  const char* dir = std::getenv("COGMERE_SHOTS");
  if (dir == nullptr || *dir == '\0') return;
  runtime.Step();
  const std::string path = std::string(dir) + "/" + name + "_" + std::to_string(static_cast<int>(screen.x)) + "x" +
                           std::to_string(static_cast<int>(screen.y)) + ".png";
  engine::SavePng(presenter.CaptureLastFrame(), path);
}

}  // namespace test_support
