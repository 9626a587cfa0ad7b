// Coins flying into a view's coin widget, as the player sees them: where the burst lands and
// the balance label's number frame by frame until the burst is over.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/text.h"
#include "frontend/economy/fly_panel_controller.h"
#include "frontend/economy/gold_info_ui.h"

namespace coin_flight {

struct Flight {
  engine::Vector3 end{};
  std::vector<int> shown;
};

// Watches the burst that has just started, frame by frame for up to three seconds, or until
// the label goes with its view.
inline Flight Watch(engine::Runtime& runtime, engine::UIText& label) {
  Flight flight;
  if (auto* fly = engine::Object::FindFirstComponent<FlyPanelController>()) flight.end = fly->endPoint;
  const engine::Handle<engine::UIText> shown(&label);
  for (int frame = 0; frame < 180 && shown; ++frame) {
    runtime.StepFrames(1);
    if (shown) flight.shown.push_back(std::stoi(shown->text));
  }
  return flight;
}

// The middle of the widget's coin icon, in the world.
inline engine::Vector3 IconMiddle(const GoldInfoUI& widget) {
  const auto c = engine::WorldCorners(*widget.goldImage->object().rectTransform());
  return (c[0] + c[2]) * 0.5f;
}

// The burst lands on the widget's coin icon; the label stays on `from` until the first coin
// lands, then counts up through the numbers between and ends on `to`.
inline void ExpectCountUpOnTheIcon(const Flight& flight, int from, int to, const engine::Vector3& icon) {
  EXPECT_NEAR(flight.end.x, icon.x, 1e-3f);
  EXPECT_NEAR(flight.end.y, icon.y, 1e-3f);
  ASSERT_FALSE(flight.shown.empty());
  EXPECT_EQ(flight.shown.front(), from);
  EXPECT_EQ(flight.shown.back(), to);
  EXPECT_TRUE(std::is_sorted(flight.shown.begin(), flight.shown.end()));
  EXPECT_TRUE(std::any_of(flight.shown.begin(), flight.shown.end(), [&](int v) { return v > from && v < to; }))
      << "the number jumped to the balance";
}

}  // namespace coin_flight
