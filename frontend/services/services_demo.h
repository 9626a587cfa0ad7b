// In-build scenes of the platform services for the desktop program (--scene NAME):
//
//   "ServicesDemo"          a screen with both video buttons, the coin balance and buttons
//                           that share the level picture, ask a friend (screenshot), invite
//                           (built-in picture), open the feedback mail and open each prompt
//   "ServicesVideoPromo", "ServicesVideoLoading", "ServicesHavingFun", "ServicesRateus",
//   "ServicesFollow", "ServicesSuggestion"
//                           the demo screen with that dialog open over it
//
// Videos are answered by the local SDK stand-in the program binds (its --sdk-mode).
#pragma once

#include <string_view>

class ServicesDemo {
 public:
  static constexpr std::string_view kScene = "ServicesDemo";
  // Registers the templates and the scenes.
  static void Register();
};
