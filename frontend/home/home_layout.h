// The home grid's arithmetic, apart from the view so that it can be checked on its own: two
// columns of cards, the hidden coming-soon card counted, and the scroll position that shows
// the last played game's row.
#pragma once

struct HomeGridLayout {
  int rows = 1;
  // The height of the cards' group rectangle.
  float groupHeight = 0;
  // The scroller's vertical normalized position (1 is the top).
  float v = 1;
};

// `gameCount` cards plus the coming-soon card, `cardHeight` tall; `lastPlayed` is the last
// played game's position in the list (0 when it is not listed).
inline HomeGridLayout ComputeHomeLayout(int gameCount, int lastPlayed, int cardHeight) {
  HomeGridLayout layout;
  if (gameCount < 0) gameCount = 0;
  layout.rows = (gameCount + 1) / 2 + (gameCount % 2 == 0 ? 1 : 0);
  layout.groupHeight = static_cast<float>(layout.rows * (cardHeight + 150) + 50);
  const int row = (lastPlayed < 0 ? 0 : lastPlayed) / 2;
  layout.v = 1.0f - static_cast<float>(row) / static_cast<float>(layout.rows);
  return layout;
}
