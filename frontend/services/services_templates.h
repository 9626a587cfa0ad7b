// The templates of the services' views and widgets, the built-in share picture, and the hooks
// that let the rules below open their views.
//
//   ServicesTemplates::Register();   // once, where the app registers templates
//   b.Child("btnVideo", ServicesTemplates::VideoButton(VideoFrom::shop));
#pragma once

#include <string_view>

#include "engine/core/templates.h"
#include "services/ads/ad_sources.h"

class ServicesTemplates {
 public:
  static constexpr std::string_view kGameVideoButtonPath = "Prefabs/VideoADButtonGame";
  static constexpr std::string_view kShopVideoButtonPath = "Prefabs/VideoADButtonShop";
  // The size of the share picture's area and of the canvas it is cut from.
  static constexpr float kSharePictureWidth = 960;
  static constexpr float kSharePictureHeight = 1280;

  // Registers every template, the sprite "share" (the built-in invitation picture) and the
  // follow prompt's opener. Registering again replaces them.
  static void Register();
  // The video button of the in-game screen (free hint) or of the coin shop (coins).
  static engine::Template VideoButton(VideoFrom from);
};
