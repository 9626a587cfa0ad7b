// The callback types and small records that the SDK bridge's requests take.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Osk::Client {

// Advertisement callbacks; each receives the strategy id (the native placement id) of the
// request, DidReceive the text the native side passes with a finished preload.
struct AdDelegates {
  using DidShow = std::function<void(const std::string& strategyId)>;
  using DidFail = std::function<void(const std::string& strategyId)>;
  using DidHide = std::function<void(const std::string& strategyId)>;
  using DidReward = std::function<void(const std::string& strategyId)>;
  using DidReceive = std::function<void(const std::string& strategyIds)>;
  using DidExit = std::function<void(const std::string& strategyId)>;
};

struct AppDelegates {
  // "0" when the app came to the foreground, any other text when it went to the background.
  using DidAppStatus = std::function<void(const std::string& isForegroundCode)>;
  using DidTimingReward = std::function<void(const std::string& strategyId)>;
};

// Position and size travel to the native side as these integers.
enum class BannerPosition { Top = 0, Bottom = 1 };

enum class BannerSize {
  OskBannerSizeFlexibleWidthHeight50 = 0,
  OskBannerSizeFlexibleWidthHeight32 = 1,
  OskBannerSizeFlexibleWidthHeight90 = 2,
  OskBannerSizeFlexibleWidthHeight100 = 3,
  OskBannerSize320x50 = 4,
  OskBannerSize468x60 = 5,
  OskBannerSize480x75 = 6,
  OskBannerSize728x90 = 7,
  OskBannerSizeHeight50Px = 8,
  OskBannerSizeHeight100Px = 9,
  OskBannerSizeHeight250Px = 10,
};

struct Point {
  float x = 0;
  float y = 0;
};

// The bridge's own settings. The native side keeps the values it uses; nothing in the game
// fills or reads this record.
struct OskSettings {
  std::string appkey;
  std::string appid;
  std::vector<std::string> strategyIds;
  std::vector<std::string> timingStrategyIds;
  bool adDebug = false;
};

}  // namespace Osk::Client
