// The pictures of the thirteen games, drawn in code: for each game's icon word ("connect",
// "plumber", ...) the dialog icon "<word>", the card icon "game-icon-<word>" and the cartoon
// badge "katong-<word>". Registered once at start-up with the home view's templates.
#pragma once

void RegisterGameIcons();
